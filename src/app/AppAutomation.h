#pragma once
// Everything the automation protocol can do in this game: the engine's commands and `state`
// fields, the game's fields, the level bot (off the web) and `live` for the live client. Added
// after App::start() by the hosts that drive the protocol (headless, the window, the browser
// tests' page); the players' page never calls it, so none of it is downloaded by a phone.
class App;

void registerAppAutomation(App& app);
