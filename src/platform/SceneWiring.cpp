#include "platform/SceneWiring.h"

#include <set>
#include <utility>

#include "platform/DebugLog.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"

namespace ts {

namespace {

// Owner and field of each report made in the current scene load. Looked up by views, so a
// read that keeps finding the same gap (every frame) allocates nothing after its report.
struct Reported {
    using Key = std::pair<std::string, std::string>;
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, std::string_view>(a.first, a.second) <
                   std::pair<std::string_view, std::string_view>(b.first, b.second);
        }
    };
    uint64_t serial = 0;
    std::set<Key, Less> keys;
};

}  // namespace

void reportUnwired(std::string_view owner, std::string_view field) {
    static Reported reported;
    const uint64_t serial = Scenes().loadSerial();
    if (serial != reported.serial) {
        reported.serial = serial;
        reported.keys.clear();
    }
    const std::pair<std::string_view, std::string_view> key(owner, field);
    if (reported.keys.count(key)) return;
    reported.keys.emplace(std::string(owner), std::string(field));
    Log().error("Scene reference not set: " + std::string(owner) + "." + std::string(field));
}

const Prefab* wired(const Prefab* prefab, std::string_view owner, std::string_view field) {
    if (!prefab || !*prefab) {
        reportUnwired(owner, field);
        return nullptr;
    }
    return prefab;
}

const std::string& wired(const std::string& name, std::string_view owner, std::string_view field) {
    if (name.empty()) reportUnwired(owner, field);
    return name;
}

}  // namespace ts
