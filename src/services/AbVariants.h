#pragma once
// The remote experiments, read by name. Each switch is a design parameter ending in AB
// whose default variant is 0; a read goes to the preference store every time, so a
// refreshed configuration takes effect at the next use.
namespace AbVariants {

// "AtmPushbackAB" = 1: a track ATM pushes the character back and reports its first money;
// otherwise the character knocks it down.
bool atmPushback();
// "FinishAnimationAB" = 1: the finish ATM stands at its marker and the bills fly from the
// conveyor to the character; otherwise they slide off the conveyor sideways.
bool finishAnimation();
// "FactoryButtonAB" not 0: the factory opens through its button; otherwise it opens by
// itself before the level, from the intro level on.
bool factoryButton();
// "IncrementalRewardedAB": when an upgrade offers a video instead of a purchase: 0 once per
// scene when neither is affordable, 1 each one that qualifies, 2 the last one pressed.
int incrementalRewarded();

}  // namespace AbVariants
