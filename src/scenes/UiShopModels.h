#pragma once
// The models and object templates the shop catalogue describes. A skin is a composed
// figure "skin:<ID>" with its joints, worn from "Shop/SkinPacks/<ID>" and shown from
// "Shop/ShowRoom/<ID>_dummy". A currency look draws the three bill kinds with its own
// models: its template "Shop/CurrencyPacks/<ID>" is the run's own bill (collider, HitCheck,
// kind switching) dressed in them, and "Shop/ShowRoom/<ID>_dummy" shows the three on a stand.
// An entry without an icon of its own is shown by a portrait of its models, drawn at start.
#include <string>

namespace ts {
class Resources;
}
struct ShopEntry;

void registerSkinModels(const ShopEntry& skin, ts::Resources& resources);
void registerCurrencyModels(const ShopEntry& look, ts::Resources& resources);

// The model name a look draws bill kind `kind` (0 cash, 1 gold, 2 gem) with.
std::string billKindModel(const ShopEntry& look, size_t kind);

// The sprite of an entry's shop button: its icon, or else its portrait "icon:<ID>".
std::string shopIcon(const ShopEntry& entry);
