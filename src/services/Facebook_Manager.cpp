#include "services/Facebook_Manager.h"

void Facebook_Manager::onCreate() {}
