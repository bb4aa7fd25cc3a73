#pragma once
// A test's own engine, made behind a forward declaration: a test that only needs one running
// reaches its modules through the short forms (Prefs(), Scenes(), Input(), ...) and does not
// see Engine.h. Tests that drive the engine itself (focus, quit, hooks) include it and use get().
#include <memory>

namespace ts {
class Engine;
}

class TestEngine {
public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    // One frame of `dt` real seconds.
    void frame(float dt);

    ts::Engine& get() { return *engine_; }
    // Passed as it stands where a function takes the engine.
    operator ts::Engine&() { return *engine_; }

private:
    std::unique_ptr<ts::Engine> engine_;
};
