#include "scenes/SceneParts.h"
#include "screens/EX_UIManager.h"

void buildGameUi() { ts::GameObject::create("EX_UIManager").addComponent<EX_UIManager>(); }
