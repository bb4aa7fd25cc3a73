#include "world/HitCheck.h"

void HitCheck::Change() {}
void HitCheck::ChangeLower() {}
void HitCheck::ChangeToGold() {}
void HitCheck::ChangeToGem() {}
void HitCheck::ChangeGoldToCash() {}
void HitCheck::ChangeGemToGold() {}
void HitCheck::ChangeToMoney() {}
void HitCheck::AtmAnim() {}
void HitCheck::onUpdate() {}
void HitCheck::onTriggerEnter(ts::Collider&) {}
void HitCheck::pop(ts::GameObject*) {}
void HitCheck::burst(const ts::Prefab*) {}
void HitCheck::handOverAtConveyer() {}
