#pragma once
// Starts the social network's SDK once per launch and reports the app as active.
#include "platform/GameObject.h"

class Facebook_Manager final : public ts::Behaviour {
public:
    static inline ts::Ref<Facebook_Manager> Instance;

    void onCreate() override;
};
