#include "world/Hand.h"

void Hand::onStart() {}
void Hand::MoveHand() {}
void Hand::repeat() {}
