#pragma once
// Carries one factory money item along the belt: it starts at the spawner's mouth, moves
// through the exchange's triggers and is handed to the factory's ATM at the last point.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Component.h"

class FactoryMoneyPath : public ts::Behaviour {
public:
    const std::vector<glm::vec3>* points = nullptr;  // world positions, shared by every item
    float speed = 2.5f;                              // units per second

    void onStart() override;

private:
    void moveTo(size_t next);
};
