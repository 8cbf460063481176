// The table header of PlayingUIRummy: its texts and its left-to-right layout.

#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/ui/RectTransform.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/SceneSearch.h"

namespace {

// A null object is skipped, so optional elements can be passed without a test. Scale 0 is how this
// header hides an element; HeaderLine reads the x scale back to tell what is shown.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

engine::Text* textOf(engine::SceneObject* o) {
    return o ? o->getComponent<engine::Text>() : nullptr;
}

// An object that is null or has no text component is passed over silently, while the layout's own
// lookups throw for the same gap. Writing a text therefore works on a partly built header.
void write(engine::SceneObject* o, const std::string& text) {
    if (engine::Text* t = textOf(o)) t->setText(text);
}

/// Numbers as received: no separators, no fixed decimals.
std::string general(double value) {
    return engine::formatRoundTrip(value);
}

std::string privatePrefix() {
    // Without a GS instance the table counts as not private and the prefix is empty.
    const bool privateTable = GS::Inst && GS::Inst->_rummyPlayingMode == RummyPlayingMode::PrivateTable;
    return privateTable ? "PrivateTable-" : "";
}

/// The header's slots, left to right from its left edge.
class Slots {
  public:
    /// The element's rect; a missing element ends the layout.
    static engine::RectTransform& rect(engine::SceneObject* o) {
        auto* r = o ? o->getComponent<engine::RectTransform>() : nullptr;
        // The throw leaves layOutHeader at once and is caught in ArrangeHeaderSize. Elements
        // placed before it keep their new positions, and those after it keep their old ones.
        if (!r) throw std::runtime_error("a header element is missing");
        return *r;
    }
    static float preferred(engine::SceneObject* o) {
        engine::Text* t = textOf(o);
        if (!t) throw std::runtime_error("a header text is missing");
        // The width comes from the text held at this moment, so a text has to be written before it
        // is measured.
        return t->preferredWidth();
    }
    static void widen(engine::SceneObject* o, float extra) { rect(o).setWidth(preferred(o) + extra); }
    static void size30(engine::SceneObject* o, float extra = 0) {
        rect(o).setSize({preferred(o) + extra, 30});
    }

    /// Puts the element into the next slot, its y and z from `yz` (itself when null).
    void place(engine::SceneObject* o, engine::SceneObject* yz = nullptr) {
        engine::RectTransform& r = rect(o);
        // Just x is computed here. Passing another element as `yz` lines this one up with it
        // vertically and in depth.
        const engine::Vec3 from = rect(yz ? yz : o).anchoredPosition3D();
        const float w = r.size().x;
        // The position is treated as the element's centre, hence the half width. With x at 100 and
        // a width of 40 the element is put at 120, and the next slot begins at 140.
        r.setAnchoredPosition3D({x + w / 2, from.y, from.z});
        x += w;
    }
    // Left edge of the next free slot. It may be set back to an earlier value to fill the same
    // stretch again with other elements.
    float x = 0;
};

}  // namespace

// Builds the header's kind text, but is not a pure read: for pool and deals a stored round of "0"
// becomes "1", and a deal tie-breaker overwrites the stored table name. Without a manager the
// result is empty.
std::string PlayingUIRummy::KindText(const std::string& tableName) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return "";
    TableData& t = m->_TableData;
    const std::string p = privatePrefix();
    auto roundOne = [&t] {
        // The stored round itself is changed, so later readers of the table data see "1" too. "0"
        // is the value ResetTableHeader leaves behind on tables other than pool.
        if (t.PlayingTableRound == "0") t.PlayingTableRound = "1";
    };
    switch (m->_TypeOfRummy) {
        case TypeOfRummy::POOL_RUMMY:
            roundOne();
            // For a table named "Gold" with round "0" this gives "Gold - 1", or "PrivateTable-Gold
            // - 1" on a private table.
            return p + tableName + " - " + t.PlayingTableRound;
        case TypeOfRummy::POINTS_RUMMY:
            return p + tableName + " - " + t.PlayingTableDeck + " Deck";
        case TypeOfRummy::DEALS_RUMMY:
            roundOne();
            // A tie-breaker ignores the name passed in and shows no round count; the private
            // prefix still applies.
            if (m->isDealTieBreaker) {
                t.TableName = "TieBreaker Deal 1";
                return p + t.TableName;
            }
            // Round "2" of "6" deals on "Gold" reads "Gold - 2/6".
            return p + tableName + " - " + t.PlayingTableRound + "/" + t.NumberOfDeals;
        case TypeOfRummy::RAISE_RUMMY:
            return p + tableName;
        case TypeOfRummy::PURE_RUMMY:
            return "";
    }
    return "";
}

void PlayingUIRummy::WriteKindText(const std::string& tableName) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // Pure rummy leaves before the write, because KindText returns "" for it and would blank
    // whatever the element shows.
    if (!m || m->_TypeOfRummy == TypeOfRummy::PURE_RUMMY) return;
    write(RummyTypeTxt.get(), KindText(tableName));
}

void PlayingUIRummy::UpdatePlayingChipsHeader() {
    // Without a GS instance the chips are shown as 0.
    const double chips = GS::Inst ? GS::Inst->_userData.Chips : 0;
    write(FindInChildren(object(), "Txt_UserChipsPlaying"), general(chips));
}

// Fills the header's texts from the table data, then lays them out. ArrangeHeaderSize has to come
// last, since the slot widths are measured from the texts just written.
void PlayingUIRummy::SetTableBetValue(double chips, const std::string& tableName) {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    write(BetChips.get(), general(chips));
    if (m->_TypeOfRummy == TypeOfRummy::POOL_RUMMY || m->_TypeOfRummy == TypeOfRummy::DEALS_RUMMY) {
        const double prize = m->_TableData.PoolRummyPrizeValue;
        // A prize of 0 is written as an empty text instead of "0". Kinds other than pool and deals
        // leave the prize text untouched.
        write(TotalWinningUiForPull.get(), prize == 0 ? "" : general(prize));
    }
    WriteKindText(tableName);
    write(TableIdTxt.get(), " #" + m->_TableData.PlayingTableHeaderId);
    ArrangeHeaderSize();
}

void PlayingUIRummy::ResetTableHeader(double chips, const std::string& tableName) {
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    write(BetChips.get(), general(chips));
    // The round and prize are reset for every kind, before the pool test below. For deals the "0"
    // turns into "1" when KindText next runs.
    m->_TableData.PlayingTableRound = "0";
    m->_TableData.PoolRummyPrizeValue = 0;
    if (m->_TypeOfRummy != TypeOfRummy::POOL_RUMMY) return;
    // The pool text below is written directly with round 1, without KindText, so the stored round
    // is set to match it.
    m->_TableData.PlayingTableRound = "1";
    write(TotalWinningUiForPull.get(), "");
    write(RummyTypeTxt.get(), privatePrefix() + tableName + " - 1");
    write(TableIdTxt.get(), " #" + m->_TableData.PlayingTableHeaderId);
    ArrangeHeaderSize();
}

void PlayingUIRummy::setWinAmount(const std::string& amount) {
    write(FindInChildren(object(), "Txt_WinAmount"), "Win Amount : " + amount);
}

void PlayingUIRummy::ArrangeHeaderSize() {
    try {
        layOutHeader();
    } catch (const std::exception&) {
        // A header without one of its elements keeps what was placed so far.
    }
}

// Places the part common to all kinds first, then lets the kind decide what follows. Widths are
// set before an element is placed, because placing reads the width to find the next slot.
void PlayingUIRummy::layOutHeader() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    if (!m) return;
    const TypeOfRummy kind = m->_TypeOfRummy;
    // Fetched before anything moves, so a missing header element ends the layout with all the
    // others untouched.
    engine::RectTransform& header = Slots::rect(GameTypeHeader.get());
    Slots s;
    Slots::widen(TableIdTxt.get(), 7);
    s.place(TableIdTxt.get());
    s.place(TableIdDevider.get());
    Slots::widen(RummyTypeTxt.get(), 7);
    Slots::widen(BetChips.get(), 7);
    s.place(RummyTypeTxt.get());
    // The end of the kind text is remembered because deals and raise put something else right
    // after it and restart from here.
    const float afterKind = s.x;
    s.place(iconBg.get());
    s.place(BetChips.get());

    if (kind == TypeOfRummy::POOL_RUMMY) {
        s.place(HeaderDevider.get());
        s.place(Cup.get());
        Slots::widen(TotalWinningUiForPull.get(), 10);
        s.place(TotalWinningUiForPull.get());
        header.setWidth(s.x);
        for (engine::SceneObject* o : {HeaderDevider.get(), Cup.get(), TotalWinningUiForPull.get()})
            scaleTo(o, 1);
    } else if (kind == TypeOfRummy::DEALS_RUMMY) {
        // Goes back to the end of the kind text to fit a divider in front of the icon, then places
        // the icon and bet a second time. If the kind text ends at 200 and the divider is 4 wide,
        // the icon starts at 204 instead of 200.
        s.x = afterKind;
        s.place(DealdDevider.get());
        s.place(iconBg.get());
        s.place(BetChips.get());
        s.place(HeaderDevider.get());
        s.place(Cup.get());
        Slots::widen(TotalWinningUiForPull.get(), 10);
        s.place(TotalWinningUiForPull.get());
        // The number of deals is compared as text, so exactly "6" brings up the prize button. It
        // takes its height from the prize text beside it, and the header gets 10 more on the
        // right.
        if (m->numberOfDeals == "6") {
            s.place(dealPrizeScreenBtn.get(), TotalWinningUiForPull.get());
            header.setWidth(s.x + 10);
            scaleTo(dealPrizeScreenBtn.get(), 1);
        } else {
            header.setWidth(s.x);
            scaleTo(dealPrizeScreenBtn.get(), 0);
        }
        for (engine::SceneObject* o :
             {HeaderDevider.get(), Cup.get(), DealdDevider.get(), TotalWinningUiForPull.get()})
            scaleTo(o, 1);
    } else if (kind == TypeOfRummy::RAISE_RUMMY) {
        // The icon and bet were placed above like for the other kinds, but are hidden here. Their
        // slots are given back by returning to `afterKind` below.
        for (engine::SceneObject* o :
             {HeaderDevider.get(), Cup.get(), TotalWinningUiForPull.get(), dealPrizeScreenBtn.get(),
              DealdDevider.get(), iconBg.get(), BetChips.get()})
            scaleTo(o, 0);
        for (engine::SceneObject* o : {raiseD_1.get(), currentPointTxtObject.get(), currentPtBgObject.get(),
                                       currentPtValueObject.get(), nextPtBgObject.get(), raiseD_2.get(),
                                       nextPointTxtObject.get(), nextPtValueObject.get(), raiseD_3.get(),
                                       maxPointTxtObject.get(), maxPtBgObject.get(), maxPtValueObject.get()})
            scaleTo(o, 1);
        const TableData& t = m->_TableData;
        s.x = afterKind;
        // The raise dividers borrow y and z from the table id's divider, so they stand in line
        // with it.
        s.place(raiseD_1.get(), TableIdDevider.get());
        Slots::size30(currentPointTxtObject.get());
        s.place(currentPointTxtObject.get());
        s.place(currentPtBgObject.get());
        // The value is written before size30 measures it; in the other order the slot would fit
        // the previous number. The next and maximum values below follow the same order.
        write(currentPtValueObject.get(), general(t.BootValue));
        Slots::size30(currentPtValueObject.get());
        s.place(currentPtValueObject.get());
        s.place(raiseD_2.get(), TableIdDevider.get());
        Slots::size30(nextPointTxtObject.get());
        s.place(nextPointTxtObject.get());
        s.place(nextPtBgObject.get());
        write(nextPtValueObject.get(), general(t.RaiseNextValue));
        Slots::size30(nextPtValueObject.get());
        s.place(nextPtValueObject.get(), currentPtValueObject.get());
        s.place(raiseD_3.get(), TableIdDevider.get());
        Slots::size30(maxPointTxtObject.get(), 5);
        s.place(maxPointTxtObject.get());
        s.place(maxPtBgObject.get());
        write(maxPtValueObject.get(), general(t.RaiseMaxValue));
        Slots::size30(maxPtValueObject.get());
        s.place(maxPtValueObject.get(), TableIdDevider.get());
        header.setWidth(s.x + 5);
        // The raise header stands 10 in from its place, however often it is laid out.
        const engine::Vec3 at = GameTypeHeader->transform().localPosition();
        if (at.x != 10) GameTypeHeader->transform().setLocalPosition({10, at.y, 0});
    } else {
        // Points and pure rummy need no further slots: the common part already ends at the bet,
        // and that end becomes the header's width.
        for (engine::SceneObject* o :
             {HeaderDevider.get(), Cup.get(), TotalWinningUiForPull.get(), dealPrizeScreenBtn.get()})
            scaleTo(o, 0);
        header.setWidth(s.x);
    }
}

std::string PlayingUIRummy::HeaderLine() const {
    std::string out;
    for (engine::SceneObject* o :
         {TableIdTxt.get(), RummyTypeTxt.get(), BetChips.get(), TotalWinningUiForPull.get(),
          currentPtValueObject.get(), nextPtValueObject.get(), maxPtValueObject.get()}) {
        const engine::Text* t = textOf(o);
        // Elements without a text, and those scaled to 0, are left out, so the line follows the
        // last layout's choice of elements.
        if (!t || o->transform().localScale().x <= 0) continue;
        // The separator has a space just in front of it: " #12" and "Gold - 1" give " #12 |Gold -
        // 1". A shown element with an empty text still adds its separator.
        if (!out.empty()) out += " |";
        out += t->text();
    }
    return out;
}
