// The engine's own tweens are not held to the rule.
TweenDef fade() { return TweenDef::scale(t, v, 0.5f); }
