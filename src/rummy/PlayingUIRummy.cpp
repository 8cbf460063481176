/*
 * Turns button presses into server requests and table events into shown or hidden UI. Awake looks
 * up the scene objects once and the other methods work on those handles, mostly passing over a
 * missing one. Presses mainly go through OnClickBtns, which picks the action by name; discard and
 * finish first store the chosen card in CardManager, because the request is built from there
 * later. The controller's _GameState decides which actions are allowed, and sending a discard
 * moves it on. The Show methods pair a scale with a move between two parents, and that sets the
 * order of the buttons.
 */
#include "rummy/PlayingUIRummy.h"

#include "engine/ui/AssetLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "link/SocketEventManager.h"
#include "link/SocketHandler.h"
#include "rummy/CardManager.h"
#include "rummy/HandHooks.h"
#include "rummy/MeldRules.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/RummyPlayingManager.h"
#include "shell/GS.h"
#include "shell/Preloader.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"

namespace {

// Accepts null, so callers can pass a handle's get() without testing it first.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

// Visibility is read from the x scale alone, which is enough because scaleTo sets the three axes
// alike. A missing object counts as hidden.
bool shown(const engine::SceneObject* o) {
    return o && o->transform().localScale().x > 0;
}

// Gives null at the first gap: no object, no first child, or a first child without a Text.
engine::Text* firstChildText(engine::SceneObject* o) {
    engine::SceneObject* c = o ? o->child(0) : nullptr;
    return c ? c->getComponent<engine::Text>() : nullptr;
}

// Without a RummyPlayingManager this is false, so the table then behaves as in a normal game.
bool tutorial() {
    return RummyPlayingManager::Inst && RummyPlayingManager::Inst->_GameModeType == GameModeType::Tutorial;
}

void openConfirmation(const char* kind, const char* header, const char* text) {
    if (PlayingPopUp::Inst) PlayingPopUp::Inst->SetAndOpenConfirmationPopUp(kind, header, text);
}

/// The one selected card's text, or none.
std::optional<std::string> singleSelectedCard() {
    // Both singletons are checked here, so a caller that gets a name back may use
    // CardManager::Inst without testing it again.
    if (tutorial() || !CardManager::Inst || !PlayingController::Inst) return std::nullopt;
    if (PlayingController::Inst->_GameState != GameState::CardDiscard) return std::nullopt;
    const auto& selected = CardManager::Inst->SelectedCard;
    // Two selected cards give none, just like zero: the choice must be unambiguous. The second
    // test covers a single entry whose card is gone.
    if (selected.size() != 1 || !selected.front()) return std::nullopt;
    return selected.front()->name;
}

}  // namespace

void PlayingUIRummy::Awake() {
    const engine::SceneObject& root = object();
    // The search stays below this component's own object. A name that isn't found leaves an empty
    // handle, which is why later code tests before use.
    auto find = [&root](const char* name) {
        return engine::Handle<engine::SceneObject>(FindInChildren(root, name));
    };
    GroupBtn = find("GroupBtn");
    DiscardBtn = find("DiscardBtn");
    FinishBtn = find("FinishBtn");
    DropBtn = find("DropBtn");
    ShortBtn = find("ShortBtn");
    DiscardedCardBtn = find("DiscardedCardButton");
    DiscardedCardBg = find("DiscardedCard");
    DiscardedCardParent = find("DiscardedCardParent");
    BtnHandler = find("BtnHandler");
    btnMainParent = find("UserFooter");
    DeclareLable = find("DeclareLableBg");
    StartTimerText = FindComponentInChildren<engine::Text>(root, "StartTimerText");
    CardDisableBg = find("CardDisableBg");
    DropViewBg = find("DropViewBg");
    GameTypeHeader = find("GameTypeHeader");
    RummyTypeTxt = find("RummyTypeTxt");
    HeaderDevider = find("HeaderDevider");
    Cup = find("Cup");
    TotalWinningUiForPull = find("TotalWinningUiForPull");
    TableIdTxt = find("TableIdTxt");
    TableIdDevider = find("TableIdDevider");
    BetChips = find("BetChips");
    iconBg = find("iconBg");
    DealdDevider = find("DealdDevider");
    dealPrizeScreenBtn = find("DealPrizeScreenBtn");
    raiseD_1 = find("RaiseD_1");
    currentPointTxtObject = find("CurrentPointTxt");
    currentPtBgObject = find("CurrentPtBg");
    currentPtValueObject = find("CurrentPtValue");
    nextPtBgObject = find("NextPtBg");
    raiseD_2 = find("RaiseD_2");
    nextPointTxtObject = find("NextPointTxt");
    nextPtValueObject = find("NextPtValue");
    raiseD_3 = find("RaiseD_3");
    maxPointTxtObject = find("MaxPointTxt");
    maxPtBgObject = find("MaxPtBg");
    maxPtValueObject = find("MaxPtValue");
    YourScore = find("YourScore");
    AlertMsgBg = find("AlertMsgBg");
    // These header pieces start hidden; a missing one is skipped by scaleTo.
    for (engine::SceneObject* o :
         {DealdDevider.get(), dealPrizeScreenBtn.get(), raiseD_1.get(), currentPointTxtObject.get(),
          currentPtBgObject.get(), currentPtValueObject.get(), nextPtBgObject.get(), raiseD_2.get(),
          nextPointTxtObject.get(), nextPtValueObject.get(), raiseD_3.get(), maxPointTxtObject.get(),
          maxPtBgObject.get(), maxPtValueObject.get()})
        scaleTo(o, 0);
    // Must be taken before the tab is ever moved: toggleDiscardedCards compares against this
    // position to tell open from closed, and closing puts the tab back on it.
    if (DiscardedCardBtn) DiscardBtnStartPos = DiscardedCardBtn->transform().localPosition();
}

void PlayingUIRummy::Start() {
    if (Preloader::Inst) Preloader::Inst->stopPreLoader();
    UpdatePlayingChipsHeader();
    if (const RummyPlayingManager* m = RummyPlayingManager::Inst.get())
        SetTableBetValue(m->_TableData.BootValue, m->_TableData.TableName);
    engine::SceneObject* sound = FindInChildren(object(), "Btn_Sound");
    auto* image = sound ? sound->getComponent<engine::Image>() : nullptr;
    if (image && RummyPlayingManager::Inst) {
        // A missing SoundManager counts as sound on. The sprite chosen here matters beyond its
        // looks, since OnClickSoundBtn reads the current state from its name.
        const bool on = !SoundManager::Inst || SoundManager::Inst->SoundOnOffCheck != 0;
        const std::string path = RummyPlayingManager::Inst->DASHBOARDPNGFOLDER + (on ? "Vol_On" : "Vol_off");
        image->setSprite(engine::AssetLookup::spriteFor(*sound, path, "the sound button"));
    }
}

void PlayingUIRummy::Update() {
    // Two or more touches give 0, the same as none.
    touchId = engine::Input::current().touchCount() == 1 ? 1 : 0;
}

// --- Buttons ---

void PlayingUIRummy::OnClickBtns(const std::string& btnName) {
    // A press is read in this frame's pointer phase, before Update: count this frame's touches now.
    touchId = engine::Input::current().touchCount() == 1 ? 1 : 0;
    // Also stops calls made from code, such as the finish dialog's "yes", unless exactly one touch
    // is down.
    if (touchId == 0) return;
    if (SoundManager* sound = SoundManager::Inst.get()) sound->SoundSource(sound->BtnSoundClip);
    // An empty name still makes the click sound but does nothing else.
    if (btnName.empty()) return;
    PlayingController* table = PlayingController::Inst.get();
    if (btnName == "Group") {
        if (!tutorial()) HandHooks::Call(HandHooks::Group);
    } else if (btnName == "Sort") {
        if (!tutorial()) HandHooks::Call(HandHooks::Sort);
        // After sorting, the buttons that act on a selected card go away along with Sort itself.
        // This happens in the tutorial too, where only the hook is held back.
        ShowShortBtn(0);
        ShowDiscardBtn(0);
        ShowFinishBtn(0);
    } else if (btnName == "Drop") {
        openConfirmation("drop", "Drop Game", "Are you sure,you want to drop the game.");
    } else if (btnName == "Discard") {
        SendDiscard();
    } else if (btnName == "Finish") {
        // The card was stored by StartFinish before the dialog opened. Without a CardManager the
        // request carries an empty name.
        SocketHandler::Send(
            SocketEventManager::FNS(CardManager::Inst ? CardManager::Inst->FinishcardName : ""));
    } else if (btnName == "Declare") {
        // Only a player who is declaring declares, and only once.
        if (tutorial() || !table || table->_UserStatus == UserStatus::Declare ||
            table->_GameState != GameState::Finish)
            return;
        // The list is built from the groups as they stand at this press. The status set afterwards
        // makes a second press fail the test above.
        SocketHandler::Send(SetDeclareList());
        table->_UserStatus = UserStatus::Declare;
    } else if (btnName == "InvitePrivateTable") {
        ShareInviteCode();
    } else if (btnName == "backMenu") {
        openConfirmation("exit", "Exit Game", "Are you sure want to exit game?");
    } else if (btnName == "DiscardedCard") {
        toggleDiscardedCards();
    }
}

void PlayingUIRummy::OnClickDiscardBtn() {
    const auto card = singleSelectedCard();
    if (!card) return;
    // SendDiscard takes the card from DiscardName, so it has to be stored before the press is
    // passed on.
    CardManager::Inst->DiscardName = *card;
    OnClickBtns("Discard");
}

// Doesn't go through OnClickBtns with "Finish", because that sends the request at once; here the
// player is asked first, and the dialog's "yes" takes that path.
void PlayingUIRummy::OnClickFinishBtn() {
    const auto card = singleSelectedCard();
    if (card) StartFinish(*card);
}

bool PlayingUIRummy::SendDiscard() {
    PlayingController* table = PlayingController::Inst.get();
    CardManager* hand = CardManager::Inst.get();
    if (!table || !hand || table->_GameState != GameState::CardDiscard) return false;
    // Only a hand of fourteen has a card to give away.
    if (hand->ReturnCardCount() != 14) return false;
    // Leaving CardDiscard before sending is what blocks a repeat: a second call fails the phase
    // test above, so one turn can't send two discards from here.
    table->_GameState = GameState::TurnPass;
    SocketHandler::Send(SocketEventManager::DSCRD(hand->DiscardName));
    return true;
}

bool PlayingUIRummy::StartFinish(const std::string& card) {
    PlayingController* table = PlayingController::Inst.get();
    CardManager* hand = CardManager::Inst.get();
    if (tutorial() || !table || !hand || table->_GameState != GameState::CardDiscard) return false;
    // The finish slot is itself looked up as a CardController. If the slot or that component is
    // missing, only FinishSlotBusy decides whether the slot is free.
    const CardController* slot =
        table->finishCard ? table->finishCard->getComponent<CardController>() : nullptr;
    if (hand->ReturnCardCount() != 14 || hand->FinishSlotBusy() || (slot && slot->isFinishFill)) return false;
    // Stored for the later "Finish" press, which reads it when the player confirms. The phase
    // stays CardDiscard here, so after a "no" the player can still discard or try another card.
    hand->FinishcardName = card;
    HandHooks::Call(HandHooks::MoveToFinishSlot);
    openConfirmation("finish", "Finish Game", "Are you sure,you want to finish the game.");
    return true;
}

void PlayingUIRummy::OnClickSoundBtn() {
    engine::SceneObject* button = FindInChildren(object(), "Btn_Sound");
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (!image || !RummyPlayingManager::Inst) return;
    // The icon is the source of truth for the toggle, not SoundOnOffCheck. Any sprite other than
    // "Vol_On" counts as off, so the press then switches the sound on.
    const bool wasOn = image->spriteName() == "Vol_On";
    const std::string path = RummyPlayingManager::Inst->DASHBOARDPNGFOLDER + (wasOn ? "Vol_off" : "Vol_On");
    image->setSprite(engine::AssetLookup::spriteFor(*button, path, "the sound button"));
    if (SoundManager* sound = SoundManager::Inst.get()) {
        sound->SoundOnOffCheck = wasOn ? 0 : 1;
        // Switching the sound off silences the table music; it never starts it.
        if (wasOn) sound->StopBgSound();
    }
}

void PlayingUIRummy::ShareInviteCode() {
    const std::string code =
        RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_TableData.PrivateTableInviteCode : "";
    // Without a manager the text is still shared, ending after the fixed sentence with no code.
    GS::Share("This is your premium invitation code to join and play Rummy Games with me. " + code, "");
}

void PlayingUIRummy::toggleDiscardedCards() {
    engine::SceneObject* tab = DiscardedCardBtn.get();
    if (!tab || !RummyPlayingManager::Inst) return;
    const std::string folder = RummyPlayingManager::Inst->PlayingPngFolder;
    auto setTab = [tab, &folder](const char* sprite) {
        if (auto* image = tab->getComponent<engine::Image>())
            image->setSprite(
                engine::AssetLookup::spriteFor(*tab, folder + sprite, "the discarded-cards tab"));
    };
    const UserStatus status =
        PlayingController::Inst ? PlayingController::Inst->_UserStatus : UserStatus::None;
    // No flag records the open panel; the tab's position does. With a start x of 100 and a panel
    // 300 wide, opening puts the tab at 400, and 400 > 100 makes the next press close it.
    const bool open = tab->transform().localPosition().x > DiscardBtnStartPos.x;
    const bool outOfDeal =
        status == UserStatus::Drop || status == UserStatus::Watching || status == UserStatus::StandUp;
    // A player who has dropped, is watching or has stood up can't open the panel: every press
    // takes the closing path, which is harmless when it is already closed.
    if (open || outOfDeal) {
        CloseDiscardedCardView(0);
        setTab("opencard_Right");
        return;
    }
    // Tested after the closing path, so in the tutorial an open panel can still be closed but not
    // opened.
    if (tutorial()) return;
    scaleTo(DiscardedCardBg.get(), 1);
    const auto* panel = DiscardedCardBg ? DiscardedCardBg->getComponent<engine::RectTransform>() : nullptr;
    const float width = panel ? panel->rect().width : 0;
    // Only x moves. It is counted from the stored start and not from the current position, so
    // repeated opening can't push the tab further out.
    tab->transform().setLocalPosition({DiscardBtnStartPos.x + width, tab->transform().localPosition().y,
                                       tab->transform().localPosition().z});
    setTab("opencard_Left");
    // The request goes out on opening only; closing sends nothing.
    SocketHandler::Send(SocketEventManager::DC());
}

// --- Shown and hidden by the table ---

void PlayingUIRummy::attach(engine::SceneObject* button, bool shownNow) {
    // The parent follows visibility: BtnHandler for shown, btnMainParent for hidden. If either
    // object is missing, the button stays where it is. The scale is left to the caller.
    engine::SceneObject* parent = shownNow ? BtnHandler.get() : btnMainParent.get();
    if (button && parent) button->setParent(parent, false);
}

void PlayingUIRummy::showBeforeDrop(engine::SceneObject* button, float scale) {
    if (!button) return;
    if (scale <= 0) {
        attach(button, false);
        scaleTo(button, 0);
        return;
    }
    engine::SceneObject* drop = DropBtn.get();
    // Drop is taken out and attached again after the button, which keeps it behind. With
    // "DiscardBtn DropBtn" showing, adding GroupBtn gives "DiscardBtn GroupBtn DropBtn". A hidden
    // Drop is left alone, since attaching it would put it among the shown ones.
    if (shown(drop)) {
        scaleTo(drop, 0);
        attach(drop, false);
        attach(button, true);
        attach(drop, true);
        scaleTo(drop, 1);
    } else {
        attach(button, true);
    }
    scaleTo(button, scale);
}

void PlayingUIRummy::ShowGroupBtn(float scale) {
    showBeforeDrop(GroupBtn.get(), scale);
}

void PlayingUIRummy::ShowShortBtn(float scale) {
    showBeforeDrop(ShortBtn.get(), scale);
}

void PlayingUIRummy::ShowDropBtn(float scale) {
    attach(DropBtn.get(), scale > 0);
    // A drop question makes no sense once dropping is no longer offered, so it closes with the
    // button. The kind is checked because the same dialog may be asking about "exit" or "finish",
    // which must stay open.
    if (scale <= 0 && PlayingPopUp::Inst && PlayingPopUp::Inst->PopUpName == "drop")
        PlayingPopUp::Inst->ClosePlayingPopUp();
    scaleTo(DropBtn.get(), scale);
}

void PlayingUIRummy::ShowDiscardBtn(float scale) {
    attach(DiscardBtn.get(), scale > 0);
    scaleTo(DiscardBtn.get(), scale);
}

void PlayingUIRummy::ShowFinishBtn(float scale) {
    attach(FinishBtn.get(), scale > 0);
    scaleTo(FinishBtn.get(), scale);
}

void PlayingUIRummy::HideAllBtn() {
    ShowDiscardBtn(0);
    // Has a side effect beyond the button: an open drop question is closed as well.
    ShowDropBtn(0);
    ShowFinishBtn(0);
    ShowGroupBtn(0);
}

void PlayingUIRummy::HideAllBtnForNewRound() {
    ShowDiscardBtn(0);
    ShowDropBtn(0);
    ShowFinishBtn(0);
    ShowShortBtn(0);
    ShowGroupBtn(0);
}

void PlayingUIRummy::ShowDeclareLable(float scale, const std::string& UserName) {
    scaleTo(DeclareLable.get(), scale);
    // The text is written even at scale 0, so hiding with an empty name leaves " finished. Group
    // your cards and declare." behind; DeclareText checks visibility for that reason.
    if (engine::Text* t = firstChildText(DeclareLable.get()))
        t->setText(UserName + " finished. Group your cards and declare.");
}

void PlayingUIRummy::ShowDropView(float scale) {
    // The view and the cover over the cards go together, so one scale drives both.
    scaleTo(DropViewBg.get(), scale);
    scaleTo(CardDisableBg.get(), scale);
}

// Clears what a finished round can leave on screen, including an open drop question through
// HideAllBtnForNewRound. The alert strip, the discarded-cards panel and the score box's visibility
// are left as they are; only the score text returns to "0".
void PlayingUIRummy::ResetUiForNewRound() {
    EnablePlayingBtn(true);
    ShowDropView(0);
    HideAllBtnForNewRound();
    ShowDeclareLable(0, "");
    if (auto* t = YourScore ? YourScore->getComponent<engine::Text>() : nullptr) t->setText("0");
}

void PlayingUIRummy::EnablePlayingBtn(bool isEnable) {
    if (auto* button = FindComponentInChildren<engine::Button>(object(), "Btn_Menu"))
        button->setInteractable(isEnable);
}

void PlayingUIRummy::SetTimerText(const std::string& msg) {
    if (StartTimerText) StartTimerText->setText(msg);
}

void PlayingUIRummy::ShowTotalScore(float scale, const std::string& /*fromwhere*/) {
    scaleTo(FindInChildren(object(), "YourScoreBg"), scale);
}

void PlayingUIRummy::SetTotalScoreUi() {
    if (RummyPlayingManager::Inst) ShowTotalScore(1, "SetTotalScoreUi");
}

// The message is taken by value because the routine goes on after the caller has returned; a
// reference could outlive its string.
engine::Routine PlayingUIRummy::ShowAlertMsg(std::string msg, float /*_width*/, float waitTimeForClose,
                                             bool isAutoDisable) {
    engine::SceneObject* strip = AlertMsgBg.get();
    engine::Text* text = firstChildText(strip);
    // Leaves before the counter goes up, so an alert that can't be shown doesn't cancel the
    // closing of an earlier one.
    if (!strip || !text) co_return;
    text->setText(msg);
    if (auto* rect = text->getComponent<engine::RectTransform>()) {
        // The strip follows the text: a preferred width of 200 gives a text and a strip 220 wide,
        // the strip 35 high.
        rect->setWidth(text->preferredWidth() + 20);
        if (auto* stripRect = strip->getComponent<engine::RectTransform>())
            stripRect->setSize({rect->size().x, 35});
    }
    scaleTo(strip, 1);
    // A later alert owns the strip: this one's close must not take the newer text away.
    const std::uint64_t mine = ++alertsShown_;
    co_await engine::WaitSeconds(waitTimeForClose);
    // If alert 1 waits 3 s and alert 2 appears after 1 s, alert 1 wakes with mine 1 against a
    // counter of 2 and leaves the strip alone. An alert without auto-close raises the counter too,
    // so it outlasts earlier ones. The text is compared as it reads now, after the wait.
    if (isAutoDisable && mine == alertsShown_ && text->text() != kWatchingMode) HideAlertmsg();
}

void PlayingUIRummy::StartAlertMsg(const std::string& msg, float _width, float waitTimeForClose,
                                   bool isAutoDisable) {
    startCoroutine(ShowAlertMsg(msg, _width, waitTimeForClose, isAutoDisable), "ShowAlertMsg");
}

void PlayingUIRummy::HideAlertmsg() {
    // Emptied as well as hidden, because AlertText returns the text without looking at the scale.
    // The counter isn't touched, so a routine still waiting just hides the strip again.
    if (engine::Text* text = firstChildText(AlertMsgBg.get())) text->setText("");
    scaleTo(AlertMsgBg.get(), 0);
}

void PlayingUIRummy::CloseDiscardedCardView(float scale) {
    scaleTo(DiscardedCardBg.get(), scale);
    // The tab goes back whatever the scale, and from then on toggleDiscardedCards takes the panel
    // as closed. The tab's sprite isn't changed here.
    if (DiscardedCardBtn) DiscardedCardBtn->transform().setLocalPosition(DiscardBtnStartPos);
}

// --- The declaration ---

engine::Json PlayingUIRummy::SetDeclareList() {
    // Each meld stays a list of its own, while cards of groups that form no meld are poured into
    // one flat list. A pure sequence A, B, C and a loose pair D, E give pure [[A, B, C]] and dwd
    // [D, E]. Without a CardManager all four lists are sent empty, so the message keeps its shape.
    engine::Json pure = engine::Json::array(), seq = engine::Json::array(), set = engine::Json::array();
    engine::Json dwd = engine::Json::array();
    if (CardManager::Inst) {
        for (const auto& group : CardManager::Inst->card_group_list) {
            engine::Json names = engine::Json::array();
            for (const auto& c : group) {
                // A card that no longer exists is left out of the names.
                if (const CardController* card = c.get()) names.push_back(card->name);
            }
            switch (MeldRules::ClassifyGroup(CardManager::MeldCards(group))) {
                case MeldClass::PureSequence:
                    pure.push_back(std::move(names));
                    break;
                case MeldClass::ImpureSequence:
                    seq.push_back(std::move(names));
                    break;
                case MeldClass::Set:
                    set.push_back(std::move(names));
                    break;
                case MeldClass::Other:
                    // Moves the names one by one, not the array, which is what keeps this list
                    // flat.
                    for (auto& n : names) dwd.push_back(std::move(n));
                    break;
            }
        }
    }
    engine::Json cards = engine::Json::object();
    cards["pure"] = std::move(pure);
    cards["seq"] = std::move(seq);
    cards["set"] = std::move(set);
    cards["dwd"] = std::move(dwd);
    engine::Json message = engine::Json::object();
    message["en"] = "DECL";
    message["data"] = engine::Json::object();
    message["data"]["dCards"] = std::move(cards);
    return message;
}

// --- Read back ---

std::string PlayingUIRummy::AlertText() const {
    // Reads the text whether or not the strip is shown; AlertShown tells that part.
    const engine::Text* t = firstChildText(AlertMsgBg.get());
    return t ? t->text() : "";
}

bool PlayingUIRummy::AlertShown() const {
    return shown(AlertMsgBg.get());
}

std::string PlayingUIRummy::DeclareText() const {
    // A hidden banner can still hold text, so visibility is checked first.
    if (!shown(DeclareLable.get())) return "";
    const engine::Text* t = firstChildText(DeclareLable.get());
    return t ? t->text() : "";
}

std::string PlayingUIRummy::VisibleButtons() const {
    std::string out;
    if (!BtnHandler) return out;
    // Children come in the order the buttons were attached, which is the order on screen. Those at
    // scale 0 are skipped, and names are joined by single spaces, as in "GroupBtn DropBtn".
    for (engine::SceneObject* c : BtnHandler->children()) {
        if (!shown(c)) continue;
        if (!out.empty()) out += " ";
        out += c->name();
    }
    return out;
}
