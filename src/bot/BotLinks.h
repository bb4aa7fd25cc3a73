#pragma once
// The controls outside the run that the bot taps: found by name and pressed as a player's
// finger would, so the bot needs no link to the screens' classes.
namespace ts {
class Engine;
}

namespace botLinks {

// Closes the factory view when it is open before a level; true when it acted this frame.
bool closeFactoryView(ts::Engine& engine);

}  // namespace botLinks
