#pragma once
// The progress bar toward one skin on the level-complete panel.
#include <string>

#include "platform/Object.h"
#include "platform/Component.h"
#include "platform/ui/Image.h"

class FillData : public ts::Component {
public:
    std::string ID;                  // the skin this bar leads to
    ts::Ref<ts::Image> fillImage;    // fill amount 0..1 is the progress
};
