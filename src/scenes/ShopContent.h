#pragma once
// The shop's content: the skins and currency looks of content/Shop/catalogue.json
// (format in docs/shop.md). Every value's type is checked and every key known: a bad entry
// or part is reported with the file, its line and the place, and skipped; an unknown key is
// reported and ignored; the rest of the catalogue still plays. The models and templates it
// describes are registered by UiShopModels.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/ModelDef.h"
#include "services/FileFault.h"

namespace ts {
class Resources;
}
class DataManager;

struct ShopModelPart {
    std::string name;
    std::string on = "body";  // the figure piece it moves with (skins)
    ts::PartShape shape = ts::PartShape::Box;
    glm::vec3 at{0.0f}, size{1.0f}, rotation{0.0f};
    glm::vec4 color{1.0f};
    int segments = 16;       // round shapes
    float topRatio = 0.0f;   // cones: top radius over bottom radius
    bool faceted = false;    // flat-shaded facets
    float roundness = 0.35f; // rounded boxes: corner radius over the smallest side
};

struct ShopFigureColors {
    glm::vec4 skin{1.0f}, top{1.0f}, bottom{1.0f}, shoes{1.0f}, hair{1.0f};
};

// The bill kinds in the order a look lists them (and HitCheck shows them).
inline const char* const kBillKindNames[] = {"cash", "gold", "gem"};

// How a currency look draws one bill kind: a registered model by name, or its own parts.
struct ShopBillKind {
    std::string model;
    std::vector<ShopModelPart> parts;
};

struct ShopEntry {
    std::string id, name, icon, falseImage;
    ShopFigureColors colors;          // skins
    std::vector<ShopModelPart> parts;  // skins
    std::array<ShopBillKind, 3> kinds;  // currency looks: cash, gold, gem
};

class ShopContent {
public:
    // Reads the catalogue; false when the file is missing or not JSON (logged).
    bool load(const std::string& file);
    // The same for the catalogue's text; `file` names it in messages.
    bool read(const std::string& text, const std::string& file);
    // Skin, showroom and currency models under their resource paths; paths already
    // registered are kept, so objects built from them stay valid.
    void registerModels(ts::Resources& resources) const;
    // Fresh catalogue records for a new scene's DataManager.
    void fill(DataManager& catalogue) const;

    const std::vector<ShopEntry>& skins() const { return skins_; }
    const std::vector<ShopEntry>& currencies() const { return currencies_; }
    // The look the levels' bills are built with ("" when the catalogue names none).
    const std::string& standardCurrency() const { return standardCurrency_; }
    // What the last read found wrong, each also logged as "file:line: place: fault".
    const std::vector<FileFault>& faults() const { return faults_; }

private:
    void clear();

    std::vector<ShopEntry> skins_, currencies_;
    std::string standardCurrency_;
    std::vector<FileFault> faults_;
};

// The catalogue of the content folder, read once per file.
const ShopContent& shopContent();
