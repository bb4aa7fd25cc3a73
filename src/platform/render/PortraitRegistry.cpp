/*
 * Forwards to one shared NamedDefs, built on first use so that static initialisers elsewhere may
 * register too; pointers from find() point into its map.
 */
#include "platform/render/PortraitRegistry.h"

#include "platform/render/NamedDefs.h"

namespace ts {

namespace {

NamedDefs<PortraitDef>& registry() {
    static NamedDefs<PortraitDef> r;
    return r;
}

}  // namespace

void PortraitRegistry::add(const std::string& name, PortraitDef def) { registry().add(name, std::move(def)); }
const PortraitDef* PortraitRegistry::find(const std::string& name) { return registry().find(name); }
unsigned PortraitRegistry::version() { return registry().version(); }
std::vector<std::string> PortraitRegistry::names() { return registry().names(); }

}  // namespace ts
