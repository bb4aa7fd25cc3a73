#pragma once
// Sits on the root of a placed level: the file it was built from, for the run template
// (where the finish goes, how many stages) and for the level bot.
#include <memory>

#include "content/LevelFile.h"
#include "platform/Component.h"

class LevelLayout final : public ts::Component {
public:
    std::shared_ptr<const LevelFile> file;
};
