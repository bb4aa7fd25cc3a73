/*
 * Owns one engine and forwards frames to it.
 */
#include "TestEngine.h"

#include "platform/Engine.h"

TestEngine::TestEngine() : engine_(std::make_unique<ts::Engine>()) {}
// Defaulted here because unique_ptr must see Engine complete to delete it.
TestEngine::~TestEngine() = default;

void TestEngine::frame(float dt) { engine_->frame(dt); }
