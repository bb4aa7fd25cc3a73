#pragma once
// One fault of a level file: the line it is on and what is wrong.
#include "services/FileFault.h"

using LevelFault = FileFault;
