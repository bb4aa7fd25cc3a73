#pragma once
// Triggers and booleans that drive a procedural animation (run cycle, sit, hand).
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/render/JointMotion.h"

namespace ts {

class Animator final : public Component {
public:
    void setTrigger(const std::string& name) {
        ++triggerCount_[name];
        if (name == "run") bools_["run"] = true;
    }
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    int triggerCount(const std::string& name) const {
        auto it = triggerCount_.find(name);
        return it == triggerCount_.end() ? 0 : it->second;
    }

    // Where the renderer is in the motions these inputs drive (it advances it each frame).
    MotionClock motion;

private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> triggerCount_;
};

}  // namespace ts
