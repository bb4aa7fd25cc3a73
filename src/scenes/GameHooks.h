#pragma once
// Wires the calls that go up the layer order (a win showing its panel, a rewarded video's
// result reaching its screen, a collection showing the coin burst) to the classes above.
// Once, before the first scene; the targets are looked up at each call.
void wireGameHooks();
