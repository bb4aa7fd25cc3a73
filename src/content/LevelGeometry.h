#pragma once
// Sizes the level format and the run template agree on: the lane, the footprints of the
// track objects and the clear zone at the start.
#include "content/TrackItem.h"

namespace LevelGeometry {

constexpr float kLaneHalfWidth = 3.0f;   // objects stay within x -3..3
constexpr float kTrackHalfWidth = 3.6f;  // the road surface, kerbs included
constexpr float kPlayerClamp = 2.5f;     // the character's xPosClamp
constexpr float kStartClear = 4.0f;      // nothing before this z: the character starts at 0
constexpr float kFinishClear = 2.0f;     // nothing within this of the conveyor
constexpr float kMinTrack = 60.0f;
constexpr float kMaxTrack = 1000.0f;
// What a phone plays smoothly in one level (docs/levels.md has the figures): every bill and
// every other object is a collider and a model; the designed levels hold up to 184 bills and
// 24 other objects.
constexpr int kMaxBills = 1000;
constexpr int kMaxOtherObjects = 200;

constexpr float kBillWidth = 0.8f, kBillDepth = 0.4f;
constexpr float kGateDepth = 0.3f, kDefaultGateWidth = 2.8f;
constexpr float kAtmWidth = 1.6f, kAtmDepth = 1.0f;
constexpr float kCardWidth = 2.2f, kCardDepth = 0.3f;
constexpr float kHandWidth = 1.2f, kHandDepth = 0.8f;

// Footprint of a fixed-size object (gates carry their own width).
inline void footprint(TrackItemType type, float& width, float& depth) {
    switch (type) {
        case TrackItemType::Bill: width = kBillWidth; depth = kBillDepth; return;
        case TrackItemType::UpgradeGate:
        case TrackItemType::DowngradeGate: width = kDefaultGateWidth; depth = kGateDepth; return;
        case TrackItemType::Atm: width = kAtmWidth; depth = kAtmDepth; return;
        case TrackItemType::Card: width = kCardWidth; depth = kCardDepth; return;
        case TrackItemType::Hand: width = kHandWidth; depth = kHandDepth; return;
    }
}

}  // namespace LevelGeometry
