#pragma once
// The game's sounds, asked for by id (`ts::Sound().play(SoundId::Pickup)`): each id is the
// index of its row in the table that registerGameSounds hands the engine.
#include <cstdint>

enum class SoundId : uint8_t {
    Pickup,          // a bill joins the row (climbs with a quick streak)
    GateUp,          // bills turned a kind up
    GateDown,        // bills turned a kind down
    AtmDeposit,      // a bill banked, on the track or at the finish
    Hit,             // an obstacle knocks bills off
    RiseTick,        // the money column lifts the runner another step
    MultiplierStep,  // a multiplier block passed on the way up
    Win,
    Lose,
    CoinArrive,      // a flying coin lands in the wallet
    Tap,             // a visible button pressed
    Purchase,        // an upgrade bought
    SkinUnlock,      // a skin won
    FactoryCollect,  // the factory's ATM emptied into the wallet
    MultiplierReach, // the column's top: the factor it reached multiplies the run's money
    Count
};
