#include "scenes/SceneParts.h"

void buildFactoryArea() {}
