// Nothing here is a fault: named, worked out, given no time, or no call at all.
constexpr float kSwing = 0.4f;

void named() {
    ts::Tweens().start(ts::TweenDef::moveAxis(t, ts::Axis::X, -5.0f, kSwing));
    ts::Tweens().start(ts::TweenDef::timer(duration + 1.0f));
    ts::Scenes().destroy(go);
    log("TweenDef::timer(0.5f), (");
    // EX_TimeManager::Delay(1.0f)
}
