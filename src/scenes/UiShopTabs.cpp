#include "scenes/UiShopTabs.h"

#include "scenes/UiKit.h"

namespace {
// Lit: a white segment with dark text on the dark strip; dimmed: the strip's own colour.
constexpr glm::vec4 kLitFace = ui::color::white;
constexpr glm::vec4 kLitText{0.13f, 0.2f, 0.42f, 1.0f};
constexpr glm::vec4 kDimFace{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kDimText{0.72f, 0.76f, 0.9f, 1.0f};
}  // namespace

void UiShopTabs::show(size_t index) {
    open_ = index;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool lit = i == index;
        if (ts::GameObject* page = tabs[i].page.get()) page->setActive(lit);
        if (ts::Image* face = tabs[i].face.get()) face->color = lit ? kLitFace : kDimFace;
        if (ts::TextLabel* caption = tabs[i].caption.get()) {
            caption->color = lit ? kLitText : kDimText;
            caption->outline = !lit;
        }
    }
}
