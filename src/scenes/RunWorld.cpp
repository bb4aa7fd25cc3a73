#include "core/EX_GameManager.h"
#include "scenes/SceneParts.h"

void buildRunWorld() {
    ts::GameObject::create("EX_GameManager").addComponent<EX_GameManager>();
    ts::GameObject& camera = ts::GameObject::create("Main Camera");
    camera.setTag("MainCamera");
}
