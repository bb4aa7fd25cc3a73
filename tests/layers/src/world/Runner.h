#pragma once
#include "core/Score.h"
