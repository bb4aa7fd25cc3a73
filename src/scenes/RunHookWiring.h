#pragma once
// Wires what the run's game manager asks of the world, the shop and the factory.
class EX_GameManager;

void wireRunHooks(EX_GameManager& gm);
