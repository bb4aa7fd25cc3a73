#include <gtest/gtest.h>

#include "AutomationTestRig.h"
#include "screens/UiPages.h"

using ts::GameObject;

namespace {

// Three pages of one entry each over the bottom of the canvas, with arrows and a count.
struct Pages : ::testing::Test {
    AutomationTestRig rig;
    UiPages* pages = nullptr;
    int clicks[3] = {0, 0, 0};

    void SetUp() override {
        GameObject& holder = GameObject::create("grid");
        AutomationTestRig::place(holder, {0, 0, 1080, 800});
        pages = &holder.addComponent<UiPages>();
        pages->area = holder.getComponent<ts::UiRect>();
        for (int i = 0; i < 3; ++i) {
            GameObject& page = GameObject::create("page" + std::to_string(i), &holder.transform());
            AutomationTestRig::place(page, {0, 0, 1080, 800});
            rig.button("entry" + std::to_string(i), {390, 200, 300, 300}, &clicks[i], &page.transform());
            pages->pages.push_back(&page);
        }
        pages->previous = &rig.button("PreviousPage", {0, 700, 120, 120}, nullptr).gameObject();
        pages->next = &rig.button("NextPage", {960, 700, 120, 120}, nullptr).gameObject();
        pages->next->getComponent<ts::Button>()->addListener([this] { pages->turn(1); });
        GameObject& count = GameObject::create("count");
        pages->count = &count.addComponent<ts::TextLabel>();
        pages->onEnable();  // as the shop screen opening shows it
        rig.run("frames 1\n");
    }
    std::string state() {
        std::string s = std::to_string(pages->shown()) + " " + pages->count->text;
        if (pages->previous->activeSelf()) s += " <";
        if (pages->next->activeSelf()) s += " >";
        return s;
    }
};

}  // namespace

TEST_F(Pages, OnePageShowsAtATimeAndAnEntryOnAnotherCannotBeTapped) {
    EXPECT_EQ(state(), "0 1 / 3 >");
    rig.run("tap entry1\n");
    EXPECT_EQ(rig.replies()[0]["error"], "tap: 'entry1' is hidden");
    rig.run("tap NextPage\ntap entry1\n");
    EXPECT_TRUE(rig.replies().empty());
    EXPECT_EQ(state(), "1 2 / 3 < >");
    EXPECT_EQ(clicks[1], 1);
    pages->turn(5);  // past the end: stays
    pages->turn(1);
    EXPECT_EQ(state(), "2 3 / 3 <");
    pages->onEnable();  // shown again: the first page
    EXPECT_EQ(state(), "0 1 / 3 >");
}

// A sideways drag that starts on an entry turns the page and selects nothing; a small slip of
// the finger is still a tap.
TEST_F(Pages, ADragTurnsThePageAndTakesThePressFromTheEntry) {
    const char* swipeLeft = "press 0.5 0.18\nframes 1\nmove 0.35 0.18\nframes 1\nmove 0.2 0.18\nframes 1\nrelease\nframes 1\n";
    EXPECT_EQ(rig.run(swipeLeft), 0);
    EXPECT_EQ(state(), "1 2 / 3 < >");
    EXPECT_EQ(clicks[0] + clicks[1], 0);
    EXPECT_EQ(rig.run("press 0.3 0.18\nframes 1\nmove 0.8 0.18\nframes 1\nrelease\nframes 1\n"), 0);
    EXPECT_EQ(state(), "0 1 / 3 >");
    EXPECT_EQ(rig.run("press 0.5 0.18\nframes 1\nmove 0.53 0.18\nframes 1\nrelease\nframes 1\n"), 0);
    EXPECT_EQ(state(), "0 1 / 3 >");
    EXPECT_EQ(clicks[0], 1);
}
