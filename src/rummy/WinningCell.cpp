/*
 * Binds the widgets of one result row by name when the row wakes, and reads the row back as text
 * from object scales and the stored slot count.
 */
#include "rummy/WinningCell.h"

#include "shell/SceneSearch.h"

namespace {

// A null object and one scaled to zero both count as hidden.
bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

}  // namespace

void WinningCell::Awake() {
    Inst = engine::Handle<WinningCell>(this);
    const engine::SceneObject& row = object();
    UserName = FindComponentInChildren<engine::Text>(row, "Txt_UserName");
    WinLossStatus = FindComponentInChildren<engine::Text>(row, "Txt_WinLossStatus");
    WinnindCrown = FindInChildren(row, "WinnindCrown");
    CardParent = FindInChildren(row, "CardParent");
    Points = FindComponentInChildren<engine::Text>(row, "Txt_Points");
    WinLossAmount = FindComponentInChildren<engine::Text>(row, "Txt_WinLossAmount");
    UserProfilePicture = FindComponentInChildren<engine::Image>(row, "UserProfilePicture");
    chips = FindComponentInChildren<engine::Image>(row, "Icon_Chips");
}

std::string WinningCell::Label() const {
    if (!WinLossStatus || !shown(&WinLossStatus->object())) return "";
    return WinLossStatus->text();
}

bool WinningCell::CrownShown() const {
    return shown(WinnindCrown.get());
}

std::string WinningCell::Cards() const {
    std::string out;
    if (!CardParent) return out;
    // Slots past laidOut_ were given no card, so the count ends the walk, and the child count
    // bounds it.
    for (std::size_t i = 0; i < laidOut_ && i < CardParent->childCount(); ++i) {
        engine::SceneObject* slot = CardParent->child(i);
        auto* image = slot->getComponent<engine::Image>();
        const std::string name = image ? image->spriteName() : "";
        if (!out.empty()) out += " ";
        // A slot without a picture name followed by a wild "S-5" reads "? S-5*".
        out += name.empty() ? "?" : name;
        if (shown(slot->child(0))) out += "*";
    }
    return out;
}
