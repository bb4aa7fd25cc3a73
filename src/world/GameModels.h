#pragma once
// The game's stock models ("character", "bill", "goldbar", "gem", "atm", "gate", "card",
// "hand", "coin", "conveyor", "cone") in the engine's model registry. Once, before the first
// scene is built; later calls do nothing, so content may replace a stock model.
void registerGameModels();
