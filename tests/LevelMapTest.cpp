// The level maps of --preview-levels, drawn offscreen (Mesa's software renderer) from a small
// level: each thing shows where the file puts it, the bot's path where it went, and the
// preview page holds a map for a good file and the faults of a bad one. Skipped when the
// machine has no EGL device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include "TallstackProcess.h"
#include "app/LevelMap.h"
#include "platform/desktop/OffscreenRenderer.h"

namespace {

const char* const kLevel = R"({"name": "map", "trackLength": 60, "objects": [
  {"type": "bill", "x": -2, "z": 12},
  {"type": "bill", "x": 2, "z": 22, "kind": "gold"},
  {"type": "card", "x": -1.5, "z": 32},
  {"type": "downgradeGate", "x": 1.5, "z": 42, "width": 2}
]})";

using Colour = std::function<bool(float r, float g, float b)>;

// Whether some pixel within 4 of the one showing (x, z) is of `colour`.
bool shows(const ts::Pixels& map, const LevelMapLayout& layout, float x, float z, const Colour& colour) {
    const glm::ivec2 at = layout.pixelOf(x, z);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const uint8_t* p = map.at(at.x + dx, at.y + dy);
            if (colour(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f)) return true;
        }
    return false;
}

class LevelMap : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::string error;
        if (!ts::OffscreenRenderer::create(64, 64, error)) GTEST_SKIP() << "no EGL device: " << error;
        std::filesystem::create_directories(tmp.path() / "levels");
        tmp.write("levels/map.json", kLevel);
    }
    TempFolder tmp;
};

}  // namespace

TEST_F(LevelMap, DrawsEachObjectAndThePathWhereTheyAre) {
    // A made-up path straight down the middle, clear of every object.
    std::vector<BotPathPoint> path;
    for (float z = 0.0f; z <= 60.0f; z += 0.8f) path.push_back({0.0f, z, z});
    const OffscreenPicture draw = [](ts::Engine& e, int w, int h, ts::Pixels& out, std::string& error) {
        return ts::renderOffscreen(e, w, h, out, &error);
    };
    ts::Pixels map;
    std::string error;
    ASSERT_TRUE(drawLevelMap(tmp.file("levels"), 0, TALLSTACK_SOURCE_DIR "/content", path, draw, map, error)) << error;
    const LevelMapLayout layout(60.0f);
    ASSERT_EQ(map.width, layout.width());
    ASSERT_EQ(map.height, layout.height());
    ASSERT_EQ(layout.strips(), 2);  // 72 units of map: the second strip holds the gate

    const Colour green = [](float r, float g, float b) { return g > r + 0.15f && g > b + 0.1f; };
    const Colour gold = [](float r, float g, float b) { return r > 0.8f && g > 0.55f && b < 0.45f; };
    const Colour blue = [](float r, float, float b) { return b > r + 0.25f; };
    const Colour red = [](float r, float g, float) { return r > g + 0.3f; };
    const Colour ink = [](float r, float g, float b) { return r + g + b < 0.8f; };
    const struct {
        const char* what;
        float x, z;
        Colour colour;
    } cases[] = {{"cash bill", -2, 12, green}, {"gold bar", 2, 22, gold}, {"card", -1.5f, 32, blue},
                 {"downgrade gate", 1.5f, 42, red}};
    for (const auto& c : cases) {
        EXPECT_TRUE(shows(map, layout, c.x, c.z, c.colour)) << c.what << " is missing at its place";
        // The other side of the track, and a little further on: road only.
        EXPECT_FALSE(shows(map, layout, -c.x, c.z, c.colour)) << c.what << " shows across the track";
        EXPECT_FALSE(shows(map, layout, c.x, c.z + 4.0f, c.colour)) << c.what << " shows further on";
    }
    for (const float z : {6.0f, 27.0f, 49.0f})  // 49: past the strip's end, on the second strip
        EXPECT_TRUE(shows(map, layout, 0.0f, z, ink)) << "no path at z " << z;
    EXPECT_FALSE(shows(map, layout, 2.0f, 27.0f, ink));
}

TEST_F(LevelMap, ThePreviewPageHasAMapForAGoodFileAndTheFaultsOfABadOne) {
    tmp.write("levels/nope.json", "{\"name\": \"<b>nope</b>\",\n \"trackLength\": 70,\n \"objects\": [{\"type\": \"coin\"}]}");
    const TallstackRun run = runTallstack({"--preview-levels", tmp.file("levels"), tmp.file("out")});
    EXPECT_EQ(run.status, 1) << run.out << run.err;  // a file had faults
    const std::string page = tmp.read("out/index.html");
    ASSERT_FALSE(page.empty()) << run.out;
    EXPECT_NE(page.find("<img src=\"map.png\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::file_size(tmp.file("out/map.png")) > 0);
    EXPECT_FALSE(std::filesystem::exists(tmp.file("out/nope.png")));
    EXPECT_NE(page.find(tmp.file("levels/nope.json") + ":3: "), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>nope"), std::string::npos);  // names from a file never make markup
    // The good file's row is the bot report's row: finished, and a reward.
    EXPECT_TRUE(std::regex_search(page, std::regex("map\\.json</span></td><td class=\"map\"><img[^>]*></td><td>yes</td>")))
        << page;
}
