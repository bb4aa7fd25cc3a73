/*
 * Tests of turning a level's text into items or faults, with no files and no engine: a string goes
 * into LevelReader::read and a LevelReadResult comes out. Bad levels are rows of one table, each
 * naming the line and a piece of the message of its first fault. Good levels are checked item by
 * item, and at the exact caps. Nearly all texts come from levelWith, whose fixed layout is what
 * the expected line numbers rest on.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "content/LevelReader.h"

namespace {

// A level around the given objects, one object per line from line 4 on.
std::string levelWith(const std::vector<std::string>& objects, const std::string& track = "\"trackLength\": 200") {
    std::string text = "{\n  " + track + ",\n  \"objects\": [\n";
    // JSON allows no comma after the last element, so the last object gets a line break alone.
    for (size_t i = 0; i < objects.size(); ++i) text += "    " + objects[i] + (i + 1 < objects.size() ? ",\n" : "\n");
    return text + "  ]\n}\n";
}

// One bad text and the first fault expected from it. `what` also becomes the test's name, so it
// must stay unique after punctuation and spaces turn into underscores.
struct BadLevel {
    const char* what;
    std::string text;
    int line;
    const char* fault;  // a piece of the message
};

// Rows aim at a single rule each. The outBack row, for one, moves a card from x -1.9 to 1.9 and
// back: both ends are inside the lane, and it fails "during" the move because that ease swings
// past its target.
class LevelReaderFaults : public ::testing::TestWithParam<BadLevel> {};

TEST_P(LevelReaderFaults, NamesTheLineAndTheFault) {
    const BadLevel& c = GetParam();
    const LevelReadResult r = LevelReader::read(c.text, "bad");
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(r.ok()) << c.what;
    // Looks at the first fault only, so a row's text may cause further ones without failing.
    EXPECT_EQ(r.faults.front().line, c.line) << c.what << ": " << r.faults.front().text;
    EXPECT_NE(r.faults.front().text.find(c.fault), std::string::npos) << c.what << ": " << r.faults.front().text;
}

const std::string kBill = R"({ "type": "bill", "x": 0, "z": 20 })";

// `n` objects of `type` (with `fields`), one a line from `z0` on, `dz` apart.
std::vector<std::string> objectsAlong(int n, const std::string& type, const std::string& fields, float z0, float dz) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(R"({ "type": ")" + type + R"(", "z": )" + std::to_string(z0 + dz * static_cast<float>(i)) + ", " +
                      fields + " }");
    return out;
}

// One case a row.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LevelReaderFaults,
    ::testing::Values(
        BadLevel{"syntax error", "{\n  \"trackLength\": 200,\n  \"objects\": [ { \"type\": \"bill\" \"x\": 1 } ]\n}", 3,
                 "not valid JSON"},
        BadLevel{"not an object", "[1, 2]", 1, "one JSON object"},
        BadLevel{"missing track length", levelWith({kBill}, "\"name\": \"x\""), 1, "no finish"},
        BadLevel{"track length not a number", levelWith({kBill}, "\"trackLength\": \"long\""), 2, "must be a number"},
        BadLevel{"track length too short", levelWith({kBill}, "\"trackLength\": 10"), 2, "outside 60 to 1000"},
        BadLevel{"unknown type", levelWith({kBill, R"({ "type": "coin", "x": 0, "z": 30 })"}), 5, "unknown type \"coin\""},
        BadLevel{"missing type", levelWith({R"({ "x": 0, "z": 30 })"}), 4, "missing \"type\""},
        BadLevel{"unknown field", levelWith({R"({ "type": "billLine", "z": 30, "cout": 5 })"}), 4, "unknown field \"cout\""},
        BadLevel{"a field name that would break the line",
                 levelWith({R"({ "type": "billLine", "z": 30, "co\nut\u0007": 5 })"}), 4,
                 "unknown field \"co\\nut\\x07\" in billLine"},
        BadLevel{"nested too deep", levelWith({kBill, "[" + std::string(70, '[') + std::string(71, ']')}), 5,
                 "nested deeper than 64 levels"},
        BadLevel{"unknown bill kind", levelWith({R"({ "type": "bill", "z": 30, "kind": "silver" })"}), 4,
                 "unknown bill kind \"silver\""},
        BadLevel{"missing z", levelWith({R"({ "type": "atm", "x": 0 })"}), 4, "missing \"z\""},
        BadLevel{"count not whole", levelWith({R"({ "type": "billLine", "z": 30, "count": 2.5 })"}), 4,
                 "whole number"},
        BadLevel{"count of none", levelWith({R"({ "type": "billLine", "z": 30, "count": 0 })"}), 4,
                 "\"count\" must be a whole number from 1 to 200, not 0"},
        BadLevel{"count past the most", levelWith({R"({ "type": "billLine", "z": 30, "count": 201 })"}), 4,
                 "from 1 to 200, not 201"},
        BadLevel{"rows of none", levelWith({R"({ "type": "billGrid", "z": 30, "rows": 0 })"}), 4,
                 "\"rows\" must be a whole number from 1 to 200, not 0"},
        BadLevel{"columns of none", levelWith({R"({ "type": "billGrid", "z": 30, "columns": 0 })"}), 4,
                 "\"columns\" must be a whole number from 1 to 20, not 0"},
        BadLevel{"zero spacing", levelWith({R"({ "type": "billLine", "z": 30, "count": 3, "spacing": 0 })"}), 4,
                 "\"spacing\" is 0"},
        BadLevel{"negative phase time",
                 levelWith({R"({ "type": "card", "z": 30, "phases": [ { "mode": "move", "vector": [1, 0, 0], "time": -1 } ] })"}),
                 4, "\"time\" is -1"},
        BadLevel{"unknown ease",
                 levelWith({R"({ "type": "card", "z": 30, "phases": [ { "mode": "move", "vector": [0, 0, 0], "time": 1, "ease": "inOutSin" } ] })"}),
                 4, "unknown ease \"inOutSin\""},
        BadLevel{"unknown mode",
                 levelWith({R"({ "type": "hand", "z": 30, "phases": [ { "mode": "spin", "vector": [0, 90, 0], "time": 1 } ] })"}),
                 4, "unknown mode \"spin\""},
        BadLevel{"short vector",
                 levelWith({R"({ "type": "hand", "z": 30, "phases": [ { "mode": "move", "vector": [1, 0], "time": 1 } ] })"}),
                 4, "three numbers"},
        BadLevel{"outside the lane", levelWith({kBill, R"({ "type": "atm", "x": 2.5, "z": 40 })"}), 5,
                 "outside the lane"},
        BadLevel{"a line leaving the lane", levelWith({R"({ "type": "billLine", "x": 0, "z": 30, "count": 5, "toX": 4 })"}),
                 4, "outside the lane"},
        BadLevel{"moved out of the lane",
                 levelWith({R"({ "type": "card", "x": 0, "z": 30, "phases": [ { "mode": "move", "vector": [2, 0, 0], "time": 1 }, { "mode": "move", "vector": [-2, 0, 0], "time": 1 } ] })"}),
                 4, "outside the lane after move 1"},
        BadLevel{"overshooting ease carries it out of the lane",
                 levelWith({R"({ "type": "card", "x": -1.9, "z": 30, "phases": [ { "mode": "move", "vector": [3.8, 0, 0], "time": 1, "ease": "outBack" }, { "mode": "move", "vector": [-3.8, 0, 0], "time": 1, "ease": "linear" } ] })"}),
                 4, "outside the lane during move 1"},
        BadLevel{"turning card reaches before the start",
                 levelWith({R"({ "type": "card", "x": 0, "z": 4.2, "phases": [ { "mode": "rotate", "vector": [0, 180, 0], "time": 1 } ] })"}),
                 4, "too near the start while it turns"},
        BadLevel{"drifting obstacle",
                 levelWith({R"({ "type": "card", "x": 0, "z": 30, "phases": [ { "mode": "move", "vector": [0, 0, 5], "time": 1 } ] })"}),
                 4, "drifts by [0, 0, 5]"},
        BadLevel{"cycle without time",
                 levelWith({R"({ "type": "hand", "x": 0, "z": 30, "phases": [ { "mode": "rotate", "vector": [0, 90, 0], "time": 0 } ] })"}),
                 4, "takes no time"},
        BadLevel{"before the start", levelWith({R"({ "type": "bill", "x": 0, "z": 2 })"}), 4, "too near the start"},
        BadLevel{"beyond the finish", levelWith({R"({ "type": "billLine", "x": 0, "z": 190, "count": 10 })"}), 4,
                 "beyond the finish"},
        BadLevel{"overlapping objects", levelWith({kBill, R"({ "type": "upgradeGate", "x": 0.5, "z": 20.1 })"}), 5,
                 "upgradeGate overlaps the bill at line 4"},
        BadLevel{"grid bills on each other", levelWith({R"({ "type": "billGrid", "z": 30, "columns": 3, "spacingX": 0.5 })"}),
                 4, "its bills overlap each other"},
        BadLevel{"stage end off the track", levelWith({kBill, R"({ "type": "stageEnd", "z": 250 })"}), 5,
                 "not on the track"},
        BadLevel{"stage end at the track's end", levelWith({kBill, R"({ "type": "stageEnd", "z": 200 })"}), 5,
                 "not on the track"},
        // 11 grids of 100: the eleventh (line 14) passes the cap of 1000.
        BadLevel{"more bills than a phone plays", levelWith(objectsAlong(11, "billGrid", R"("columns": 5, "rows": 20)", 10, 21),
                                                              "\"trackLength\": 400"),
                 14, "the level has 1100 bills, more than the 1000 a phone plays smoothly"},
        BadLevel{"more other objects than a phone plays", levelWith(objectsAlong(201, "upgradeGate", R"("x": 0)", 10, 0.5),
                                                                      "\"trackLength\": 400"),
                 204, "the level has 201 objects other than bills, more than the 200 a phone plays smoothly"}),
    [](const ::testing::TestParamInfo<BadLevel>& info) {
        // gtest accepts only letters, digits and underscores in these names, so "count of none"
        // becomes count_of_none.
        std::string name;
        // The cast matters: isalnum is undefined for a negative char.
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });
// clang-format on

TEST(LevelReader, ReadsEveryKindOfObject) {
    // The card spans three lines, so objects after it no longer follow the one-line rule, but its
    // own line still does. Its two moves, 1 and then -1, cancel out; a cycle that ended elsewhere
    // would be refused as drifting.
    const LevelReadResult r = LevelReader::read(
        levelWith({R"({ "type": "billLine", "x": -1, "z": 10, "count": 3, "spacing": 2, "toX": 1, "kind": "gold" })",
                   R"({ "type": "billGrid", "x": 0, "z": 20, "columns": 3, "rows": 2, "kind": "gem" })",
                   R"({ "type": "upgradeGate", "x": -1.5, "z": 40, "width": 3 })",
                   R"({ "type": "downgradeGate", "x": 1.5, "z": 40, "width": 3 })",
                   R"({ "type": "atm", "x": 0, "z": 60, "note": "bank here" })",
                   R"({ "type": "card", "x": 0, "z": 80, "startDelay": 0.5, "phases": [
                        { "mode": "move", "vector": [1, 0, 0], "time": 1, "ease": "outBounce", "delay": 0.2 },
                        { "mode": "move", "vector": [-1, 0, 0], "time": 1 } ] })",
                   R"({ "type": "hand", "x": 0, "z": 100, "phases": [ { "mode": "explode" } ] })",
                   R"({ "type": "stageEnd", "z": 120 })"}),
        "fallback");
    // The message is built only when the check fails, so front() is not called on an empty list of
    // a good level.
    ASSERT_TRUE(r.ok()) << r.faults.front().format("level");
    const LevelFile& l = r.level;
    // The text has no "name", so the second argument of read is used.
    EXPECT_EQ(l.name, "fallback");
    EXPECT_FLOAT_EQ(l.trackLength, 200.0f);
    // Lines and grids are expanded into single bills, in file order: 0 to 2 are the line, 3 to 8
    // the grid of 3 by 2, then the two gates, the atm, the card at 12 and the hand at 13. The
    // stage end is not an item. The grid gives no spacingX; its first bill at -0.9 of three
    // centred columns fixes the default at 0.9.
    ASSERT_EQ(l.items.size(), 3u + 6u + 5u);
    // The line goes from x -1 to 1 over z 10, 12, 14.
    EXPECT_FLOAT_EQ(l.items[1].x, 0.0f);
    // Third bill of the line: 10 + 2 * 2.
    EXPECT_FLOAT_EQ(l.items[2].z, 14.0f);
    EXPECT_EQ(l.items[2].kind, BillKind::Gold);
    // The grid is centred on its x.
    EXPECT_NEAR(l.items[3].x, -0.9f, 1e-5f);
    // The grid's last bill, to show that the kind reaches all the way through.
    EXPECT_EQ(l.items[8].kind, BillKind::Gem);
    EXPECT_EQ(l.items[9].type, TrackItemType::UpgradeGate);
    EXPECT_FLOAT_EQ(l.items[9].width, 3.0f);
    const TrackItem& card = l.items[12];
    EXPECT_EQ(card.type, TrackItemType::Card);
    // The sixth object, so 4 + 5; an item keeps the line it was written on.
    EXPECT_EQ(card.line, 9);
    // The wait of the whole object, kept apart from the delay of a single phase checked below.
    EXPECT_FLOAT_EQ(card.startDelay, 0.5f);
    ASSERT_EQ(card.phases.size(), 2u);
    EXPECT_EQ(card.phases[0].ease, ts::Ease::OutBounce);
    EXPECT_FLOAT_EQ(card.phases[0].delay, 0.2f);
    // "explode" is read as mode 2, and it is accepted without a vector or a time.
    EXPECT_EQ(l.items[13].phases.front().mode, 2);
    ASSERT_EQ(l.stageEnds.size(), 1u);
    // One stage end cuts the track into two stages.
    EXPECT_EQ(l.stageCount(), 2);
}

TEST(LevelReader, GatesSideBySideMayTouch) {
    // With width 3 the gates reach from -3 to 0 and from 0 to 3, so they share the edge x = 0 at
    // the same z. A shared edge is no overlap; these values are exact in floating point, so
    // rounding does not blur it.
    const LevelReadResult r = LevelReader::read(levelWith({R"({ "type": "upgradeGate", "x": -1.5, "z": 40, "width": 3 })",
                                                           R"({ "type": "downgradeGate", "x": 1.5, "z": 40, "width": 3 })"}),
                                                "x");
    EXPECT_TRUE(r.ok());
}

TEST(LevelReader, EveryFaultIsOneLineOfPrintableText) {
    // In raw strings the backslashes reach the JSON parser, which decodes them into a real
    // accented letter, line break, zero character and tab. The reader then has to escape them
    // again in its messages, or a fault could spill over several lines.
    const LevelReadResult r = LevelReader::read(levelWith({R"({ "type": "caf\u00e9\n", "kind": "\u0000", "z": 30 })",
                                                           R"({ "type": "bill", "z": 40, "kind": "\u00e9\t" })"}),
                                                "x");
    // One fault for each object: with its type unknown, the first object's bad kind is not
    // reported as well.
    ASSERT_EQ(r.faults.size(), 2u);
    for (const LevelFault& f : r.faults)
        for (char c : f.text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << f.text;
    // The escapes come out just as they were written in the file, which is why this pattern is a
    // raw string too.
    EXPECT_NE(r.faults[0].text.find(R"(unknown type "caf\u00e9\n")"), std::string::npos) << r.faults[0].text;
}

TEST(LevelReader, ReportsEveryFaultInLineOrder) {
    const LevelReadResult r = LevelReader::read(levelWith({R"({ "type": "coin", "z": 30 })", kBill,
                                                           R"({ "type": "bill", "z": 40, "kind": "silver" })"}),
                                                "x");
    ASSERT_EQ(r.faults.size(), 2u);
    EXPECT_EQ(r.faults[0].line, 4);
    EXPECT_EQ(r.faults[1].line, 6);
    // format puts the given path and the line in front of the message; rfind with position 0
    // checks that the text starts that way.
    EXPECT_EQ(r.faults[1].format("levels/l.json").rfind("levels/l.json:6: unknown bill kind", 0), 0u);
}

}  // namespace

// At the caps exactly, a level is read whole.
TEST(LevelReader, ALevelAtBothCapsIsRead) {
    // Ten grids of 5 * 20 = 100 bills make exactly 1000. They start at z 10, 21 apart, so the last
    // starts at 199.
    std::vector<std::string> objects = objectsAlong(10, "billGrid", R"("columns": 5, "rows": 20)", 10, 21);
    // The 200 gates start at 230, clear of the last grid, and end at 230 + 0.5 * 199 = 329.5,
    // before the finish at 400. Nothing but the caps is put to the test.
    for (const std::string& gate : objectsAlong(200, "upgradeGate", R"("x": 0)", 230, 0.5)) objects.push_back(gate);
    const LevelReadResult r = LevelReader::read(levelWith(objects, "\"trackLength\": 400"), "caps");
    // The empty check keeps the failure message itself from calling front() on an empty list.
    EXPECT_TRUE(r.ok()) << (r.faults.empty() ? "" : r.faults.front().text);
    // 1000 bills and 200 gates: nothing is dropped when both caps are met at once.
    EXPECT_EQ(r.level.items.size(), 1200u);
}
