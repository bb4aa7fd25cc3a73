#pragma once
// Moments of the start a player waits for, for a profiler: on the web a User Timing mark,
// "tallstack: <moment>", in the browser's performance panel (web/figures.mjs reads them beside
// the page's own); elsewhere nothing.

namespace ts {

void markStartUp(const char* moment);

}  // namespace ts
