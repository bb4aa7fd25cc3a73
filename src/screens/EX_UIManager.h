#pragma once
#include "screens/UIManager.h"

class EX_UIManager : public UIManager<EX_UIManager> {};
