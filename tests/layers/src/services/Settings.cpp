#include <fstream>

#include "platform/Clock.h"
