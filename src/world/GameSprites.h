#pragma once
// The game's own pictures, drawn in code and registered with the engine's patterns, so the
// phone downloads none of them: the stage row's three marks (a stage still to come, the one
// being played, a finished one) and the shop buttons' two faces.
inline constexpr const char* kStageAheadMark = "stage-ahead";
inline constexpr const char* kStageCurrentMark = "stage-current";
inline constexpr const char* kStageDoneMark = "stage-done";
inline constexpr const char* kShopFaceSelected = "shop-face-selected";
inline constexpr const char* kShopFaceDefault = "shop-face-default";

// Once, before the first scene is built; calling it again changes nothing.
void registerGameSprites();
