#pragma once
// The view of one shop button: what entry it shows and which mark is up.
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class ButtonData final : public ts::Component {
public:
    std::string ID;
    int status = 0;  // the entry's status at the last refresh
    ts::Ref<ts::TextLabel> name;
    ts::Ref<ts::Image> icon;
    ts::Ref<ts::Image> falseImage;
    ts::Ref<ts::GameObject> rewardedInd;  // status 1
    ts::Ref<ts::GameObject> selectedInd;  // status 3
    ts::Ref<ts::GameObject> lockedInd;    // status 0
    ts::Ref<ts::GameObject> useInd;       // status 2
    ts::Ref<ts::TextLabel> lockedLevelText;
};
