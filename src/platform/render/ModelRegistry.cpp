#include "platform/render/ModelRegistry.h"

#include "platform/render/NamedDefs.h"

namespace ts {

namespace {

struct Registry {
    NamedDefs<ModelDef> models;
    bool seeded = false;
};

NamedDefs<ModelDef>& registry() {
    static Registry r;
    if (!r.seeded) {
        r.seeded = true;  // before seeding: the built-ins call add()
        registerBuiltinModels();
    }
    return r.models;
}

}  // namespace

void ModelRegistry::add(const std::string& name, ModelDef def) { registry().add(name, std::move(def)); }
const ModelDef* ModelRegistry::find(const std::string& name) { return registry().find(name); }
unsigned ModelRegistry::version() { return registry().version(); }
std::vector<std::string> ModelRegistry::names() { return registry().names(); }

}  // namespace ts
