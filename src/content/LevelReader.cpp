/*
 * Turns the JSON text of a level into a LevelFile and a list of faults, each tied to a line of the
 * text. Nesting depth and syntax are checked first, and a failure there ends the reading. After
 * that a bad field is replaced by a fallback and reading goes on, so one pass can report many
 * faults. Lines and grids are unrolled into single bills, counted against a cap as they are made.
 * The layout checks run last and only when no fault was found, because fallbacks would mislead
 * them. A level that comes with faults may therefore hold fallback values or lack objects.
 */
#include "content/LevelReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/JsonLines.h"
#include "content/LevelChecks.h"
#include "content/LevelGeometry.h"
#include "platform/JsonParse.h"
#include "platform/JsonText.h"
#include "platform/ListSort.h"
#include "platform/OutsideText.h"

using json = ts::Json;

namespace {

// One row per type name the file may use. Several names can map to one TrackItemType, so
// readObject also branches on the name.
struct ObjectKind {
    const char* name;
    TrackItemType type;
    std::initializer_list<const char*> fields;  // besides "type", "note"
};

// Lines and grids are bills; "stageEnd" is not a track item and is handled apart.
const ObjectKind kKinds[] = {
    {"bill", TrackItemType::Bill, {"x", "z", "kind"}},
    {"billLine", TrackItemType::Bill, {"x", "z", "kind", "count", "spacing", "toX"}},
    {"billGrid", TrackItemType::Bill, {"x", "z", "kind", "columns", "rows", "spacingX", "spacingZ"}},
    {"upgradeGate", TrackItemType::UpgradeGate, {"x", "z", "width"}},
    {"downgradeGate", TrackItemType::DowngradeGate, {"x", "z", "width"}},
    {"atm", TrackItemType::Atm, {"x", "z"}},
    {"card", TrackItemType::Card, {"x", "z", "startDelay", "phases"}},
    {"hand", TrackItemType::Hand, {"x", "z", "startDelay", "phases"}},
    {"stageEnd", TrackItemType::Bill, {"z"}},
};

// The position found here is cast to BillKind, so the order must follow that enum; the first is
// the fallback.
const char* const kBillKinds[] = {"cash", "gold", "gem"};
// The position is stored as the motion's mode: 0 rotate, 1 move, 2 explode. The layout checks
// compare against these numbers.
const char* const kModes[] = {"rotate", "move", "explode"};

std::string kindList() {
    std::string out;
    for (const ObjectKind& k : kKinds) out += (out.empty() ? "" : ", ") + std::string(k.name);
    return out;
}

// A value as the file wrote it, short and in ASCII (\uXXXX), so a message stays one clean line.
std::string shown(const json& v) {
    std::string s = v.dump(-1, ' ', true);
    // The cut keeps the result at 40 characters, dots included. With everything escaped to ASCII
    // first, it cannot split a multi-byte character.
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Reads fields of the document, collecting a fault (with its line) for each bad one.
class Fields {
public:
    // Keeps references only: the line map and the fault list must outlive this object, and faults
    // land directly in the caller's list.
    Fields(const JsonLines& lines, std::vector<LevelFault>& faults) : lines_(lines), faults_(faults) {}

    void fault(const std::string& pointer, const std::string& text) { faults_.push_back({lines_.line(pointer), text}); }
    void faultAt(int line, const std::string& text) { faults_.push_back({line, text}); }
    int line(const std::string& pointer) const { return lines_.line(pointer); }

    void onlyKnown(const json& obj, const std::string& at, std::initializer_list<const char*> known,
                   const std::string& what) {
        // "type" is let through here because the field lists in kKinds leave it out; readObject
        // checks it on its own.
        for (const std::string& key : unknownKeys(obj, known))
            if (key != "type") fault(at + "/" + key, "unknown field " + quotedText(key) + " in " + what);
    }

    // A finite number in [lo, hi]; `fallback` when absent (or a fault when required).
    float number(const json& obj, const std::string& at, const char* key, float fallback, float lo, float hi,
                 bool required = false) {
        const std::string p = at + "/" + key;
        auto it = obj.find(key);
        if (it == obj.end()) {
            // The fault points at the enclosing object, since an absent key has no line of its
            // own.
            if (required) fault(at, std::string("missing \"") + key + "\"");
            return fallback;
        }
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            fault(p, std::string("\"") + key + "\" must be a number, not " + shown(*it));
            return fallback;
        }
        // Compared as a double, before narrowing. The limit 0.01f is slightly below 0.01 once
        // widened, so a file that writes 0.01 is still accepted as the lowest spacing.
        const double v = it->get<double>();
        if (v < lo || v > hi) {
            fault(p, std::string("\"") + key + "\" is " + shown(*it) + ", outside " + range(lo, hi));
            return fallback;
        }
        return static_cast<float>(v);
    }

    // The lowest count is always 1, so callers can rely on at least one row and column; an absent
    // or bad value gives the fallback.
    int count(const json& obj, const std::string& at, const char* key, int fallback, int hi) {
        const std::string p = at + "/" + key;
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > hi) {
            fault(p, std::string("\"") + key + "\" must be a whole number from 1 to " + std::to_string(hi) +
                         ", not " + shown(*it));
            return fallback;
        }
        return static_cast<int>(it->get<long long>());
    }

    // Index of the string value in `names`, or `fallback`.
    template <size_t N>
    int choice(const json& obj, const std::string& at, const char* key, const char* const (&names)[N], int fallback,
               const char* what) {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (it->is_string())
            for (size_t i = 0; i < N; ++i)
                if (it->get<std::string>() == names[i]) return static_cast<int>(i);
        // Reached by a value that is not a string as well as by an unknown word. The match is
        // exact, so "Cash" is refused.
        std::string list;
        for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
        fault(at + "/" + key, std::string("unknown ") + what + " " + shown(*it) + " (expected " + list + ")");
        return fallback;
    }

private:
    static std::string range(float lo, float hi) {
        auto text = [](float v) {
            // std::to_string writes six decimals, so the zeros are stripped: 0.010000 reads "0.01"
            // and 60.000000 reads "60".
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        return text(lo) + " to " + text(hi);
    }

    const JsonLines& lines_;
    std::vector<LevelFault>& faults_;
};

// Appends the phases to the item in file order, which is the order the cycle plays them. An entry
// that is not an object is skipped; one with bad fields is still appended with defaults, and its
// faults keep the layout checks from running on it.
void readPhases(Fields& f, const json& obj, const std::string& at, TrackItem& item) {
    auto it = obj.find("phases");
    if (it == obj.end()) return;
    if (!it->is_array()) {
        f.fault(at + "/phases", "\"phases\" must be a list of motion phases");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& ph = (*it)[i];
        const std::string p = at + "/phases/" + std::to_string(i);
        if (!ph.is_object()) {
            f.fault(p, "a motion phase must be an object");
            continue;
        }
        f.onlyKnown(ph, p, {"mode", "vector", "time", "ease", "delay"}, "a motion phase");
        TrackMotion m;
        if (!ph.contains("mode")) f.fault(p, "missing \"mode\" (rotate, move or explode)");
        // A missing or unknown mode is read on as a move, so its vector and time are still
        // required and checked. Only explode may omit them.
        m.mode = f.choice(ph, p, "mode", kModes, 1, "mode");
        if (auto v = ph.find("vector"); v != ph.end()) {
            const bool ok = v->is_array() && v->size() == 3 &&
                            std::all_of(v->begin(), v->end(), [](const json& c) {
                                return c.is_number() && std::isfinite(c.get<double>()) &&
                                       std::fabs(c.get<double>()) <= 1000.0;
                            });
            if (ok) m.vector = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
            else f.fault(p + "/vector", "\"vector\" must be three numbers [x, y, z], not " + shown(*v));
        } else if (m.mode != 2) {
            f.fault(p, "missing \"vector\"");
        }
        m.time = f.number(ph, p, "time", 1.0f, 0.0f, 60.0f, m.mode != 2);
        m.delay = f.number(ph, p, "delay", 0.0f, 0.0f, 60.0f);
        if (auto e = ph.find("ease"); e != ph.end()) {
            if (!e->is_string() || !ts::easeFromName(e->get<std::string>().c_str(), m.ease))
                f.fault(p + "/ease", "unknown ease " + shown(*e) + " (linear, inSine, outQuad, inOutBack, ...)");
        }
        item.phases.push_back(m);
    }
}

// Bills and other objects counted as they are read: past a cap nothing more is kept (a file of
// a megabyte could otherwise ask for tens of millions of bills), and the fault names the
// object that passed it.
struct Tally {
    // take() counts every request but grants only the first cap of them. With a cap of 1000, the
    // 1001st bill is refused and its line remembered, while n keeps rising so the report can give
    // the full total.
    struct Count {
        int n = 0, cap = 0, passedAt = 0;  // passedAt: the line of the object past the cap
        bool take(int line) {
            if (++n > cap && passedAt == 0) passedAt = line;
            return n <= cap;
        }
        void report(Fields& f, const char* what) const {
            if (n <= cap) return;
            f.faultAt(passedAt, "the level has " + std::to_string(n) + " " + what + ", more than the " +
                                    std::to_string(cap) + " a phone plays smoothly; this object passes that");
        }
    };
    Count bills{0, LevelGeometry::kMaxBills}, others{0, LevelGeometry::kMaxOtherObjects};
};

void readObject(Fields& f, const json& obj, const std::string& at, int index, LevelFile& level, Tally& tally) {
    if (!obj.is_object()) {
        f.fault(at, "an object must be a JSON object with a \"type\"");
        return;
    }
    auto t = obj.find("type");
    if (t == obj.end()) {
        f.fault(at, "missing \"type\" (one of " + kindList() + ")");
        return;
    }
    const ObjectKind* kind = nullptr;
    if (t->is_string())
        for (const ObjectKind& k : kKinds)
            if (t->get<std::string>() == k.name) kind = &k;
    if (!kind) {
        f.fault(at + "/type", "unknown type " + shown(*t) + " (one of " + kindList() + ")");
        return;
    }
    const std::string name = kind->name;
    f.onlyKnown(obj, at, kind->fields, name);
    constexpr float kFar = 10000.0f;
    // This wide range only stops absurd numbers. The real limits depend on the footprint and the
    // motion, and are left to the layout checks.
    const float z = f.number(obj, at, "z", 0.0f, -kFar, kFar, true);
    if (name == "stageEnd") {
        // number() has already reported the missing z; going on with the fallback 0 would add a
        // second, misleading fault.
        if (!obj.contains("z")) return;
        if (z <= LevelGeometry::kStartClear || z >= level.trackLength)
            f.fault(at, "stageEnd at z " + shown(obj.at("z")) + " is not on the track: it must lie after the start's " +
                            "clear zone and before trackLength");
        else
            level.stageEnds.push_back(z);
        return;
    }

    TrackItem item;
    item.type = kind->type;
    item.line = f.line(at);
    // All bills unrolled from this entry inherit the same source, which is how the layout checks
    // recognise them as one group.
    item.source = index;
    item.z = z;
    item.x = f.number(obj, at, "x", 0.0f, -kFar, kFar);
    LevelGeometry::footprint(item.type, item.width, item.depth);

    if (item.type == TrackItemType::Bill) {
        item.kind = static_cast<BillKind>(f.choice(obj, at, "kind", kBillKinds, 0, "bill kind"));
        int columns = 1, rows = 1;
        float stepX = 0.0f, stepZ = 0.0f, toX = item.x;
        if (name == "billLine") {
            rows = f.count(obj, at, "count", 1, 200);
            stepZ = f.number(obj, at, "spacing", 1.0f, 0.01f, 50.0f);
            toX = f.number(obj, at, "toX", item.x, -kFar, kFar);
        } else if (name == "billGrid") {
            columns = f.count(obj, at, "columns", 1, 20);
            rows = f.count(obj, at, "rows", 1, 200);
            stepX = f.number(obj, at, "spacingX", 0.9f, 0.01f, 50.0f);
            stepZ = f.number(obj, at, "spacingZ", 1.0f, 0.01f, 50.0f);
        }
        // A grid is centred on its x: three columns 0.9 apart around x 0 stand at -0.9, 0 and 0.9.
        // With one column this is x itself.
        const float x0 = item.x - stepX * static_cast<float>(columns - 1) * 0.5f;
        for (int r = 0; r < rows; ++r) {
            // Share of the way from x to toX, from 0 on the first row to 1 on the last: five bills
            // from x -1 to toX 1 stand at -1, -0.5, 0, 0.5 and 1. A single row would divide by
            // zero, so it stays at 0.
            const float along = rows > 1 ? static_cast<float>(r) / static_cast<float>(rows - 1) : 0.0f;
            for (int c = 0; c < columns; ++c) {
                // Skips the bill but keeps looping, so the tally still counts all that were asked
                // for; the loop is bounded by the limits on rows and columns.
                if (!tally.bills.take(item.line)) continue;
                TrackItem bill = item;
                bill.x = x0 + stepX * static_cast<float>(c) + (toX - item.x) * along;
                bill.z = item.z + stepZ * static_cast<float>(r);
                level.items.push_back(bill);
            }
        }
        return;
    }
    if (item.type == TrackItemType::UpgradeGate || item.type == TrackItemType::DowngradeGate)
        item.width = f.number(obj, at, "width", item.width, 0.5f, 2.0f * LevelGeometry::kLaneHalfWidth);
    if (item.type == TrackItemType::Card || item.type == TrackItemType::Hand) {
        item.startDelay = f.number(obj, at, "startDelay", 0.0f, 0.0f, 60.0f);
        readPhases(f, obj, at, item);
    }
    if (tally.others.take(item.line)) level.items.push_back(item);
}

}  // namespace

LevelReadResult LevelReader::read(const LevelSource& source) {
    if (source.error.empty()) return read(source.text, source.stem);
    LevelReadResult result;
    result.faults.push_back({1, "cannot be read (" + source.error + ")"});
    return result;
}

LevelReadResult LevelReader::read(const std::string& text, const std::string& fallbackName) {
    LevelReadResult result;
    auto lineOf = [&text](size_t offset) { return static_cast<int>(placeIn(text, offset).line); };
    // Before anything is built: the line map and the messages walk the document recursively.
    if (const size_t deep = findTooDeepJson(text); deep != std::string::npos) {
        result.faults.push_back({lineOf(deep), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"});
        return result;
    }
    json doc;
    // The parse runs in the condition's initializer, so doc is already filled, or marked
    // discarded, when it is tested.
    if (const ts::JsonSyntaxFault fault = ts::parseJson(text, doc); doc.is_discarded()) {
        // The parser's words quote what it last read: escaped, so the fault stays one line.
        result.faults.push_back({lineOf(fault.position), "not valid JSON: " + escapedText(fault.message, 160)});
        return result;
    }
    const JsonLines lines(text);
    Fields f(lines, result.faults);
    LevelFile& level = result.level;
    if (!doc.is_object()) {
        f.fault("", "a level file must be one JSON object");
        return result;
    }
    f.onlyKnown(doc, "", {"name", "trackLength", "tutorialHand", "objects"}, "the level");
    // Set first, so a missing or bad name leaves the fallback in place.
    level.name = fallbackName;
    if (auto n = doc.find("name"); n != doc.end()) {
        if (n->is_string() && !n->get<std::string>().empty()) level.name = n->get<std::string>();
        else f.fault("/name", "\"name\" must be a non-empty text");
    }
    // Must be read before the objects, because each stageEnd is compared with trackLength as it is
    // met.
    if (!doc.contains("trackLength")) f.fault("", "missing \"trackLength\": the level has no finish");
    else level.trackLength = f.number(doc, "", "trackLength", 0.0f, LevelGeometry::kMinTrack, LevelGeometry::kMaxTrack);
    if (auto h = doc.find("tutorialHand"); h != doc.end()) {
        if (h->is_boolean()) level.tutorialHand = h->get<bool>();
        else f.fault("/tutorialHand", "\"tutorialHand\" must be true or false");
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        f.fault(objects == doc.end() ? "" : "/objects", "\"objects\" must be a list of track objects");
    } else {
        Tally tally;
        for (size_t i = 0; i < objects->size(); ++i)
            readObject(f, (*objects)[i], "/objects/" + std::to_string(i), static_cast<int>(i), level, tally);
        tally.bills.report(f, "bills");
        tally.others.report(f, "objects other than bills");
    }
    // The file may list stage ends in any order, while LevelFile promises them ascending.
    ts::sortList(level.stageEnds);
    // Layout checks only make sense on a complete, well-formed level.
    if (result.faults.empty()) checkLevelLayout(level, result.faults);
    // Faults were collected in the order of the checks; the cap faults, for one, come after those
    // of all objects. Sorting lets the list follow the file from top to bottom.
    ts::sortList(result.faults, [](const LevelFault& a, const LevelFault& b) { return a.line < b.line; });
    return result;
}
