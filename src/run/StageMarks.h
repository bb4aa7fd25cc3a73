#pragma once
// The stage row's three looks, drawn in code and registered with the engine's patterns: a
// stage still to come, the one being played and a finished one.
inline constexpr const char* kStageAheadMark = "stage-ahead";
inline constexpr const char* kStageCurrentMark = "stage-current";
inline constexpr const char* kStageDoneMark = "stage-done";

// Once, before the first scene is built; calling it again changes nothing.
void registerStageMarks();
