#include "platform/Clock.h"
#include "core/Score.h"
