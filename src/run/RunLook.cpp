/*
 * Each builder sets up one object in a single call and returns a reference, so the caller can
 * still change what the parameters leave out. The model builder goes through the mesh one and then
 * names the model, so both kinds share the same placement and material steps.
 */
#include "run/RunLook.h"

namespace RunLook {

ts::GameObject& mesh(ts::StringArg name, ts::Transform* parent, ts::MeshShape shape, const glm::vec3& pos,
                     const glm::vec3& scale, const glm::vec4& color, const glm::vec3& euler) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    go.transform().setLocalPosition(pos);
    go.transform().setLocalScale(scale);
    go.transform().setLocalEulerAngles(euler);
    auto& r = go.addComponent<ts::MeshRenderer>();
    r.shape = shape;
    r.material().color = color;
    // Decided once, from the starting alpha: 0.50 as in kUpgradePanel is transparent, 1.0 as in
    // kRoad is not. A later change of alpha leaves the flag alone, so a mesh meant to fade has to
    // start below 1.
    r.material().transparent = color.a < 1.0f;
    return go;
}

ts::GameObject& model(ts::StringArg name, ts::Transform* parent, ts::StringArg model, const glm::vec3& pos,
                      const glm::vec3& scale, const glm::vec3& euler) {
    ts::GameObject& go = mesh(name, parent, ts::MeshShape::Model, pos, scale, kWhite, euler);
    go.getComponent<ts::MeshRenderer>()->model = model.c_str();
    return go;
}

ts::TextLabel& worldText(ts::StringArg name, ts::Transform* parent, ts::StringArg text,
                         const glm::vec3& pos, float size, const glm::vec4& color) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    go.transform().setLocalPosition(pos);
    auto& t = go.addComponent<ts::TextLabel>();
    t.text = text.c_str();
    t.fontSize = size;
    t.color = color;
    t.outline = true;
    return t;
}

ts::Collider& box(ts::GameObject& go, const glm::vec3& center, const glm::vec3& size, bool trigger) {
    auto& c = go.addComponent<ts::Collider>();
    c.setCenter(center);
    c.setSize(size);
    c.setTrigger(trigger);
    return c;
}

}  // namespace RunLook
