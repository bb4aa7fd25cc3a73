#pragma once
// The factory area is built in parts: the world (island, belt, the four factory objects
// with a model per level, the ATM's bill piles, labels, the money item) and the screen
// panel (collect, level-up cards, the intro build button, close). FactoryArea.cpp puts
// them together with the manager and the camera's factory view.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Transform.h"

class FactoryManager;

// Where the factory stands: left of the start, across the water from the road.
inline constexpr glm::vec3 kFactoryCentre{-17.0f, 0.0f, 5.0f};

// FactoryWorld.cpp: fills the manager's objects, template, bill stacks and world labels;
// the labels are turned to `facing`, the factory view's rotation.
void buildFactoryWorld(FactoryManager& factory, const glm::quat& facing);
// FactoryPanel.cpp: the controls under `parent`, wired to the manager and its objects;
// needs buildFactoryWorld first.
void buildFactoryPanel(FactoryManager& factory, ts::Transform* parent);
