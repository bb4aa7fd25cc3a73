#pragma once
// What the level bot sees of the track: the hazards and gates with the ground they can
// cover (a moving obstacle's whole sweep), read once per level, and the bills, whose
// positions and states it reads every frame.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Object.h"

class HitCheck;

struct BotZone {
    float minX, maxX, minZ, maxZ;
    enum Kind { Obstacle, BodyOnly, Upgrade, Downgrade, Bank } kind;
};

struct BotBill {
    float x, z, value;
};

class BotSight {
public:
    // Looks at the scene of a freshly loaded level.
    void gather();
    // Looks at the bills again: the shop's currency looks swap them for new ones.
    void gatherBills();
    const std::vector<BotZone>& zones() const { return zones_; }  // by ascending minZ
    // The loose bills lying between z `from` and `to`.
    void looseBills(float from, float to, std::vector<BotBill>& out);

private:
    // A bill and where it was when its transform had `version` (read every frame, most of
    // them lying still).
    struct SeenBill {
        ts::Ref<HitCheck> check;
        glm::vec3 at{0.0f};
        uint32_t version = 0;
        bool seen = false;
    };
    std::vector<BotZone> zones_;
    std::vector<SeenBill> bills_;
};
