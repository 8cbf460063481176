/*
 * Runs the dashboard from which a chess or pool match is started. Start settles which game is
 * shown, lays out the matching panels and fills in stakes, user data and pictures. The stake list
 * becomes rows of _PoolTableData, and a click on a level looks its fee up there and writes mode
 * and stake to VentroController, which the rest of the match reads. Chess levels then ask for
 * confirmation in a pop-up, while pool levels go straight to the opponent search. Other buttons
 * open a screen or load a scene.
 */
#include "lobby/MainDashboard.h"

#include "account/UserProfile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Image.h"
#include "lobby/GameLevels.h"
#include "lobby/LobbyView.h"
#include "lobby/Rules.h"
#include "lobby/TutorialHandler.h"
#include "lobby/VentroController.h"
#include "pool/Cues.h"
#include "pool/RadivezIvarevUravere.h"
#include "shell/AudioManager.h"
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/Preloader.h"
#include "wallet/Wallete.h"

using engine::Json;

namespace {

// Ties a button's click name to its scene object and its two pictures. The pressed one is a
// picture name in the loaded bundle, the released one a file name below dashboardFolder(), so the
// two can't be swapped.
struct HeaderButton {
    const char* name;
    const char* object;
    const char* pressed;
    const char* released;
};

// These strings are lookup keys, "addchips_unpresed" included: correcting a spelling here changes
// which picture is searched for.
constexpr HeaderButton kHeaderButtons[] = {
    {"back", "Btn_Back_EightballPool", "back_pressed", "back_unpressed"},
    {"addchips", "Btn_AddChips", "addchips_pressed", "addchips_unpresed"},
    {"practice", "Btn_Practice", "practice_pressed", "practice_unpressed"},
    {"rules", "Btn_Rules", "rules_pressed", "rules_unpressed"},
    {"cues", "Btn_Cues", "cues_pressed", "cues_unpressed"},
};

// The fallback ends in a slash like a folder should, since callers append the picture name
// directly.
std::string dashboardFolder() {
    return GlobalClass::Inst ? GlobalClass::Inst->MainDashBoardFolderEightBallPool
                             : std::string("sprites/dashboard_eightballpool/");
}

}  // namespace

void MainDashboard::Awake() {
    engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void MainDashboard::OnEnable() {
    // Paired with the removal in OnDisable. Without it the event would keep calling a dashboard
    // that is disabled or already gone.
    GS::OnupdateChips.add(this, &MainDashboard::UpdateChips);
}

void MainDashboard::OnDisable() {
    GS::OnupdateChips.remove(this, &MainDashboard::UpdateChips);
}

// The game type has to be settled before the layout and footer calls, because both read it from
// the controller. A selection of None, for instance, becomes Chess here, whereas the layout on its
// own would return without touching the panels.
void MainDashboard::Start() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    lobby::PlayDashboardMusic();
    // The game selection's pool choice stands ("8ballpool" lays out pool); anything else opens on chess.
    if (VentroController* v = VentroController::Inst.get()) {
        const VentroSelectionType game = v->_ventroSelectionType;
        if (game != VentroSelectionType::EightBallPool && game != VentroSelectionType::NineBallPool)
            v->_ventroSelectionType = VentroSelectionType::Chess;
    }
    SetDashBoardBasedOnGameType();
    SetBootValueBasedOnLevel();
    SetDashboardData();
    SetFooterDiscriptionBasedOnGameType();
    SetUserProfile();
    // Only the fill of the volume picture is set, so that it matches the slider's last value; the
    // volume itself is not changed here.
    engine::SceneObject* volume = lobby::Find(*this, "Filed_AudioForm");
    if (auto* fill = volume ? volume->getComponent<engine::Image>() : nullptr)
        fill->setFillAmount(lobby::AudioFormValue());
}

// The chips amount is ignored and the user's label shows cash, as it does in SetDashboardData.
// Both methods write the same three labels, so a change of format belongs in both.
void MainDashboard::UpdateChips(double /*chips*/, double cash) {
    lobby::SetText(*this, "Txt_UserChips", lobby::NumberText(cash));
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(cash));
    // The withdrawal label shows what can be withdrawn: the winnings, never the whole balance.
    const double winnings = GS::Inst ? GS::Inst->_userData.WinningCash : 0.0;
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal", "₹ " + lobby::NumberText(winnings));
}

void MainDashboard::SetDashBoardBasedOnGameType() {
    const VentroSelectionType game =
        VentroController::Inst ? VentroController::Inst->_ventroSelectionType : VentroSelectionType::None;
    // Used directly as a scale: 1 shows the pool panels and 1 - 1 = 0 hides the chess ones, and
    // for chess it is the other way round. Any other game returns early and leaves the panels as
    // they are.
    float pool = 0;
    if (game == VentroSelectionType::EightBallPool || game == VentroSelectionType::NineBallPool) {
        pool = 1;
    } else if (game != VentroSelectionType::Chess) {
        return;
    }
    lobby::SetScale(*this, "CenterContent_Pool", pool);
    lobby::SetScale(*this, "CenterContent_Chess", 1 - pool);
    lobby::SetScale(*this, "HeaderButtons", pool);
    lobby::SetScale(*this, "HeaderButtons_Chess", 1 - pool);
}

void MainDashboard::SetBootValueBasedOnLevel() {
    if (!VentroController::Inst) return;
    const Json& list = VentroController::Inst->bootValueList;
    // A list that hasn't been filled with an array yet leaves the cards and _PoolTableData
    // untouched.
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        const auto type = engine::fieldText(entry, "leveltype");
        const auto prize = engine::fieldDouble(entry, "prize");
        const auto fee = engine::fieldDouble(entry, "fee");
        // Tests whether the fields could be read, not their values, so a fee of 0 is a valid
        // entry. One bad entry is logged and skipped without losing the rest.
        if (!type || !prize || !fee) {
            engine::Log::warning("stake entry without a level type, prize or fee: skipped");
            continue;
        }
        SetLevel(*type, *prize, *fee);
    }
}

// Level types that the level table doesn't know are ignored.
void MainDashboard::SetLevel(const std::string& levelType, double prize, double fee) {
    const GameLevel* level = GameLevelOfType(levelType);
    if (!level) return;
    // The row is kept under the level's stored name and not the server's text, because the click
    // handlers search by that name. It is added even if the card is missing from the scene, in
    // which case only the labels are skipped.
    _PoolTableData.push_back({level->stored, prize, fee});
    engine::SceneObject* card = lobby::Find(*this, level->card);
    lobby::SetText(lobby::Below(card, "PrizeDetails/Txt_Prize"), lobby::NumberText(prize));
    lobby::SetText(lobby::Below(card, "PrizeDetails/Txt_EntryFees"), lobby::NumberText(fee));
}

void MainDashboard::SetDashboardData() {
    if (!GS::Inst) return;
    const UserData& u = GS::Inst->_userData;
    // The name is user text shown in rich text; escaped, any tags in it appear as typed instead of
    // changing the label's style.
    lobby::SetText(*this, "UserName", lobby::Literal(u.Name));
    lobby::SetText(*this, "Txt_UserChips", lobby::NumberText(u.Cash));
    // A picture value of "07" leads to "sprites/Avtar/7", and one that isn't a plain number leads
    // to avatar 0.
    const auto avatar = lobby::AvatarNumber(u.ProfilePicture);
    lobby::SetSprite(lobby::Find(*this, "UserProfile_Hdr"),
                     lobby::AvatarPath(avatar.value_or(lobby::kDefaultAvatar)));
    lobby::SetText(*this, "Txt_AvailableCashVal", "₹ " + lobby::NumberText(u.Cash));
    lobby::SetText(*this, "Txt_AvailableCashVal_Withdrawal", "₹ " + lobby::NumberText(u.WinningCash));
}

void MainDashboard::SetFooterDiscriptionBasedOnGameType() {
    const VentroSelectionType game =
        VentroController::Inst ? VentroController::Inst->_ventroSelectionType : VentroSelectionType::None;
    // Stays null when no game is selected, and the footer then keeps its current picture.
    const char* picture = game == VentroSelectionType::EightBallPool  ? "eightballpoolfooterdiscription"
                          : game == VentroSelectionType::NineBallPool ? "nineballpoolfooterdiscription"
                          : game == VentroSelectionType::Chess        ? "chessfooterinstruction"
                                                                      : nullptr;
    if (picture) lobby::SetSprite(lobby::Find(*this, "gameDescription"), dashboardFolder() + picture);
}

void MainDashboard::SetUserProfile() {
    // Does nothing until a profile picture has been loaded, so the scene's own picture remains
    // until then.
    if (!GlobalClass::Inst || !GlobalClass::Inst->_userProfile) return;
    engine::SceneObject* o = lobby::Find(*this, "UserProfile");
    if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
        image->setSprite(GlobalClass::Inst->_userProfile);
}

// Puts the fee of the matching row on the controller as the stake. The loop doesn't stop at the
// first match, so with two rows for one level, of fees 10 and 20, the stake ends as 20. When
// nothing matches, the previous stake is left in place, which is why callers check the result
// before going on. The result tells whether a row was found, even if there was no controller to
// write to.
bool MainDashboard::SetCurrentBootValueOnUserSelection(const std::string& tableType) {
    bool found = false;
    for (const PoolTableData& card : _PoolTableData) {
        if (card.PoolTableType != tableType) continue;
        if (VentroController::Inst) VentroController::Inst->CurrentPlaingBootValue = card.Fee;
        found = true;
    }
    return found;
}

// Locks the direct children of the chess mode panel; children without a Button are passed over.
void MainDashboard::DisableAllChessBtns() {
    engine::SceneObject* parent = lobby::Find(*this, "GameMode_Chess");
    if (!parent) return;
    for (engine::SceneObject* button : parent->children()) lobby::SetInteractable(button, false);
}

void MainDashboard::EnableAllChessBtns() {
    engine::SceneObject* parent = lobby::Find(*this, "GameMode_Chess");
    if (!parent) return;
    for (engine::SceneObject* button : parent->children()) lobby::SetInteractable(button, true);
}

// Prepares a chess match and asks for confirmation; nothing is sent from here. Free play has no
// level button of its own, so it borrows the "rabit" level for its stake lookup and runs in
// Practice mode, while the other levels run as Cash. It is also the one case that goes on without
// a stake row.
void MainDashboard::ConfirmChessLevel(const std::string& btnName) {
    VentroController* v = VentroController::Inst.get();
    const bool freePlay = btnName == "freeplaychess";
    const GameLevel* level = freePlay ? GameLevelOfType("rabit") : GameLevelOfButton(btnName);
    if (v) v->_gameMode = freePlay ? GameMode::Practice : GameMode::Cash;
    AudioManager::ClickSound();
    // A level without a card of the stake list has no stake: an earlier level's must never be sent.
    if (!SetCurrentBootValueOnUserSelection(level->stored) && !freePlay) {
        // Returns before the buttons are locked, so another level can be picked at once.
        ErrorPopUp::ShowOneButtonPopUp("Alert",
                                       "This level is not available right now. Please try again later.", "");
        return;
    }
    if (freePlay) {
        ErrorPopUp::ShowTwoButtonPopUp("Alert", "Confirm entry to play <Color=orange> Free Play</Color>?",
                                       "ConfirmFreePlay");
    } else {
        // The first piece is made a std::string because two character pointers can't be joined
        // with +. popUpType goes with the pop-up so that the confirmation matches the chosen
        // level.
        ErrorPopUp::ShowTwoButtonPopUp(
            "Welcome", std::string("Confirm entry to play <Color=cyan> ") + level->word + "</Color>?",
            level->popUpType);
    }
    // Locks the buttons while the pop-up opens, so that a quick second tap can't start another
    // confirmation. The timed call below unlocks them after kChessButtonLockSeconds whatever the
    // user answers.
    DisableAllChessBtns();
    reinvoke("EnableAllChessBtns", kChessButtonLockSeconds, &MainDashboard::EnableAllChessBtns);
}

// Sets mode, stake and table level on the controller, then starts the search without a
// confirmation pop-up.
void MainDashboard::StartPoolSearch(const std::string& btnName) {
    VentroController* v = VentroController::Inst.get();
    if (btnName == "freeplaypool") {
        if (v) {
            v->_gameMode = GameMode::Practice;
            // Free play looks up no stake row, so the stake is zeroed by hand; otherwise the fee
            // of an earlier cash level would remain.
            v->CurrentPlaingBootValue = 0;
            v->PoolTableType = "Bronze";
        }
        AudioManager::ClickSound();
    } else {
        const GameLevel* level = GameLevelOfButton(btnName);
        if (v) v->_gameMode = GameMode::Cash;
        AudioManager::ClickSound();
        // Without a stake row the method ends here, before the table level is changed or a search
        // begins.
        if (!SetCurrentBootValueOnUserSelection(level->stored)) {
            ErrorPopUp::ShowOneButtonPopUp(
                "Alert", "This level is not available right now. Please try again later.", "");
            return;
        }
        if (v) v->PoolTableType = level->poolType;
        // Ruby is the one level for which the dashboard music is stopped here.
        if (btnName == "ruby") lobby::StopDashboardMusic();
    }
    // Comes last because mode, stake and table level must already be on the controller when the
    // search begins.
    if (RadivezIvarevUravere::Inst) RadivezIvarevUravere::Inst->StartRandomGame();
}

// Sorts a click by what its level carries: popUpType marks a chess level and poolType a pool
// level, with chess tested first. The two free play buttons are matched by name. Whatever is left
// must be one of the plain buttons below.
void MainDashboard::OnClickButton(const std::string& btnName) {
    const GameLevel* level = GameLevelOfButton(btnName);
    if (btnName == "freeplaychess" || (level && level->popUpType)) return ConfirmChessLevel(btnName);
    if (btnName == "freeplaypool" || (level && level->poolType)) return StartPoolSearch(btnName);
    // Acts as a filter ahead of the click sound: an unknown name returns silently. A new branch
    // further down also needs its name here, or it is never reached.
    static const char* const kOthers[] = {
        "back",     "profile",  "addcash", "cues", "rules", "tutorial_movement", "tutorial_gameplay",
        "practice", "addchips", "friend"};
    bool known = false;
    for (const char* other : kOthers) known = known || btnName == other;
    if (!known) return;
    AudioManager::ClickSound();
    if (btnName == "back") {
        engine().loadScene(std::string(GlobalClass::GameSelection));
    } else if (btnName == "practice") {
        // The mode is set before the scene change, so the pool scene starts with Practice already
        // on the controller.
        if (VentroController::Inst) VentroController::Inst->_gameMode = GameMode::Practice;
        if (Preloader::Inst) {
            Preloader::Inst->SetPreLoaderText("Loading..");
            Preloader::Inst->StartPreLoader();
        }
        engine().loadScene("Pool");
    } else if (btnName == "profile") {
        if (UserProfile::Inst) UserProfile::Inst->OpenProfileScreen();
    } else if (btnName == "addcash") {
        if (Wallete::Inst) Wallete::Inst->OpenWalleteScreen();
    } else if (btnName == "cues") {
        if (Cues::Inst) Cues::Inst->OpenCueScreen();
    } else if (btnName == "rules") {
        if (Rules::Inst) Rules::Inst->OpenRulesScreen();
    } else if (btnName == "tutorial_movement") {
        if (TutorialHandler::Inst) TutorialHandler::Inst->OpenMovementTutorial();
    } else if (btnName == "tutorial_gameplay") {
        if (TutorialHandler::Inst) TutorialHandler::Inst->OpenGamePlayTutorial();
    }
}

// Shows the pressed picture from the bundle. Names without a row in kHeaderButtons match nothing
// and are ignored.
void MainDashboard::OnPointerEnterOnButtton(const std::string& btnName) {
    for (const HeaderButton& b : kHeaderButtons) {
        if (btnName == b.name) lobby::SetBundleSprite(lobby::Find(*this, b.object), b.pressed);
    }
}

void MainDashboard::OnPointerExitOnButton(const std::string& btnName) {
    for (const HeaderButton& b : kHeaderButtons) {
        // Restores the released picture by resource path; with the fallback folder, "back" gives
        // "sprites/dashboard_eightballpool/back_unpressed".
        if (btnName == b.name) lobby::SetSprite(lobby::Find(*this, b.object), dashboardFolder() + b.released);
    }
}
