/*
 * Finds the header seats, slider and panels in Awake, fills the seats in Start, and then turns
 * slider events and button names into calls on the stick, game, settings and practice-hint
 * singletons. Those are looked up at each use and skipped when absent. The slider's three events
 * form one shot: a press marks the stick as pulling, changes move it, and the release hands the
 * value to the game and resets the slider.
 */
#include "pool/PlayingUI.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "pool/GamePlayController.h"
#include "pool/PlayingSetting.h"
#include "pool/PoolView.h"
#include "pool/PracticeGameHandler.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/StickController.h"
#include "pool/UserController.h"
#include "shell/AudioManager.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/HandOver.h"

namespace {

bool PracticeGame() {
    return HandOver::MatchMode() == GameMode::Practice;
}

// Walks from the seat to its first child, "ProfileMask", that one's first child and its image. A
// gap at any step gives null.
engine::Image* PictureOf(engine::SceneObject* seat) {
    engine::SceneObject* first = seat ? seat->child(0) : nullptr;
    engine::SceneObject* mask = first ? first->find("ProfileMask") : nullptr;
    engine::SceneObject* picture = mask ? mask->child(0) : nullptr;
    return picture ? picture->getComponent<engine::Image>() : nullptr;
}

engine::SceneObject* NameOf(engine::SceneObject* seat) {
    engine::SceneObject* first = seat ? seat->child(0) : nullptr;
    engine::SceneObject* bg = first ? first->find("Username_Bg") : nullptr;
    return bg ? bg->child(0) : nullptr;
}

}  // namespace

engine::SceneObject* PlayingUI::Named(const char* name) const {
    return poolview::Need(*this, name, "pool HUD");
}

void PlayingUI::Awake() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::SceneObject* slider = Named("StickSlider");
    stickSlider = engine::Handle<engine::Slider>(slider ? slider->getComponent<engine::Slider>() : nullptr);
    engine::SceneObject* header = Named("Header");
    User = engine::Handle<engine::SceneObject>(header ? header->findChild("User") : nullptr);
    Opponent = engine::Handle<engine::SceneObject>(header ? header->findChild("Opponent") : nullptr);
    if (header && (!User || !Opponent)) engine::Log::warning("pool HUD: \"Header\" lacks a seat");
    Chips_Bg = engine::Handle<engine::SceneObject>(Named("Chips_Bg"));
    CueAdjuster = engine::Handle<engine::SceneObject>(Named("CueAdjuster"));
}

void PlayingUI::Start() {
    SetAndSitUserOnHeader();
}

void PlayingUI::SetAndSitUserOnHeader() {
    // PoolSeats is a hook that may be unset; the header then keeps what it shows.
    if (!HandOver::PoolSeats) return;
    const std::string own = GS::SignedInPlayerId();
    const GlobalClass* g = GlobalClass::Inst.get();
    for (const HandOver::PoolSeat& record : HandOver::PoolSeats()) {
        // An empty record id is never the own seat; without this check it would equal an empty
        // signed-in id. Every other record goes to Opponent, so with several of them the last one
        // stays.
        const bool mine = !record.userId.empty() && record.userId == own;
        engine::SceneObject* seat = (mine ? User : Opponent).get();
        if (!seat) continue;
        poolview::SetText(NameOf(seat), poolview::Literal(record.userName));
        if (auto* u = seat->getComponent<::User>()) u->UserSeatIndex = record.index;
        const auto& picture = g ? (mine ? g->_userProfile : g->_opponentProfile) : nullptr;
        if (engine::Image* image = PictureOf(seat); image && picture) image->setSprite(picture);
    }
}

bool PlayingUI::LayOut(const char* name, bool shown) {
    engine::SceneObject* o = Named(name);
    if (!o) return false;
    poolview::SetScale(o, shown ? 1 : 0);
    return true;
}

void PlayingUI::SetPlayingBasedOnGame() {
    const VentroSelectionType game = HandOver::Selection();
    if (game != VentroSelectionType::EightBallPool && game != VentroSelectionType::NineBallPool) return;
    const bool eight = game == VentroSelectionType::EightBallPool;
    // The chain stops at the first object that is missing: those before it are already laid out,
    // those after it are untouched. For 8-ball, "NineBallToShow" gets scale 0 and
    // "UserPotedBalls_Bg" scale 1.
    if (!LayOut("NineBallToShow", !eight) || !LayOut("UserPotedBalls_Bg", eight) ||
        !LayOut("OponentPotedBalls_Bg", eight) || !LayOut("9BallChipBg", !eight) ||
        !LayOut("chipsIcon_8ball", eight) || !LayOut("chipsValue_8ball", eight)) {
        engine::Log::warning("pool HUD: the layout stops at the missing object");
        return;
    }
    if (eight) {
        // LayOut has just found both names, so Named is used here without a null check.
        for (auto [name, y] : {std::pair{"chipsIcon_8ball", 8.5f}, std::pair{"chipsValue_8ball", -12.5f}})
            if (auto* r = Named(name)->getComponent<engine::RectTransform>())
                r->setAnchoredPosition3D({0, y, 0});
    }
    engine::SceneObject* chips = Chips_Bg.get();
    auto* image = chips ? chips->getComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::warning("pool HUD: \"Chips_Bg\" has no image");
        return;
    }
    engine::Color c = image->color();
    // The object keeps its scale; for 9-ball only its image turns transparent, with alpha 0.
    c.a = eight ? 1.0f : 0.0f;
    image->setColor(c);
    if (auto* r = chips->getComponent<engine::RectTransform>(); r && eight)
        r->setSizeDelta({r->sizeDelta().x, 7.5f});
}

void PlayingUI::SetHeaderForPracticeMode() {
    // The header is taken as this object's first child, not by name, so the child order in the
    // scene matters.
    if (engine::SceneObject* header = object().child(0)) poolview::SetScale(header, 0);
    poolview::SetScale(Named("Btn_Chat"), 0);
}

void PlayingUI::GetValueFromSlider(int num) {
    // Read once, before the release branch sets the slider to 0, so OnStickSliderUp gets the
    // pulled value: let go at 0.6, it receives 0.6.
    const float value = stickSlider ? stickSlider->value() : 0;
    StickController* stick = StickController::Inst.get();
    switch (num) {
        case 0:
            if (GamePlayController::Inst) GamePlayController::Inst->SetBallsToIsTrigger(false);
            if (stick) stick->IsStickPulling = true;
            break;
        case 1:
            if (stick) stick->PullStickBasedOnUserInput(value);
            break;
        case 2:
            if (stick) stick->IsStickPulling = false;
            if (GamePlayController::Inst) GamePlayController::Inst->OnStickSliderUp(value);
            if (stickSlider) stickSlider->setValue(0);
            break;
        default:
            break;
    }
}

void PlayingUI::OnClickBtn(const std::string& btnName) {
    // Unknown names leave before the click sound; "light" plays it and does nothing more.
    if (btnName != "more" && btnName != "light" && btnName != "cueadjuster" && btnName != "cueclose") return;
    if (AudioManager::Inst) AudioManager::Inst->PlayButtonClickSound();
    if (btnName == "more") {
        if (PlayingSetting* s = PlayingSetting::Inst.get()) {
            s->SetBackMenuOnOpen();
            s->OpenPlayingPopUp();
        }
    } else if (btnName == "cueadjuster") {
        if (PracticeGame()) {
            PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
            // A running tap hint is stopped first, even if one of the other hints then keeps the
            // panel closed.
            if (hints && hints->IsTapIndicatorRunning) hints->StopTapIndicator();
            if (hints && (hints->IsCueBallMoveIndicatorRunning || hints->IsDragIndicatorRunning ||
                          hints->IsPullIndicatorRunning))
                return;
        } else if (HandOver::MatchMode() == GameMode::Cash) {
            // In a cash game only a device whose isServer is set gets past here; having no room
            // object counts as not set.
            if (!RadivezIvarevUravere::Inst || !RadivezIvarevUravere::Inst->isServer) return;
        }
        if (poolview::Shown(poolview::Find(*this, "PlayingChat"))) return;
        // Both markers go back to their parents' origin, so the panel opens without the offset
        // they had before.
        for (const char* name : {"CueMarker", "Btn_Marker"})
            if (engine::SceneObject* o = Named(name)) o->transform().setLocalPosition({0, 0, 0});
        OpenCueAdjuster(1);
    } else if (btnName == "cueclose") {
        OpenCueAdjuster(0);
    }
}

void PlayingUI::OpenCueAdjuster(float scale) {
    poolview::SetScale(CueAdjuster.get(), scale);
    PracticeGameHandler* hints = PracticeGameHandler::Inst.get();
    // Happens on the first call in a practice game, whether that call opens or closes the panel,
    // and not again while the flag stays set. The flag is set before CueAdjustIndicate, so a
    // nested call would not start the hint twice.
    if (PracticeGame() && hints && !hints->IsCueAdjusterDone) {
        hints->IsCueAdjusterDone = true;
        hints->CueAdjustIndicate();
    }
}

bool PlayingUI::CueAdjusterOpen() const {
    return poolview::Shown(CueAdjuster.get());
}

void PlayingUI::OnCueBtnPointerEnter() {
    if (GamePlayController::Inst) GamePlayController::Inst->IsPointerOnCueClose = true;
}

void PlayingUI::OnCueBtnPointerExit() {
    if (GamePlayController::Inst) GamePlayController::Inst->IsPointerOnCueClose = false;
}

void PlayingUI::UpdateUserProfile() {
    const GlobalClass* g = GlobalClass::Inst.get();
    if (!g) return;
    engine::Image* image = PictureOf(User.get());
    if (!image) return;
    // The cached sprite wins; without it, the picture named in the user data is loaded into the
    // same image.
    if (g->_userProfile) {
        image->setSprite(g->_userProfile);
    } else if (GS* gs = GS::Inst.get(); gs && !gs->_userData.ProfilePicture.empty()) {
        gs->LoadIMG(gs->_userData.ProfilePicture, true, image);
    }
}
