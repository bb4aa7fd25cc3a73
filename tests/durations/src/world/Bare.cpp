// Each timed call here hands over a bare number: one tween across lines, one delay, one destroy.
void bare() {
    ts::Tweens().start(ts::TweenDef::value([self] { return self ? self->v : 0.0f; },
                                           [self](float v) { self->set(v, 1.0f); }, 100.0f, 0.2f, self));
    EX_TimeManager::Delay(1.6f).onComplete([] {});
    ts::Scenes().destroy(fx, 2);
}
