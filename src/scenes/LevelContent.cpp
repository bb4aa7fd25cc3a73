#include "scenes/LevelContent.h"

#include "platform/GameObject.h"
#include "scenes/LevelLayout.h"

ts::GameObject& buildLevelContent(const std::shared_ptr<const LevelFile>& file, ts::Transform* parent) {
    ts::GameObject& root = ts::GameObject::create("Level " + file->name, parent);
    root.addComponent<LevelLayout>().file = file;
    return root;
}
