#pragma once
// The game's side of the hand-over of the store between browser tabs (web/index.html): when a
// newer tab takes the store over, the page calls ts_store_release(), which saves what the game
// has and stops its frames, so the page can hand the newer tab the last store.
namespace ts {

class Engine;

void installStoreHandover(Engine& engine);

}  // namespace ts
