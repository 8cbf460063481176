// The boot collection and the chips of the rummy table: the boot chips flying from the taken seats to the
// pot, the winners' glow and sound, the prize chips on the winner's seat, and the seats' balance updates
// held until the chips are over.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rummy/CardManager.h"
#include "rummy/MessageFields.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/HandOver.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"
#include "shell/VentrosConfig.h"

namespace {

// Flies chips between the seats and the pot and keeps the seats' balance texts in step with them.
// A boot collection first applies the balances waiting in UTCList, then sends one chips object
// from each allowed seat towards the pot. After a result, two routines that run on another object
// reach the table through Inst, and the second starts the prize chips on the table itself. The
// prize stays in view until a timed routine applies the waiting balances and removes it. Chips
// objects are found again by name, so the names below tie the steps together.
constexpr const char* kBootName = "BootValue";
constexpr const char* kPrizeName = "TotalChipsAnim";
constexpr const char* kPot = "ChipsCutBg";
constexpr double kBootFlightSeconds = 1.5;
constexpr double kPrizeShownSeconds = 1.7;

// Visibility is done by scale: 1 shows an object, 0 hides it. Null is accepted, so the result of a
// failed search can be passed straight in.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// Zero is relative to the object's anchor in its parent, so boot chips start their flight from the
// seat and prize chips start out on the pot.
void placeAtCentre(engine::SceneObject& o) {
    if (auto* rect = o.getComponent<engine::RectTransform>()) rect->setAnchoredPosition(engine::Vec2{0, 0});
    o.transform().setLocalScale({1, 1, 1});
}

// Winners arrive as text and are compared as text: seat 3 matches "3", but neither "03" nor " 3".
bool isWinner(const RummyPlayer& seat, const std::string& entry) {
    return entry == std::to_string(seat._PlayerData.seatIndex);
}

}  // namespace

// Returns null when the card manager, the template or the new object is not there, so callers must
// check before placing or naming it.
engine::SceneObject* PlayingController::MakeChipsCut(engine::SceneObject& parent, const std::string& amount) {
    engine::TemplatePtr tpl = CardManager::Inst ? CardManager::Inst->PlayingPrefab("ChipsCut") : nullptr;
    if (!tpl) return nullptr;
    engine::SceneObject* chips = engine().instantiate(*tpl, &parent);
    if (!chips) return nullptr;
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // A table with friends keeps the picture the template came with; only the other modes replace
    // it, with coins for practice and cash otherwise.
    if (m && m->_GameMode != GameMode::PLAYWITHFRIEND) {
        const std::string path =
            m->PlayingPngFolder +
            (m->_GameMode == GameMode::Practice ? "chipsbundle_coin" : "chipsbundle_cash");
        if (auto* picture = FindComponentInChildren<engine::Image>(*chips, "ChipsHip"))
            picture->setSprite(engine::AssetLookup::spriteFor(*chips, path, "the chips picture"));
    }
    // The amount's label is found by position, as the first child of the second child. Reordering
    // the template's children would leave the amount unwritten without any log line.
    engine::SceneObject* box = chips->child(1);
    engine::SceneObject* label = box ? box->child(0) : nullptr;
    if (auto* text = label ? label->getComponent<engine::Text>() : nullptr) text->setText(amount);
    return chips;
}

// ---- The boot ----

void PlayingController::CollectBootValue(const engine::Json& data) {
    later("CollectBootValue", data);
    RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    const std::string chars = VentrosConfig::TrimChars();
    if (const engine::Json* prize = engine::getField(data, "finalPrize"); prize && m) {
        if (const auto value = engine::readDouble(*prize, chars)) {
            m->_TableData.PoolRummyPrizeValue = *value;
            const TypeOfRummy k = m->_TypeOfRummy;
            PlayingUIRummy* ui = PlayingUIRummy::Inst.get();
            // The prize is stored for every kind of table, but only pool and deals tables write it
            // in the header, which is then arranged again for the new text width.
            if ((k == TypeOfRummy::POOL_RUMMY || k == TypeOfRummy::DEALS_RUMMY) && ui) {
                engine::SceneObject* pot = ui->TotalWinningUiForPull.get();
                if (auto* text = pot ? pot->getComponent<engine::Text>() : nullptr)
                    text->setText(engine::formatRoundTrip(*value));
                ui->ArrangeHeaderSize();
            }
        } else {
            engine::Log::warning("the boot collection's \"finalPrize\" is no number; the prize stays");
        }
    }
    HideInviteButtton();
    startCoroutine(ShowBootCollectionAnimation(data), "ShowBootCollectionAnimation");
}

engine::Routine PlayingController::ShowBootCollectionAnimation(engine::Json data) {
    // Balances can still be waiting if the last result's prize chips could not be made. They are
    // applied before the new boot chips fly.
    UpdateChipsAfterAnimDone();
    const std::string boot = engine::fieldText(data, "bv", VentrosConfig::TrimChars()).value_or("");
    engine::SceneObject* pot = engine().graph().findAny(kPot);
    // A fault is caught inside the routine, so it ends the collection with a log line. Chips
    // already sent from earlier seats go on flying.
    try {
        if (!pot) throw std::runtime_error("the table has no \"ChipsCutBg\"");
        for (const auto& h : playerList) {
            RummyPlayer* seat = h.get();
            if (!seat || seat->_SeatStatus != SeatStatus::Allowed) continue;
            engine::SceneObject* chips = MakeChipsCut(seat->object(), boot);
            if (!chips) throw std::runtime_error("no boot chips could be made");
            placeAtCentre(*chips);
            // The chips stay children of their seat even after reaching the pot;
            // CheckAndDestroyBootValueObject removes them there by this name.
            chips->setName(kBootName);
            engine::Tweens::move(*chips, pot->transform().position(), kBootFlightSeconds)
                .setEase(engine::Ease::Linear);
        }
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("the boot collection stopped: ") + e.what());
    }
    // The routine ends after 0.1 s while the flight takes 1.5 s, so its end does not mean that the
    // chips have arrived.
    co_await engine::WaitSeconds(0.1);
}

// ---- The winners ----

engine::Routine PlayingController::ShowWinnerAnim(std::vector<std::string> winners) {
    co_await engine::WaitSeconds(0.5);
    // The routine runs on the result screen, so the table can disappear during the wait. It is
    // looked up again here, and members are reached through `self` only.
    PlayingController* self = Inst.get();
    if (!self) co_return;
    const int own = RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_MyData.seatIndex : -1;
    SoundManager* sound = SoundManager::Inst.get();
    for (const auto& h : self->playerList) {
        RummyPlayer* seat = h.get();
        if (!seat) continue;
        for (const std::string& w : winners) {
            if (!isWinner(*seat, w)) continue;
            engine::SceneObject* glow = FindInChildren(seat->object(), "WinningGlow");
            scaleTo(glow, 1);
            if (auto* animator = glow ? glow->getComponent<engine::Animator>() : nullptr)
                animator->play("WinningGlow");
            // The clip is chosen per winning seat. With own seat 2 and winners "2" and "4", seat 2
            // plays WinnerClip and seat 4 plays LoseClip.
            if (sound)
                sound->SoundSource(seat->_PlayerData.seatIndex == own ? sound->WinnerClip : sound->LoseClip);
        }
    }
}

engine::Routine PlayingController::ShowChipsCutAnim(engine::Json /*userData*/,
                                                    std::vector<std::string> winners, std::string prize) {
    co_await engine::WaitSeconds(0.1);
    // Starting the next routine on the table makes it one of the table's own coroutines, so the
    // rebuild after a rejoin can stop it with the others.
    if (PlayingController* self = Inst.get())
        self->startCoroutine(self->ShowWinningChipsOnUserProfile(std::move(winners), std::move(prize)),
                             "ShowWinningChipsOnUserProfile");
}

engine::Routine PlayingController::ShowWinningChipsOnUserProfile(std::vector<std::string> winners,
                                                                 std::string prize) {
    // DestroyTotalChips finds the prize by name, so leftovers of an earlier result go before
    // another object of that name is made.
    for (const auto& o : tempChipsList) {
        if (o) engine().destroy(o.get());
    }
    tempChipsList.clear();
    DestroyPrizeChips();
    engine::SceneObject* pot = engine().graph().findAny(kPot);
    engine::SceneObject* chips = pot ? MakeChipsCut(*pot, prize) : nullptr;
    if (!chips) {
        engine::Log::warning("the prize chips could not be made; the held balances wait for the next boot");
        co_return;
    }
    placeAtCentre(*chips);
    chips->setName(kPrizeName);
    bool matched = false;
    for (const auto& h : playerList) {
        RummyPlayer* seat = h.get();
        if (!seat) continue;
        for (const std::string& w : winners) {
            if (!isWinner(*seat, w)) continue;
            matched = true;
            // All winners share one chips object and there is no wait between the moves. With
            // winners at ring positions 1 and 3 it ends on position 3, whatever the order of
            // `winners`. Only its position changes: it remains a child of the pot, where
            // DestroyPrizeChips looks for it.
            chips->transform().setPosition(seat->transform().position());
            startCoroutine(DestroyTotalChips(h), "DestroyTotalChips");
        }
    }
    if (!matched) {
        // No winner sits at this table: the chips stay on the pot for as long, then go with the balances.
        engine::Log::warning("no seat matches the result's winners: the prize chips stay on the pot");
        startCoroutine(DestroyTotalChips(nullptr), "DestroyTotalChips");
    }
    co_await engine::WaitNextFrame();
}

// Several winners start several of these routines. The first to wake applies the balances and
// removes the chips; the others then do nothing unless something new has arrived.
engine::Routine PlayingController::DestroyTotalChips(engine::Handle<RummyPlayer> /*seat*/) {
    co_await engine::WaitSeconds(kPrizeShownSeconds);
    UpdateChipsAfterAnimDone();
    if (engine::SceneObject* chips = engine().graph().findAny(kPrizeName)) engine().destroy(chips);
}

// ---- Balances and glow ----

void PlayingController::UpdateChipsAfterAnimDone() {
    // The list is swapped for an empty one before the loop, so each message is applied at most
    // once. A later message for the same player overwrites the earlier text.
    const engine::Json held = std::exchange(UTCList, engine::Json::array());
    for (const engine::Json& message : held) UpdatePlyingUserCash(message);
}

void PlayingController::UpdatePlyingUserCash(const engine::Json& data) {
    MessageFields f(data);
    const auto uid = f.text("uid");
    const auto si = f.int32("si");
    const auto cash = f.number("totalCash");
    const auto chips = f.number("chips");
    // All four fields must read although only one amount is shown: a practice message without a
    // readable "totalCash" is skipped as well.
    if (!uid || !si || !cash || !chips) {
        engine::Log::warning("a held \"UTC\" is skipped: " + f.problem());
        return;
    }
    const GameMode mode = HandOver::MatchMode();
    if (mode != GameMode::Practice && mode != GameMode::Cash) return;
    const std::string text = engine::formatRoundTrip(mode == GameMode::Practice ? *chips : *cash);
    for (const auto& h : playerList) {
        RummyPlayer* seat = h.get();
        if (seat && seat->_PlayerData.userId == *uid && seat->Txt_UserChips)
            seat->Txt_UserChips->setText(text);
    }
}

void PlayingController::DestroyPrizeChips() {
    engine::SceneObject* pot = engine().graph().findAny(kPot);
    if (!pot) return;
    for (engine::SceneObject* c : pot->children()) {
        if (c->name() == kPrizeName) engine().destroy(c);
    }
}

void PlayingController::StopWinnigGlow() {
    // Goes over every seat, because which seats won is not kept after ShowWinnerAnim ends.
    for (const auto& h : playerList) {
        RummyPlayer* seat = h.get();
        engine::SceneObject* glow = seat ? FindInChildren(seat->object(), "WinningGlow") : nullptr;
        if (!glow) continue;
        if (auto* animator = glow->getComponent<engine::Animator>()) animator->play("Default");
        scaleTo(glow, 0);
    }
}
