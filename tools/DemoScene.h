#pragma once
// A small runner scene that shows what the renderer draws (track, figure, money, machines,
// labels, particles, the UI), for the demo screenshot and the render benchmark.
namespace ts {

class Engine;

// Builds into the engine's scene as it stands (call after creating the Engine).
void buildDemoScene(Engine& engine, bool withUi = true);
// Every registered model on a floor, labelled, for judging how each one looks.
void buildModelGallery(Engine& engine);
// Money items scattered down the track, for load.
void addDemoPickups(int count);
// Objects in the scene that draw something (mesh renderers), for reports.
int demoSceneDrawables(Engine& engine);

}  // namespace ts
