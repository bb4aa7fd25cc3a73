#pragma once
// Whether an engine is running: modules' objects can outlive it (a test's leftovers, the
// objects a quit destroys), and then have no engine to tell.
namespace ts {

bool EngineExists();  // platform/Engine.cpp

}  // namespace ts
