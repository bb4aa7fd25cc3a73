#include "platform/render/ModelRegistry.h"

#include <map>

namespace ts {

namespace {

struct Registry {
    std::map<std::string, ModelDef> models;
    unsigned version = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void ModelRegistry::add(const std::string& name, ModelDef def) {
    Registry& r = registry();
    r.models[name] = std::move(def);
    ++r.version;
}

const ModelDef* ModelRegistry::find(const std::string& name) {
    const Registry& r = registry();
    auto it = r.models.find(name);
    return it == r.models.end() ? nullptr : &it->second;
}

unsigned ModelRegistry::version() { return registry().version; }

std::vector<std::string> ModelRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, def] : registry().models) out.push_back(name);
    return out;
}

}  // namespace ts
