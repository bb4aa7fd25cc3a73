#pragma once
#include "platform/Clock.h"
#include "world/Runner.h"
