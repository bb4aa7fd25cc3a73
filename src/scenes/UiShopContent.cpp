/*
 * Turns the shop's JSON catalogue into skins and currency looks, builds their models from simple
 * shapes and registers prefabs that show them. shopContent loads the file, read fills the two
 * lists, registerModels makes models and prefabs from them, and fill copies their texts into the
 * DataManager. The lists must be loaded before those last two are called, or there is nothing to
 * register or copy. An entry's id ties the results together, since it is part of the model name
 * and of the prefab path. A mistake inside an entry is logged and costs a field, a part or that
 * entry, not the whole catalogue.
 */
#include "scenes/UiShopContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRegistry.h"
#include "screens/DataManager.h"
#include "services/JsonText.h"
#include "services/OutsideText.h"

namespace {

using nlohmann::json;

// Carries the file name so that a message leads straight to the mistake, with a place such as
// skins[2].parts[0].color after it.
struct Reader {
    std::string file;
    void fault(const std::string& place, const std::string& what) const {
        ts::Log().error(file + ": " + place + ": " + what);
    }
};

// Takes exactly # and six hex digits, and leaves out untouched on failure so that the caller's
// default survives. For example, #ff8000 gives red 1, green 128/255 or about 0.502, blue 0 and
// alpha 1.
bool parseColor(const json& v, glm::vec4& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return false;
    // Checked before std::stoul, which would accept a sign or leading spaces and throws when it
    // finds no number. The cast is needed because isxdigit is undefined for negative char values.
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    const unsigned long rgb = std::stoul(s.substr(1), nullptr, 16);
    out = {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
    return true;
}

// A part's place, size and angle stay within this either way: a figure is about 1.9 units
// tall, and a number beyond a float's reach would turn infinite.
constexpr double kFarthest = 1000.0;

// May leave out half written: the numbers before a bad one are already stored when it returns
// false, so a caller that carries on must reset the vector.
bool parseVec3(const json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        // Compared as a double, before narrowing to float. The limit itself passes, and the
        // negated form also refuses NaN, for which every ordered comparison is false.
        if (!v[i].is_number() || !(std::fabs(v[i].get<double>()) <= kFarthest)) return false;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    return true;
}

// Names match exactly, so "Box" with a capital is refused.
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

// These names must match kPieces. One added here alone would pass the check, and piece() would
// then treat it as "body".
const std::set<std::string>& figurePieces() {
    static const std::set<std::string> pieces{"body", "torso", "head", "armL", "armR", "legL", "legR"};
    return pieces;
}

// The member `key` of an object, or null.
const json* member(const json& obj, const char* key) {
    // The pointer refers into the parsed document, so it must not outlive that document.
    auto it = obj.find(key);
    return it != obj.end() ? &*it : nullptr;
}

// An optional text: absent is "", anything but a text is reported and read as "".
std::string text(const Reader& r, const json& obj, const std::string& place, const char* key) {
    const json* v = member(obj, key);
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    r.fault(place + "." + key, "needs a text; left empty");
    return {};
}

// One required colour; a bad one is reported and stays white.
void color(const Reader& r, const json& obj, const std::string& place, const char* key, glm::vec4& out) {
    const json* v = member(obj, key);
    // A missing colour and a malformed one end the same way: parseColor has not touched out, so
    // its default stays.
    if (!v || !parseColor(*v, out)) r.fault(place + "." + key, "needs a colour written #rrggbb; white is used");
}

// Returns false when the part has to be dropped, and part may then be half filled. A piece, shape,
// place, size and colour are required; a bad name or rotation is reported and replaced by an empty
// one.
bool readPart(const Reader& r, const json& p, const std::string& place, ShopModelPart& part) {
    if (!p.is_object()) {
        r.fault(place, "a part is an object; skipped");
        return false;
    }
    part.name = text(r, p, place, "name");
    // A value that is not a text becomes empty, so it fails the piece check below and is reported
    // there.
    if (const json* on = member(p, "on")) part.on = on->is_string() ? on->get<std::string>() : std::string();
    if (!figurePieces().count(part.on)) {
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
    // The null tests come first in each pair, so a missing member is never dereferenced.
    if (!at || !parseVec3(*at, part.at) || !size || !parseVec3(*size, part.size)) {
        r.fault(place, "needs \"at\" and \"size\" as three numbers each, none beyond 1000; skipped");
        return false;
    }
    if (const json* rotation = member(p, "rotation"); rotation && !parseVec3(*rotation, part.rotation)) {
        r.fault(place + ".rotation", "needs three numbers (degrees); no rotation is used");
        // Needed because parseVec3 may have stored some numbers already: [90, "x", 0] leaves 90 in
        // x before it fails.
        part.rotation = glm::vec3(0.0f);
    }
    const json* c = member(p, "color");
    // Stricter than the figure's own colours, where a bad value falls back to white: here the part
    // is dropped.
    if (!c || !parseColor(*c, part.color)) {
        r.fault(place + ".color", "needs a colour written #rrggbb; skipped");
        return false;
    }
    return true;
}

// A skin's figure colours and parts.
void readFigure(const Reader& r, const json& e, const std::string& place, ShopEntry& entry) {
    // Missing colours do not end the reading; the skin keeps its defaults and its parts are still
    // read.
    const json* colors = member(e, "colors");
    if (colors && colors->is_object()) {
        const std::string at = place + ".colors";
        color(r, *colors, at, "skin", entry.colors.skin);
        color(r, *colors, at, "top", entry.colors.top);
        color(r, *colors, at, "bottom", entry.colors.bottom);
        color(r, *colors, at, "shoes", entry.colors.shoes);
        color(r, *colors, at, "hair", entry.colors.hair);
    } else {
        r.fault(place + ".colors", "needs an object of the colours skin, top, bottom, shoes, hair; white is used");
    }
    const json* parts = member(e, "parts");
    // Having no parts is normal and not reported, unlike a "parts" that is something other than a
    // list.
    if (!parts) return;
    if (!parts->is_array()) {
        r.fault(place + ".parts", "needs a list of parts; the skin has none");
        return;
    }
    // The index counts positions in the file, skipped parts included, so the place in a message
    // can be found by counting there.
    for (size_t k = 0; k < parts->size(); ++k) {
        ShopModelPart part;
        if (readPart(r, (*parts)[k], place + ".parts[" + std::to_string(k) + "]", part)) entry.parts.push_back(part);
    }
}

// The entries of one list; an entry without a usable id, or with one seen before, is skipped.
std::vector<ShopEntry> readEntries(const Reader& r, const json& doc, const char* list, bool skins) {
    std::vector<ShopEntry> out;
    const json* entries = member(doc, list);
    if (!entries || !entries->is_array()) {
        r.fault(list, "needs a list of entries; none are offered");
        return out;
    }
    // Kept per list, so a skin and a currency may share an id. Their model names and prefab paths
    // differ by prefix.
    std::set<std::string> seen;
    for (size_t i = 0; i < entries->size(); ++i) {
        const json& e = (*entries)[i];
        const std::string place = std::string(list) + "[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            r.fault(place, "an entry is an object; skipped");
            continue;
        }
        ShopEntry entry;
        const json* id = member(e, "id");
        entry.id = id && id->is_string() ? id->get<std::string>() : std::string();
        // The empty test runs first, so an empty id is never recorded. insert reports false for an
        // id already present, which means the first entry with an id wins.
        if (entry.id.empty() || !seen.insert(entry.id).second) {
            r.fault(place + ".id",
                    entry.id.empty() ? "needs a name; skipped" : quotedText(entry.id) + " is there twice; skipped");
            continue;
        }
        entry.name = text(r, e, place, "name");
        entry.icon = text(r, e, place, "icon");
        entry.falseImage = text(r, e, place, "falseImage");
        // A skin needs figure colours and parts, while a currency look has just the bill's colour
        // and that of its mark.
        if (skins) {
            readFigure(r, e, place, entry);
        } else {
            color(r, e, place, "color", entry.color);
            color(r, e, place, "mark", entry.mark);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// ---- Models --------------------------------------------------------------------------

using ts::PartShape;

ts::ModelPart part(PartShape shape, glm::vec3 at, glm::vec3 size, glm::vec4 color, const std::string& joint,
                   glm::vec3 rotation = glm::vec3(0.0f)) {
    ts::ModelPart p;
    p.shape = shape;
    p.position = at;
    p.size = size;
    p.color = color;
    p.joint = joint;
    p.rotation = rotation;
    // The rounding follows the shortest side, which keeps it below half of any side. The torso,
    // 0.46 by 0.64 by 0.26, gets 0.35 * 0.26 = 0.091.
    if (shape == PartShape::RoundedBox) p.roundness = 0.35f * std::min(size.x, std::min(size.y, size.z));
    return p;
}

// A figure piece: the joint the renderer's run cycle turns it with, and the point its
// parts' "at" is measured from.
struct Piece {
    const char* name;
    const char* joint;
    glm::vec3 origin;
};
// The head, arm and leg origins repeat the joint positions in figureModel, so a part's "at" is
// measured from the point its limb turns about. Change both tables together. "body" is measured
// from the feet and has no joint, while "torso" is measured from the chest box's centre.
constexpr Piece kPieces[] = {{"body", "", {0, 0, 0}},          {"torso", "body", {0, 1.18f, 0}},
                             {"head", "head", {0, 1.52f, 0}},  {"armL", "armL", {-0.3f, 1.45f, 0}},
                             {"armR", "armR", {0.3f, 1.45f, 0}}, {"legL", "legL", {-0.11f, 0.86f, 0}},
                             {"legR", "legR", {0.11f, 0.86f, 0}}};

const Piece& piece(const std::string& name) {
    for (const Piece& p : kPieces)
        if (name == p.name) return p;
    return kPieces[0];  // names are checked when the file is read
}

// The shared figure: feet on the origin, facing +z, about 1.9 units tall, with the
// joints the run cycle knows, then the skin's own parts.
ts::ModelDef figureModel(const ShopEntry& skin) {
    const ShopFigureColors& c = skin.colors;
    ts::ModelDef m;
    // Joint positions are measured from the feet, not from the parent joint: the head is at 1.52
    // although its parent, the body, is at 0.9.
    m.joints = {{"body", "", {0, 0.9f, 0}},           {"head", "body", {0, 1.52f, 0}},
                {"armL", "body", {-0.3f, 1.45f, 0}},  {"armR", "body", {0.3f, 1.45f, 0}},
                {"legL", "body", {-0.11f, 0.86f, 0}}, {"legR", "body", {0.11f, 0.86f, 0}}};
    m.parts.push_back(part(PartShape::RoundedBox, {0, 1.18f, 0}, {0.46f, 0.64f, 0.26f}, c.top, "body"));
    // Each pass builds one side, with s mirroring x. The leg is 0.8 high around 0.46, so it ends
    // at 0.86, right at its joint and at the torso's lower edge.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const std::string leg = side < 0 ? "legL" : "legR", arm = side < 0 ? "armL" : "armR";
        m.parts.push_back(part(PartShape::RoundedBox, {0.11f * s, 0.46f, 0}, {0.17f, 0.8f, 0.19f}, c.bottom, leg));
        m.parts.push_back(part(PartShape::RoundedBox, {0.11f * s, 0.05f, 0.04f}, {0.19f, 0.1f, 0.29f}, c.shoes, leg));
        m.parts.push_back(part(PartShape::RoundedBox, {0.3f * s, 1.17f, 0}, {0.13f, 0.58f, 0.14f}, c.top, arm));
        m.parts.push_back(part(PartShape::Sphere, {0.3f * s, 0.83f, 0}, glm::vec3(0.14f), c.skin, arm));
        // The eyes are centred almost on the head's surface, which lies about 0.154 forward at
        // that spot, so roughly half of each shows. Sharing the "head" joint keeps them in place
        // when the head turns.
        m.parts.push_back(part(PartShape::Sphere, {0.07f * s, 1.72f, 0.155f}, {0.05f, 0.05f, 0.03f},
                               {0.08f, 0.08f, 0.1f, 1.0f}, "head"));
    }
    m.parts.push_back(part(PartShape::Cylinder, {0, 1.54f, 0}, {0.12f, 0.08f, 0.12f}, c.skin, "head"));
    m.parts.push_back(part(PartShape::Sphere, {0, 1.7f, 0}, {0.34f, 0.36f, 0.34f}, c.skin, "head"));
    for (const ShopModelPart& p : skin.parts) {
        // For example, a head part with "at" 0, 0.4, 0 lands at height 1.52 + 0.4 = 1.92, just
        // above the head.
        const Piece& on = piece(p.on);
        m.parts.push_back(part(p.shape, on.origin + p.at, p.size, p.color, on.joint, p.rotation));
    }
    return m;
}

// The bill's top lies at 0.0175 and the mark reaches 0.02, so the mark stands slightly proud
// instead of being buried or flickering in the same plane. The joint is empty because this model
// has none.
ts::ModelDef billModel(const ShopEntry& look) {
    ts::ModelDef m;
    m.parts.push_back(part(PartShape::RoundedBox, {0, 0, 0}, {0.24f, 0.035f, 0.13f}, look.color, ""));
    m.parts.push_back(part(PartShape::Cylinder, {0, 0.018f, 0}, {0.06f, 0.004f, 0.06f}, look.mark, ""));
    return m;
}

// Refers to the model by its registry name, which is why registerModels adds each model before the
// prefabs that show it.
ts::GameObject& modelObject(const std::string& name, ts::Transform* parent, const std::string& model) {
    ts::GameObject& go = ts::GameObject::create(name, parent);
    auto& r = go.addComponent<ts::MeshRenderer>();
    r.shape = ts::MeshShape::Model;
    r.model = model;
    return go;
}

// Worn on the track: the runner finds its skin, and plays its run cycle, by the animator.
ts::GameObject& buildRunner(const std::string& id, const std::string& name, ts::Transform* parent) {
    ts::GameObject& figure = modelObject(name, parent, "skin:" + id);
    figure.addComponent<ts::Animator>();
    return figure;
}

// Seen from the camera's play view, a figure needs this size to fill the showroom.
constexpr float kShowroomScale = 2.4f;

// The showroom model turns slowly on its stand.
class ShowroomTurn : public ts::Behaviour {
public:
    void onUpdate() override {
        // Scaled by the frame time, so the speed does not depend on the frame rate: 30 degrees a
        // second makes a full turn in 12 seconds.
        transform().setLocalEulerAngles(transform().localEulerAngles() +
                                        glm::vec3(0.0f, kDegreesPerSecond * ts::Time().deltaTime(), 0.0f));
    }

private:
    static constexpr float kDegreesPerSecond = 30.0f;
};

ts::GameObject& buildShowroomModel(const std::string& id, const std::string& name, ts::Transform* parent) {
    ts::GameObject& root = ts::GameObject::create(name, parent);
    // Scaling the root enlarges stand and figure together, so the sizes below stay in the figure's
    // own units. A height of 1.9 becomes about 4.6.
    root.transform().setLocalScale(glm::vec3(kShowroomScale));
    ts::GameObject& stand = ts::GameObject::create("stand", &root.transform());
    // Lowered by half of the 0.12 vertical scale, so a cylinder one unit tall has its top at 0,
    // where the feet are.
    stand.transform().setLocalPosition({0, -0.06f, 0});
    stand.transform().setLocalScale({1.1f, 0.12f, 1.1f});
    auto& r = stand.addComponent<ts::MeshRenderer>();
    r.shape = ts::MeshShape::Cylinder;
    r.material().color = {0.95f, 0.78f, 0.25f, 1.0f};
    // The turning sits on the figure rather than the root, so the stand keeps still.
    modelObject("figure", &root.transform(), "skin:" + id).addComponent<ShowroomTurn>();
    return root;
}

ts::GameObject& buildBill(const std::string& id, const std::string& name, ts::Transform* parent) {
    return modelObject(name, parent, "currency:" + id);
}

using Build = ts::GameObject& (*)(const std::string& id, const std::string& name, ts::Transform* parent);

void registerOnce(ts::Resources& resources, const std::string& path, const std::string& id, Build build) {
    // A path that already loads is left alone, so registering again neither replaces nor doubles a
    // prefab.
    if (resources.load(path)) return;
    // id and path are captured by value because the prefab is used long after this call has
    // returned.
    resources.add(path, ts::Prefab(path, [id, path, build](ts::Transform* parent) -> ts::GameObject& {
                      // The object is named after the last step of the path: Shop/ShowRoom/a_dummy
                      // gives a_dummy.
                      return build(id, path.substr(path.rfind('/') + 1), parent);
                  }));
}

}  // namespace

bool ShopContent::load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Emptied so that an earlier catalogue does not linger behind a file that cannot be
        // opened.
        skins_.clear();
        currencies_.clear();
        ts::Log().error(file + ": the shop catalogue cannot be read; the shop offers nothing");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return read(text.str(), file);
}

// Replaces whatever was loaded before, and leaves both lists empty on failure. True means the text
// was a JSON object; single entries may still have been reported and skipped.
bool ShopContent::read(const std::string& text, const std::string& file) {
    skins_.clear();
    currencies_.clear();
    json doc;
    std::string fault;
    // When the text parses but is a list or a number, there may be no parser message, so the
    // bracketed detail is added just when fault has text.
    if (!readJsonText(text, doc, fault) || !doc.is_object()) {
        ts::Log().error(file + ": the shop catalogue is not a JSON object" + (fault.empty() ? "" : " (" + fault + ")") +
                        "; the shop offers nothing");
        return false;
    }
    const Reader r{file};
    skins_ = readEntries(r, doc, "skins", true);
    currencies_ = readEntries(r, doc, "currencies", false);
    return true;
}

// Safe to repeat: a model name or path already registered keeps its first content, even if the
// lists have since been read again. A skin gets one model shared by its track and showroom
// prefabs, a currency one model and one prefab.
void ShopContent::registerModels(ts::Resources& resources) const {
    for (const ShopEntry& skin : skins_) {
        if (!ts::ModelRegistry::find("skin:" + skin.id)) ts::ModelRegistry::add("skin:" + skin.id, figureModel(skin));
        registerOnce(resources, "Shop/SkinPacks/" + skin.id, skin.id, buildRunner);
        registerOnce(resources, "Shop/ShowRoom/" + skin.id + "_dummy", skin.id, buildShowroomModel);
    }
    for (const ShopEntry& look : currencies_) {
        if (!ts::ModelRegistry::find("currency:" + look.id)) ts::ModelRegistry::add("currency:" + look.id, billModel(look));
        registerOnce(resources, "Shop/CurrencyPacks/" + look.id, look.id, buildBill);
    }
}

// Appends without clearing, so a second call on the same catalogue would list each entry twice.
// Colours and parts are not copied; they live on in the registered models, found again through the
// ID.
void ShopContent::fill(DataManager& catalogue) const {
    // Works on the Data base, so skins and currencies share the same four assignments.
    auto copy = [](const ShopEntry& from, Data& to) {
        to.ID = from.id;
        to.Name = from.name;
        to.icon = from.icon;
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
}

// Keeps one catalogue for the whole program and reads the file again just when its resolved path
// changes. Callers get a reference to that one object, so a later reload changes what they see
// through it.
const ShopContent& shopContent() {
    static ShopContent content;
    static std::string loaded;
    const std::string file = ts::Engine::get().resources().filePath("Shop/catalogue.json");
    if (file != loaded) {
        content.load(file);
        // Recorded even if loading failed, so a broken file is reported once rather than on each
        // call.
        loaded = file;
    }
    return content;
}
