#pragma once
// The order UI controls are drawn in, which is also the order presses see them in
// reverse: UI roots in creation order, each parent before its children, later
// siblings on top; a rect marked onTop and everything under it after all the rest. Only
// objects active in the hierarchy take part.
#include <vector>

namespace ts {

class SceneManager;
class UiRect;

// Fills `out` (cleared first) bottom-most first.
void collectUiDrawOrder(const SceneManager& scenes, std::vector<UiRect*>& out);

}  // namespace ts
