/*
 * Reads the shop's JSON catalogue of skins and currency looks into entries, then hands them on as
 * models and as DataManager records. load() fetches the text and read() checks it from the top
 * down: entries, then figure colours or bill kinds, then single parts. A bad value is logged and
 * listed in faults_, and costs a default, a part or an entry while reading goes on; text that is
 * not a JSON object leaves the shop empty. registerModels() and fill() work from what the last
 * read kept. shopContent() holds the shared instance and loads it on first use.
 */
#include "scenes/ShopContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "platform/Resources.h"
#include "platform/Json.h"
#include "platform/WholeFile.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "scenes/UiShopModels.h"
#include "screens/DataManager.h"
#include "platform/JsonLines.h"
#include "platform/JsonText.h"
#include "platform/OutsideText.h"
#include "services/StoredKeys.h"

namespace {

using json = ts::Json;

// The catalogue of a few dozen looks is some ten kilobytes; this leaves room to grow a lot.
constexpr size_t kMaxCatalogueBytes = 4 << 20;

// The JSON pointer of a place as the messages write it: skins[2].parts[4] is /skins/2/parts/4.
std::string pointerOf(const std::string& place) {
    // An empty place stays empty, which as a JSON pointer means the whole document; a leading
    // slash would name a member with an empty key instead.
    std::string pointer = place.empty() ? "" : "/";
    for (char c : place) {
        if (c == '.' || c == '[') pointer += '/';
        else if (c != ']') pointer += c;
    }
    return pointer;
}

// Each fault goes to the log and to the list, with the line of the value it is about.
struct Reader {
    std::string file;
    // The lines and the fault list are borrowed, so both must outlive the Reader. Since the list
    // is a reference, the const methods can still add to it.
    const JsonLines& lines;
    std::vector<FileFault>& faults;
    void fault(const std::string& place, const std::string& what) const {
        faults.push_back({lines.line(pointerOf(place)), place + ": " + what});
        ts::Log().error(faults.back().format(file));
    }
    // Keys the reader does not know are refused, as in level files: a misspelt "nmae" would
    // otherwise leave the name empty without a word.
    void onlyKnown(const json& obj, const std::string& place, std::initializer_list<const char*> known) const {
        // At the top level the place is empty and the key stands alone; deeper down the two are
        // joined, as in skins[2].nmae.
        for (const std::string& key : unknownKeys(obj, known))
            fault(place.empty() ? key : place + "." + key, "unknown field " + quotedText(key) + "; ignored");
    }
};

// Writes `out` only on success. color() counts on this: a refused value leaves the colour as it
// was.
bool parseColor(const json& v, glm::vec4& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return false;
    // Checking every digit first keeps std::stoul from throwing, and from accepting forms it would
    // allow, such as a sign or a leading space. The cast matters because std::isxdigit is
    // undefined for a negative char.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    const unsigned long rgb = std::stoul(s.substr(1), nullptr, 16);
    // For #ff8000 this gives red 255 / 255 = 1, green 128 / 255 = about 0.502 and blue 0. Alpha is
    // always 1, as the notation has no place for it.
    out = {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
    return true;
}

// A part's place, size and angle stay within this either way: a figure is about 1.9 units
// tall, and a number beyond a float's reach would turn infinite.
constexpr double kFarthest = 1000.0;

// Stores each number as soon as it passes, so a failure can leave `out` half written: [1, 2, "x"]
// sets x and y and then returns false. Callers must drop or reset the value after a false.
bool parseVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        // The comparison is written as a negated <= so that a NaN is refused too; a plain > would
        // let it through.
        if (!v[i].is_number() || !(std::fabs(v[i].get<double>()) <= kFarthest)) return false;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    return true;
}

// Names must match exactly, so "Box" is refused. `out` is written only on a match.
bool parseShape(const json& v, ts::PartShape& out) {
    static const std::pair<const char*, ts::PartShape> shapes[] = {{"box", ts::PartShape::Box},
                                                                    {"rounded_box", ts::PartShape::RoundedBox},
                                                                    {"cylinder", ts::PartShape::Cylinder},
                                                                    {"cone", ts::PartShape::Cone},
                                                                    {"sphere", ts::PartShape::Sphere}};
    if (!v.is_string()) return false;
    for (const auto& [name, shape] : shapes)
        if (v.get_ref<const std::string&>() == name) {
            out = shape;
            return true;
        }
    return false;
}

const std::set<std::string>& figurePieces() {
    // readPart() spells out the same names in its fault message, so a new piece has to be added in
    // both places.
    static const std::set<std::string> pieces{"body", "torso", "head", "armL", "armR", "legL", "legR"};
    return pieces;
}

// The member `key` of an object, or null.
const json* member(const json& obj, const char* key) {
    // The result points into the document itself and holds only as long as that document lives
    // unchanged.
    auto it = obj.find(key);
    return it != obj.end() ? &*it : nullptr;
}

// An optional text: absent is "", anything but a text is reported and read as "".
std::string text(const Reader& r, const json& obj, const std::string& place, const char* key) {
    // A key that is present with null is not absent: it is no text, so it is reported.
    const json* v = member(obj, key);
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    r.fault(place + "." + key, "needs a text; left empty");
    return {};
}

// One required colour; a bad one is reported and stays white.
void color(const Reader& r, const json& obj, const std::string& place, const char* key, glm::vec4& out) {
    const json* v = member(obj, key);
    // A missing colour and a malformed one get the same fault, and in both cases `out` keeps the
    // value it came with.
    if (!v || !parseColor(*v, out)) r.fault(place + "." + key, "needs a colour written #rrggbb; white is used");
}

// The optional shape details of a part; a bad one is reported and its default used.
void readShapeDetails(const Reader& r, const json& p, const std::string& place, ShopModelPart& part) {
    // An absent detail is no fault. Here and below, a refused value is never assigned, so the part
    // keeps the default it was created with.
    if (const json* v = member(p, "segments")) {
        // The range is checked on the 64-bit value before it is narrowed: 4294967299 is refused
        // here, while a cast to int first could have turned it into 3.
        if (v->is_number_integer() && v->get<int64_t>() >= 3 && v->get<int64_t>() <= 64)
            part.segments = static_cast<int>(v->get<int64_t>());
        else
            r.fault(place + ".segments", "needs a whole number from 3 to 64; 16 is used");
    }
    if (const json* v = member(p, "topRatio")) {
        if (v->is_number() && v->get<double>() >= 0.0 && v->get<double>() <= 1.0)
            part.topRatio = v->get<float>();
        else
            r.fault(place + ".topRatio", "needs a number from 0 to 1; 0 is used");
    }
    if (const json* v = member(p, "roundness")) {
        if (v->is_number() && v->get<double>() >= 0.0 && v->get<double>() <= 0.5)
            part.roundness = v->get<float>();
        else
            r.fault(place + ".roundness", "needs a number from 0 to 0.5; 0.35 is used");
    }
    if (const json* v = member(p, "faceted")) {
        if (v->is_boolean())
            part.faceted = v->get<bool>();
        else
            r.fault(place + ".faceted", "needs true or false; false is used");
    }
}

// A skin's parts move with a figure piece (`onFigure`); a bill's parts have none.
bool readPart(const Reader& r, const json& p, const std::string& place, bool onFigure, ShopModelPart& part) {
    // A bad figure piece, shape, place, size or colour drops the whole part, and the first of them
    // ends the reading. An unknown field or a bad name, rotation or shape detail costs only
    // itself.
    if (!p.is_object()) {
        r.fault(place, "a part is an object; skipped");
        return false;
    }
    // "on" counts as known for bills too, so that a bill's part gets the more exact message below
    // instead of "unknown field".
    r.onlyKnown(
        p, place,
        {"name", "on", "shape", "at", "size", "rotation", "color", "segments", "topRatio", "faceted", "roundness"});
    if (!onFigure && member(p, "on")) r.fault(place + ".on", "a bill's part moves with no figure piece; ignored");
    part.name = text(r, p, place, "name");
    // An "on" that is no text becomes an empty name, which is no figure piece, so the check below
    // refuses it.
    if (const json* on = member(p, "on"); on && onFigure)
        part.on = on->is_string() ? on->get<std::string>() : std::string();
    if (onFigure && !figurePieces().count(part.on)) {
        r.fault(place + ".on",
                quotedText(part.on) + " is no figure piece (body, torso, head, armL, armR, legL, legR); skipped");
        return false;
    }
    const json* shape = member(p, "shape");
    if (!shape || !parseShape(*shape, part.shape)) {
        r.fault(place + ".shape", "needs one of box, rounded_box, cylinder, cone, sphere; skipped");
        return false;
    }
    const json *at = member(p, "at"), *size = member(p, "size");
    // One fault covers both fields, whether they are missing or malformed. A half-read `at` or
    // `size` does no harm, as the part is dropped.
    if (!at || !parseVec3(*at, part.at) || !size || !parseVec3(*size, part.size)) {
        r.fault(place, "needs \"at\" and \"size\" as three numbers each, none beyond 1000; skipped");
        return false;
    }
    if (const json* rotation = member(p, "rotation"); rotation && !parseVec3(*rotation, part.rotation)) {
        r.fault(place + ".rotation", "needs three numbers (degrees); no rotation is used");
        // parseVec3() may have stored the first numbers before it failed: [90, 0, "x"] would leave
        // a turn of 90 without this reset.
        part.rotation = glm::vec3(0.0f);
    }
    const json* c = member(p, "color");
    // Stricter than the figure's colours, which fall back to white: a part without a valid colour
    // is not drawn at all.
    if (!c || !parseColor(*c, part.color)) {
        r.fault(place + ".color", "needs a colour written #rrggbb; skipped");
        return false;
    }
    readShapeDetails(r, p, place, part);
    return true;
}

// A skin's figure colours and parts.
void readFigure(const Reader& r, const json& e, const std::string& place, ShopEntry& entry) {
    const json* colors = member(e, "colors");
    // Faulty colours or parts never reject the skin. The entry stays, in white or without the
    // parts that failed.
    if (colors && colors->is_object()) {
        const std::string at = place + ".colors";
        r.onlyKnown(*colors, at, {"skin", "top", "bottom", "shoes", "hair"});
        color(r, *colors, at, "skin", entry.colors.skin);
        color(r, *colors, at, "top", entry.colors.top);
        color(r, *colors, at, "bottom", entry.colors.bottom);
        color(r, *colors, at, "shoes", entry.colors.shoes);
        color(r, *colors, at, "hair", entry.colors.hair);
    } else {
        r.fault(place + ".colors", "needs an object of the colours skin, top, bottom, shoes, hair; white is used");
    }
    const json* parts = member(e, "parts");
    if (!parts) return;
    if (!parts->is_array()) {
        r.fault(place + ".parts", "needs a list of parts; the skin has none");
        return;
    }
    // The index in the place counts refused parts as well, so parts[4] in a message is the fifth
    // in the file even if an earlier one was skipped. Each round starts with a fresh part, so
    // nothing carries over from a refused one.
    for (size_t k = 0; k < parts->size(); ++k) {
        ShopModelPart part;
        if (readPart(r, (*parts)[k], place + ".parts[" + std::to_string(k) + "]", true, part))
            entry.parts.push_back(part);
    }
}

// One bill kind of a currency look: a registered model's name, or a list of parts. False
// when it would draw nothing: the look cannot stand in for the run's bills then.
bool readKind(const Reader& r, const json& kinds, const std::string& place, const char* kind, ShopBillKind& out) {
    const std::string at = place + ".kinds." + kind;
    const json* v = member(kinds, kind);
    if (v && v->is_string()) {
        out.model = v->get<std::string>();
        // The name must already be in the registry, so the models a look refers to have to be
        // registered before the catalogue is read.
        if (ts::ModelRegistry::find(out.model)) return true;
        r.fault(at, quotedText(out.model) + " is no model; the look is skipped");
        return false;
    }
    if (!v || !v->is_array()) {
        r.fault(at, "needs a model's name or a list of parts; the look is skipped");
        return false;
    }
    // Bad parts fall out one by one: a list of three with one bad part still draws two. Only a
    // list that ends up empty fails the kind.
    for (size_t k = 0; k < v->size(); ++k) {
        ShopModelPart part;
        if (readPart(r, (*v)[k], at + "[" + std::to_string(k) + "]", false, part)) out.parts.push_back(part);
    }
    if (!out.parts.empty()) return true;
    r.fault(at, "has no part to draw; the look is skipped");
    return false;
}

// A currency look's three kinds; false when one of them is missing.
bool readKinds(const Reader& r, const json& e, const std::string& place, ShopEntry& entry) {
    const json* kinds = member(e, "kinds");
    if (!kinds || !kinds->is_object()) {
        r.fault(place + ".kinds", "needs an object of the kinds cash, gold and gem; the look is skipped");
        return false;
    }
    r.onlyKnown(*kinds, place + ".kinds", {"cash", "gold", "gem"});
    // readKind() stands before `&& whole` below so that it runs for each kind even after one has
    // failed, and one load reports the faults of all of them. Turned round, the first failure
    // would stop the rest. kBillKindNames needs a name for each slot of entry.kinds, in the same
    // order.
    bool whole = true;
    for (size_t k = 0; k < entry.kinds.size(); ++k)
        whole = readKind(r, *kinds, place, kBillKindNames[k], entry.kinds[k]) && whole;
    return whole;
}

// The entries of one list; an entry without a usable id, with one seen before in either list
// or with a key the game stores (ids are the keys of the statuses), is skipped.
std::vector<ShopEntry> readEntries(const Reader& r, const json& doc, const char* list, bool skins,
                                   std::set<std::string>& seen) {
    std::vector<ShopEntry> out;
    const json* entries = member(doc, list);
    if (!entries || !entries->is_array()) {
        r.fault(list, "needs a list of entries; none are offered");
        return out;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const json& e = (*entries)[i];
        const std::string place = std::string(list) + "[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            r.fault(place, "an entry is an object; skipped");
            continue;
        }
        if (skins) r.onlyKnown(e, place, {"id", "name", "icon", "falseImage", "colors", "parts"});
        else r.onlyKnown(e, place, {"id", "name", "icon", "falseImage", "kinds"});
        ShopEntry entry;
        const json* id = member(e, "id");
        // A missing id and one that is no text both become empty, and are refused below with the
        // same message.
        entry.id = id && id->is_string() ? id->get<std::string>() : std::string();
        // The order of the checks matters: only an id that is neither empty nor a stored key goes
        // into `seen`. It stays there even if the look is dropped later for its kinds, so a second
        // entry with that id is still reported as a double.
        std::string refused;
        if (entry.id.empty()) refused = "needs a name";
        else if (isStoredKey(entry.id))
            refused = quotedText(entry.id) + " is a key the game stores its own values under";
        else if (!seen.insert(entry.id).second) refused = quotedText(entry.id) + " is there twice";
        if (!refused.empty()) {
            r.fault(place + ".id", refused + "; skipped");
            continue;
        }
        entry.name = text(r, e, place, "name");
        entry.icon = text(r, e, place, "icon");
        entry.falseImage = text(r, e, place, "falseImage");
        // From here on a skin is kept whatever faults it has, while a currency look is dropped as
        // soon as one kind cannot be drawn.
        if (skins)
            readFigure(r, e, place, entry);
        else if (!readKinds(r, e, place, entry))
            continue;
        out.push_back(std::move(entry));
    }
    return out;
}

// The look the levels' bills wear: it leads the money page. Without one, the page is the
// order's looks alone.
std::string readStandard(const Reader& r, const json& doc, const std::vector<ShopEntry>& looks) {
    // Leaving the key out is allowed and passes without a fault. The search covers only the looks
    // that were kept, so the id of a skipped look is refused like an unknown one.
    const json* v = member(doc, "standardCurrency");
    if (!v) return {};
    const std::string id = v->is_string() ? v->get<std::string>() : std::string();
    for (const ShopEntry& look : looks)
        if (look.id == id) return id;
    r.fault("standardCurrency", (v->is_string() ? quotedText(id) + " is no currency look" : std::string("needs a look's id")) +
                                    "; the money page offers the looks of the order alone");
    return {};
}

}  // namespace

void ShopContent::clear() {
    // All four go together, so a failed reload cannot leave entries or faults of the previous
    // catalogue behind.
    skins_.clear();
    currencies_.clear();
    standardCurrency_.clear();
    faults_.clear();
}

bool ShopContent::load(const std::string& file) {
    std::string text, error;
    if (ts::readWholeFile(file, kMaxCatalogueBytes, text, error) != ts::FileRead::Read) {
        clear();
        faults_.push_back({0, "the shop catalogue cannot be read (" + error + "); the shop offers nothing"});
        ts::Log().error(faults_.back().format(file));
        return false;
    }
    return read(text, file);
}

bool ShopContent::read(const std::string& text, const std::string& file) {
    clear();
    json doc;
    std::string fault;
    int line = 1;
    // An empty fault here means the text was parsed but its top level is something else, such as a
    // list; the message then says "not a JSON object".
    if (!readJsonText(text, doc, fault, &line) || !doc.is_object()) {
        // The reader's fault says what it is ("not valid JSON at line 2, column 13").
        faults_.push_back({line, "the shop catalogue is " + (fault.empty() ? "not a JSON object" : fault) +
                                     "; the shop offers nothing"});
        ts::Log().error(faults_.back().format(file));
        return false;
    }
    const JsonLines lines(text);
    const Reader r{file, lines, faults_};
    r.onlyKnown(doc, "", {"skins", "currencies", "standardCurrency"});
    // One set serves both lists, so a currency look cannot take a skin's id. Skins are read first
    // and therefore win.
    std::set<std::string> ids;
    skins_ = readEntries(r, doc, "skins", true, ids);
    currencies_ = readEntries(r, doc, "currencies", false, ids);
    // Has to follow the currencies, because the id is looked up among the looks just kept.
    standardCurrency_ = readStandard(r, doc, currencies_);
    // True means the catalogue was read, not that it is free of faults; skipped entries and
    // defaults show only in faults_ and the log.
    return true;
}

void ShopContent::registerModels(ts::Resources& resources) const {
    for (const ShopEntry& skin : skins_) registerSkinModels(skin, resources);
    for (const ShopEntry& look : currencies_) registerCurrencyModels(look, resources);
}

// Appends to the catalogue's lists without emptying them, so filling the same DataManager twice
// would offer each entry twice. StandardCurrencyID is overwritten, with an empty text if there is
// no standard look.
void ShopContent::fill(DataManager& catalogue) const {
    auto copy = [](const ShopEntry& from, Data& to) {
        to.ID = from.id;
        to.Name = from.name;
        // The icon is worked out from the whole entry by shopIcon(), while the other three fields
        // are copied as they stand.
        to.icon = shopIcon(from);
        to.falseImage = from.falseImage;
    };
    for (const ShopEntry& e : skins_) {
        auto s = std::make_shared<SkinsData>();
        copy(e, *s);
        catalogue.SkinsDatas.push_back(s);
    }
    for (const ShopEntry& e : currencies_) {
        auto c = std::make_shared<CurrencyData>();
        copy(e, *c);
        catalogue.CurrencyDatas.push_back(c);
    }
    catalogue.StandardCurrencyID = standardCurrency_;
}

const ShopContent& shopContent() {
    static ShopContent content;
    static std::string loaded;
    const std::string file = ts::Assets().filePath("Shop/catalogue.json");
    // Loads again only when the path changes; an edit to the file under the same path is not
    // noticed. The reload refills the same object, so references handed out earlier then show the
    // new catalogue.
    if (file != loaded) {
        content.load(file);
        // Set whether or not the load succeeded, so an unreadable file is tried and logged once
        // rather than on every call.
        loaded = file;
    }
    return content;
}
