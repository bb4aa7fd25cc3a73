#pragma once
// On a child trigger of a body: hands the contacts with objects of one tag to a behaviour
// of the body, the way a compound collider reports to its body (the engine tells only the
// collider's own object). The character's multiplier trigger uses it.
#include <string>

#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class RunTriggerRelay : public ts::Behaviour {
public:
    ts::Ref<ts::Behaviour> target;
    std::string tag;

    void onTriggerEnter(ts::Collider& other) override {
        if (ts::Behaviour* t = target.get(); t && other.gameObject().compareTag(tag)) t->onTriggerEnter(other);
    }
    void onTriggerLeave(ts::Collider& other) override {
        if (ts::Behaviour* t = target.get(); t && other.gameObject().compareTag(tag)) t->onTriggerLeave(other);
    }
};
