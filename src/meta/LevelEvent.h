#pragma once
// The analytics custom event the upgrades and the factory send: a name and the displayed
// level (the saved level + 1).
void sendLevelEvent(const char* name);
