#pragma once
// The bot's calls into classes of other branches that may not be in this build, in one
// place.
namespace ts {
class Engine;
}

namespace botLinks {

// Closes the factory view when it is open before a level; true when it acted this frame.
bool closeFactoryView(ts::Engine& engine);

}  // namespace botLinks
