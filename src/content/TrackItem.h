#pragma once
// One thing lying on the track of a designed level, as its file states it. Lines and grids
// of bills arrive here already split into single bills.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "core/BillKinds.h"
#include "platform/Ease.h"

enum class TrackItemType : uint8_t { Bill, UpgradeGate, DowngradeGate, Atm, Card, Hand };

// One step of an obstacle's motion cycle; `mode` uses the values of the game's `mode`
// enumeration (0 rotate, 1 move, 2 explode).
struct TrackMotion {
    int mode = 1;
    glm::vec3 vector{0.0f};
    float time = 1.0f;
    ts::Ease ease = ts::Ease::InOutSine;
    float delay = 0.0f;
};

struct TrackItem {
    TrackItemType type = TrackItemType::Bill;
    BillKind kind = BillKind::Cash;
    float x = 0.0f;       // centre across the lane
    float z = 0.0f;       // centre along the track
    float width = 0.0f;   // footprint across the lane
    float depth = 0.0f;   // footprint along the track
    float startDelay = 0.0f;
    std::vector<TrackMotion> phases;
    int line = 1;         // source line of the object that made it
    int source = 0;       // index of that object in the file's list
};
