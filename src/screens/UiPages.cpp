/*
 * Keeps one page active at a time and turns pages by button or drag. Arrows and drags go through
 * turn, which refuses to pass either end, and then show, which sets the pages, arrows and count
 * together. A press is followed from its first frame to its release.
 */
#include "screens/UiPages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void UiPages::show(size_t page) {
    // A page past the end becomes the last one: asking for 7 of 3 pages shows index 2.
    shown_ = pages.empty() ? 0 : std::min(page, pages.size() - 1);
    for (size_t i = 0; i < pages.size(); ++i)
        if (ts::GameObject* p = pages[i].get()) p->setActive(i == shown_);
    if (ts::GameObject* b = previous.get()) b->setActive(shown_ > 0);
    if (ts::GameObject* b = next.get()) b->setActive(shown_ + 1 < pages.size());
    if (ts::TextLabel* c = count.get()) {
        c->gameObject().setActive(pages.size() > 1);
        c->text = std::to_string(shown_ + 1) + " / " + std::to_string(pages.size());
    }
}

void UiPages::turn(int by) {
    // Signed, so that going back from page 0 gives -1 and is refused instead of wrapping to a huge
    // index.
    const long to = static_cast<long>(shown_) + by;
    if (to < 0 || to >= static_cast<long>(pages.size())) return;
    show(static_cast<size_t>(to));
}

void UiPages::onUpdate() {
    const ts::PointerInput& in = ts::Input();
    const glm::vec2 at = ts::Canvas::current().toCanvas(in.position());
    if (in.rawPressedThisFrame()) {
        const ts::UiRect* r = area.get();
        dragging_ = r && r->canvasRect().contains(at);
        turned_ = false;
        dragFrom_ = at.x;
    }
    // One press turns one page at most, however far it is dragged.
    if (dragging_ && in.rawHeld() && !turned_ && std::abs(at.x - dragFrom_) >= kTurnDrag) {
        turned_ = true;
        takePressFromEntries();
        turn(at.x < dragFrom_ ? 1 : -1);  // a drag to the left brings the next page
    }
    if (!in.rawHeld()) dragging_ = false;
}

void UiPages::takePressFromEntries() {
    std::vector<ts::Button*> buttons;
    for (const auto& ref : pages)
        if (ts::GameObject* page = ref.get()) page->getComponentsInChildren(buttons);
    for (ts::Button* b : buttons) b->pressed = false;  // the dispatcher sees it and clicks nothing
}
