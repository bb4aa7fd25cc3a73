#pragma once
// The shop's page tabs (SKINS, MONEY): the open page's tab is lit, the other dimmed, and
// the shop always opens on its first page.
#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class UiShopTabs : public ts::Behaviour {
public:
    struct Tab {
        ts::Ref<ts::GameObject> page;
        ts::Ref<ts::Image> face;
        ts::Ref<ts::TextLabel> caption;
    };
    std::array<Tab, 2> tabs;

    // Shows page `index` and lights its tab.
    void show(size_t index);
    size_t open() const { return open_; }

    void onEnable() override { show(0); }

private:
    size_t open_ = 0;
};
