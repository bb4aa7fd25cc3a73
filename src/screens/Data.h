#pragma once
// A catalogue entry (a skin or a currency look): what the shop button shows and the
// entry's unlock status, which is stored under the entry's ID.
#include <string>

namespace ts {
class Prefab;
}

class Data {
public:
    virtual ~Data() = default;

    std::string ID;
    std::string Name;
    std::string icon;        // sprite of the shop button
    std::string falseImage;  // sprite of the shop button's second image
    int status = 0;          // 0 locked, 1 claimable, 2 owned, 3 selected

    // The showroom template (not an instance), or nullptr when the content has none.
    const ts::Prefab* GetDummyGameObject() const;
    void ChangeStatus(int st);
};
