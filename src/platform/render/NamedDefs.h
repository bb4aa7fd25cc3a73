#pragma once
// Definitions by name (models, portraits), with a version bumped on every add so that a
// renderer knows to rebuild what it made from them.
#include <map>
#include <string>
#include <vector>

namespace ts {

template <class Def>
class NamedDefs {
public:
    void add(const std::string& name, Def def) {
        defs_[name] = std::move(def);
        ++version_;
    }
    // nullptr for an unknown name.
    const Def* find(const std::string& name) const {
        auto it = defs_.find(name);
        return it == defs_.end() ? nullptr : &it->second;
    }
    unsigned version() const { return version_; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, def] : defs_) out.push_back(name);
        return out;
    }

private:
    std::map<std::string, Def> defs_;
    unsigned version_ = 0;
};

}  // namespace ts
