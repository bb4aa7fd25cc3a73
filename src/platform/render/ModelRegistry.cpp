/*
 * Keeps model definitions by name in one program-wide store that the static functions forward to.
 */
#include "platform/render/ModelRegistry.h"

#include "platform/render/NamedDefs.h"

namespace ts {

namespace {

// Built on the first call, so it is ready even for registrations made during static
// initialisation.
NamedDefs<ModelDef>& registry() {
    static NamedDefs<ModelDef> models;
    return models;
}

}  // namespace

void ModelRegistry::add(StringArg name, ModelDef def) { registry().add(name.c_str(), std::move(def)); }
const ModelDef* ModelRegistry::find(const std::string& name) { return registry().find(name); }
unsigned ModelRegistry::version() { return registry().version(); }
std::vector<std::string> ModelRegistry::names() { return registry().names(); }

}  // namespace ts
