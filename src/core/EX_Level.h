#pragma once
// A level whose content is one object template placed into the scene as it stands.
#include <string>

#include "core/Level.h"
#include "platform/Prefab.h"

class EX_Level : public Level {
public:
    ts::Prefab levelPrefab;
    std::string source;  // the file it came from, for messages

    void InitiliazeLevel() override;
};
