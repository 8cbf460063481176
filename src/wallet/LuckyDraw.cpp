/*
 * Turns a server answer into the state of a pop-up and keeps its effects running. Read checks the
 * whole answer before Apply touches the screen, and only then does the effects routine start and
 * open the pop-up. Button clicks are decided by the two flags Apply leaves behind, whether winners
 * are declared and whether the player has entered. Closing stops the routine first and then resets
 * animators, music and shines, so no later step can switch an effect back on.
 */
#include "wallet/LuckyDraw.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "link/SocketEventManager.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/ShineEffects.h"
#include "shell/VentrosConfig.h"
#include "wallet/WalletView.h"

namespace {

// SetView accepts only these names and shows one of them at a time, so a new view has to be added
// here.
constexpr const char* kViews[] = {"Bg_LuckyDraw_Main", "Bg_LuckyDraw_ViewDetails", "Bg_LuckyDraw_Result"};
// Closing switches off each of these; an object given a shine in the loop belongs in this list
// too.
constexpr const char* kShines[] = {"Btn_ViewDetails_LuckyDraw", "Btn_Participate", "PopUpBg_LuckyDraw",
                                   "Img_ChanceToWin"};

// A missing key and an unreadable value both give no result but different texts in `problem`,
// which is left untouched on success.
std::optional<bool> flag(const engine::Json& data, const char* key, std::string& problem) {
    const engine::Json* v = engine::getField(data, key);
    if (!v) {
        problem = std::string("no \"") + key + "\"";
        return std::nullopt;
    }
    const auto b = engine::readBool(*v, VentrosConfig::TrimChars());
    if (!b) problem = std::string("\"") + key + "\" is not true or false";
    return b;
}

}  // namespace

// Which fields are required depends on those before them. "participate" is read only when
// "showParticipate" is false, and "winner" only when "winnerDeclare" is true. Fields not needed
// keep their false or empty defaults, and their absence is no error.
std::optional<LuckyDraw::Answer> LuckyDraw::Read(const engine::Json& data, std::string& problem) {
    Answer a;
    const auto show = flag(data, "showParticipate", problem);
    if (!show) return std::nullopt;
    a.showParticipate = *show;
    const auto declared = flag(data, "winnerDeclare", problem);
    if (!declared) return std::nullopt;
    a.winnerDeclare = *declared;
    if (!a.showParticipate) {
        const auto entered = flag(data, "participate", problem);
        if (!entered) return std::nullopt;
        a.participate = *entered;
    }
    if (!a.winnerDeclare) return a;
    const engine::Json* winners = engine::getField(data, "winner");
    if (!winners) {
        problem = "winners declared without \"winner\"";
        return std::nullopt;
    }
    // A "winner" that is present but not an array is accepted as an empty list, unlike a missing
    // one, which rejects the answer.
    if (!winners->is_array()) return a;  // fills no rows
    const std::string chars = VentrosConfig::TrimChars();
    for (std::size_t i = 0; i < winners->size(); ++i) {
        const engine::Json& w = (*winners)[i];
        const auto name = engine::fieldText(w, "un", chars);
        const auto id = engine::fieldText(w, "uniq_id", chars);
        // One incomplete entry rejects the whole answer, so no partial list is shown. The index in
        // the message counts from 0: the third entry is reported as "winner 2".
        if (!name || !id) {
            problem = "winner " + std::to_string(i) + " without \"un\" or \"uniq_id\"";
            return std::nullopt;
        }
        a.winners.emplace_back(*name, *id);
    }
    return a;
}

// The handle is looked up here because Start, which runs later, uses it to switch the effect off
// until the pop-up opens.
void LuckyDraw::Awake() {
    CFX2_Wandering_Skill = wallet::Child(*this, "CFX2_Wandering_Skill");
}

void LuckyDraw::Start() {
    if (CFX2_Wandering_Skill) CFX2_Wandering_Skill->setActive(false);
}

void LuckyDraw::OnReceiveLuckyDrawData(const engine::Json& data) {
    std::string problem;
    const auto answer = Read(data, problem);
    if (!answer) {
        engine::Log::warning("lucky draw answer dropped: " + problem);
        return;
    }
    // Labels and rows are set before the routine starts, since its first step opens the pop-up and
    // the player would otherwise see the old content.
    Apply(*answer);
    // One loop at a time: a newer answer replaces the running loop.
    EffectsCoroutine.stop();
    EffectsCoroutine = startCoroutine(ManageLuckyDrawScreen(), "ManageLuckyDrawScreen");
}

void LuckyDraw::SetLabel(const std::string& label) {
    engine::SceneObject* button = wallet::Child(*this, "Btn_Participate");
    if (button && button->childCount() > 0) wallet::SetText(button->child(0), label);
}

// The participation state is applied first and a declared result then overrides the button. A
// player who has entered gets "Entry Confirmed" and a disabled button, but with winners declared
// the same button ends as "Show Results" and enabled.
void LuckyDraw::Apply(const Answer& a) {
    _isWinnerDeclared = a.winnerDeclare;
    engine::SceneObject* button = wallet::Child(*this, "Btn_Participate");
    if (a.showParticipate) {
        SetLabel("Participate");
        wallet::SetInteractable(button, true);
        isParticipated = false;
    } else if (a.participate) {
        SetLabel("Entry Confirmed");
        wallet::SetInteractable(button, false);
        isParticipated = true;
    } else {
        SetLabel("Reopen On 1st");
        wallet::SetInteractable(button, false);
    }
    engine::SceneObject* rows = wallet::Child(*this, "Bg_Results_LuckyDraw");
    // Gives null for a row that does not exist or has no child, so neither child lookup goes out
    // of range.
    auto rowText = [rows](std::size_t i) -> engine::SceneObject* {
        engine::SceneObject* row = rows && i < rows->childCount() ? rows->child(i) : nullptr;
        return row && row->childCount() > 0 ? row->child(0) : nullptr;
    };
    if (a.winnerDeclare) {
        SetLabel("Show Results");
        wallet::SetInteractable(button, true);
        wallet::SetText(wallet::Child(*this, "Txt_Result_Title_LuckyDraw"), "Winnners of this month");
        for (std::size_t i = 0; i < a.winners.size(); ++i) {
            // The scene fixes the number of rows. With 3 rows and 5 winners, rows 1 to 3 are
            // filled, then i = 3 logs that winner 4 on is not shown and ends the loop.
            if (!rows || i >= rows->childCount()) {
                engine::Log::warning("lucky draw: more winners than result rows; winner " +
                                     std::to_string(i + 1) + " on is not shown");
                break;
            }
            const auto& [name, id] = a.winners[i];
            // Name and id are escaped so that markup characters in them appear as text. The first
            // winner "abc" with id "u7" reads "1) abc (u7) ".
            wallet::SetText(rowText(i), std::to_string(i + 1) + ") " + engine::RichText::escape(name) + " (" +
                                            engine::RichText::escape(id) + ") ");
            wallet::SetScale(rows->child(i), 1);
        }
        wallet::SetScale(wallet::Child(*this, "Txt_ResultDateInstruction"), 0);
    } else {
        wallet::SetText(wallet::Child(*this, "Txt_Result_Title_LuckyDraw"), "Visit again");
        // The rows outlive an answer, so texts from an earlier result are emptied and the rows
        // hidden.
        for (std::size_t i = 0; rows && i < rows->childCount(); ++i) {
            wallet::SetText(rowText(i), "");
            wallet::SetScale(rows->child(i), 0);
        }
        wallet::SetScale(wallet::Child(*this, "Txt_ResultDateInstruction"), 1);
    }
}

void LuckyDraw::OnReceiveParticipatedData(const engine::Json& /*data*/) {
    SetLabel("Entry Confirmed");
}

void LuckyDraw::OnClickButton(const std::string& btnName) {
    if (btnName == "close") {
        // The same button name serves all views: from the main view it closes the pop-up, from the
        // details or results it goes back to the main view.
        if (wallet::Shown(wallet::Child(*this, "Bg_LuckyDraw_Main"))) {
            CloseLuckyDrawScreen();
        } else {
            SetView("Bg_LuckyDraw_Main");
        }
    } else if (btnName == "participate") {
        // A declared result comes first, so the button opens the results even for a player who has
        // entered. Without one, a request is sent only while isParticipated is false.
        if (_isWinnerDeclared) {
            SetView("Bg_LuckyDraw_Result");
        } else if (!isParticipated) {
            wallet::Send(SocketEventManager::SendEmpty("PARTICIPATE"));
        }
    } else if (btnName == "viewDetails") {
        SetView("Bg_LuckyDraw_ViewDetails");
    }
}

void LuckyDraw::SetView(const std::string& name) {
    bool known = false;
    for (const char* v : kViews) known = known || name == v;
    // Leaves before any scale changes; an unknown name would otherwise match no view and hide all
    // three.
    if (!known) return;
    for (const char* v : kViews) wallet::SetScale(wallet::Child(*this, v), name == v ? 1.0f : 0.0f);
    if (name == "Bg_LuckyDraw_ViewDetails") {
        engine::SceneObject* scroll = wallet::Child(*this, "ScrollView_ViewDetails_LuckyDraw");
        if (auto* view = scroll ? scroll->getComponent<engine::ScrollRect>() : nullptr)
            startCoroutine(GS::SetScrollFromStart_Vertical(engine::Handle<engine::ScrollRect>(view), 0),
                           "SetScrollFromStart_Vertical");
    }
}

void LuckyDraw::OpenLuckyDrawScreen() {
    // Set before anything else here, because ManageLuckyDrawScreen tests it right after this call
    // and would end if it were false.
    isOpen = true;
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->StopDashBoardBgSound();
        audio->StartLuckyDrawSound();
    }
    GS::OpenPanelWithAnim(object());
}

void LuckyDraw::CloseLuckyDrawScreen() {
    isOpen = false;
    // The loop is stopped before the resets below; a step running after them could start an
    // animation or shine on the closed pop-up.
    EffectsCoroutine.stop();
    SetDefaultAnim();
    if (AudioManager* audio = AudioManager::Inst.get()) {
        audio->PlayDashBoardBgSound();
        audio->StopLuckyDrawSound();
    }
    if (CFX2_Wandering_Skill) CFX2_Wandering_Skill->setActive(false);
    for (const char* s : kShines) Shine(s, false);
    // A close during the opening tween wins over it.
    engine::Tweens::cancel(object());
    GS::ClosePanelWithAnim(object());
}

// After the first half second, each round starts with the panel's shine at 0 s, then the moustache
// at 1.5 s, the amount at 4.5 s, its shine at 5.5 s, the hurry-up image at 9.5 s and the buttons
// at 15.5 s. The animators are reset at 17.5 s, and the last half second makes the round 18 s.
engine::Routine LuckyDraw::ManageLuckyDrawScreen() {
    OpenLuckyDrawScreen();
    if (CFX2_Wandering_Skill) CFX2_Wandering_Skill->setActive(true);
    if (!isOpen) co_return;
    co_await engine::WaitSeconds(0.5);
    for (;;) {
        PlayShimerEfectOnFullPopUp();
        co_await engine::WaitSeconds(1.5);
        PlayMustachAnimation();
        co_await engine::WaitSeconds(3);
        PlayWinningAmountAnimation();
        co_await engine::WaitSeconds(1);
        PlayShimerEffectOnWinningAmount();
        co_await engine::WaitSeconds(4);
        PlayHurryUpAnimation();
        co_await engine::WaitSeconds(6);
        PlayShimerEffectOnBtn();
        co_await engine::WaitSeconds(2);
        SetDefaultAnim();
        // Ends the routine after a full round if the flag has been cleared; CloseLuckyDrawScreen
        // also stops it directly, without waiting for this point.
        if (!isOpen) co_return;
        co_await engine::WaitSeconds(0.5);
    }
}

void LuckyDraw::Play(const char* objectName, const char* state) {
    engine::SceneObject* o = wallet::Child(*this, objectName);
    // An object or animator missing from the scene skips this one effect, and the rest of the loop
    // carries on.
    if (auto* a = o ? o->getComponent<engine::Animator>() : nullptr) a->play(state);
}

void LuckyDraw::Shine(const char* objectName, bool on) {
    engine::SceneObject* o = wallet::Child(*this, objectName);
    auto* shine = o ? o->getComponent<Shine_Hendler>() : nullptr;
    if (!shine) return;
    if (on) {
        shine->Shine_Start();
    } else {
        shine->Shine_Stop();
    }
}

void LuckyDraw::PlayShimerEfectOnFullPopUp() {
    Shine("PopUpBg_LuckyDraw", true);
}

void LuckyDraw::PlayMustachAnimation() {
    Play("Mustach", "Mustach_Animator");
}

void LuckyDraw::PlayWinningAmountAnimation() {
    Play("Img_ChanceToWin", "WinAmount_Animator");
}

void LuckyDraw::PlayShimerEffectOnWinningAmount() {
    Shine("Img_ChanceToWin", true);
}

void LuckyDraw::PlayHurryUpAnimation() {
    // Falls back to the resting state when the pop-up is not open, so a late call does not set the
    // image moving.
    Play("Img_HurryUp", isOpen ? "HurryUp_Animator" : "Default");
}

void LuckyDraw::PlayShimerEffectOnBtn() {
    // Passing isOpen makes the same call start the shines while the pop-up is open and stop them
    // otherwise.
    Shine("Btn_ViewDetails_LuckyDraw", isOpen);
    Shine("Btn_Participate", isOpen);
}

void LuckyDraw::SetDefaultAnim() {
    // These are the objects the loop animates through Play; one added there needs its reset here,
    // and its animator needs a "Default" state.
    for (const char* a : {"Img_HurryUp", "Mustach", "Img_ChanceToWin"}) Play(a, "Default");
}
