/*
 * Turns a received result into the rows, texts and opening of the rummy result screen.
 * OnReceiveWinningData reads the message, clears the old rows and has BuildRow make a row per
 * entry, whose cards SetCardDataForUser lays out. It then opens the screen at once, or after the
 * chips animation and a delay at a game end. Showing and hiding is done by scale, so hidden
 * objects keep their texts. The small readers throw on bad data; the catch blocks log it, and the
 * screen goes on with what was built. resultCount_ and droppedOpen_ decide whether a delayed
 * opening still shows the screen.
 */
#include "rummy/WinningRummy.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/AssetLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rummy/CardDetail.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingPopUp.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/WinningCell.h"
#include "shell/GS.h"
#include "shell/SceneSearch.h"
#include "shell/SoundManager.h"
#include "shell/VentrosConfig.h"

using engine::Json;

namespace {

constexpr const char* kNewRound = "New round begins in";
constexpr const char* kNewGame = "New game begins in";

// A null object is skipped, so callers can pass the content of an empty handle directly.
void scaleTo(engine::SceneObject* o, float s) {
    if (o) o->transform().setLocalScale({s, s, s});
}

void scaleTo(engine::Text* t, float s) {
    if (t) scaleTo(&t->object(), s);
}

// A missing object gives -1, which keeps it apart from a hidden one at 0.
float scaleOf(const engine::SceneObject* o) {
    return o ? o->transform().localScale().x : -1;
}

// Points rummy is assumed while there is no manager.
TypeOfRummy kind() {
    return RummyPlayingManager::Inst ? RummyPlayingManager::Inst->_TypeOfRummy : TypeOfRummy::POINTS_RUMMY;
}

/// A member of a result message, trimmed; a missing one ends the building of rows.
std::string required(const Json& data, const char* key, std::string_view chars) {
    const Json* v = engine::getField(data, key);
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    return engine::trimmedValue(*v, chars);
}

// The returned reference points into `data`, so the message must outlive its use. An empty list
// passes; a missing member or one of another type throws.
const Json& requiredList(const Json& data, const char* key) {
    const Json* v = engine::getField(data, key);
    if (!v) throw std::runtime_error(std::string("\"") + key + "\" is missing");
    if (!v->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is no list");
    return *v;
}

double requiredNumber(const std::string& text, const char* key) {
    const auto n = engine::parseDouble(text);
    if (!n) throw std::runtime_error(std::string("\"") + key + "\" is no number: " + text);
    return *n;
}

/// The received number in general form, every digit kept; a text that is no number as it came.
std::string general(const std::string& text) {
    const auto n = engine::parseDouble(text);
    return n ? engine::formatRoundTrip(*n) : text;
}

std::string capitals(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

void write(engine::Text* t, const std::string& text) {
    if (t) t->setText(text);
}

void writeTitle(const engine::SceneObject& root, const char* name, const char* text) {
    if (auto* t = FindComponentInChildren<engine::Text>(root, name)) t->setText(text);
}

void setSprite(engine::Image* image, const std::string& path, std::string_view what) {
    if (image) image->setSprite(engine::AssetLookup::spriteFor(image->object(), path, what));
}

/// The first non-empty group list of the declared, then of the grouped hand.
const Json* groupsOf(const Json& declared, const Json* grouped, const char* key) {
    // The key must be a list even when it is empty. Null means that no list with groups was found,
    // and BuildRow later puts an empty list in its place.
    const Json& d = requiredList(declared, key);
    if (!d.empty()) return &d;
    if (grouped) {
        const Json& g = requiredList(*grouped, key);
        if (!g.empty()) return &g;
    }
    return nullptr;
}

}  // namespace

// A handle may stay empty when its name is not found, so the code below tests each one before use.
void WinningRummy::Awake() {
    const engine::SceneObject& root = object();
    FooterWildCard = FindInChildren(root, "FooterWildCard");
    WinFooter = FindInChildren(root, "Footer_WinningScreen");
    StartInstuctionForTimer = FindComponentInChildren<engine::Text>(root, "Txt_StartInstructionTime");
    EndInstructionForTimer = FindComponentInChildren<engine::Text>(root, "Txt_EndInstructionTime");
    CenterInstructionForTimer = FindComponentInChildren<engine::Text>(root, "Txt_CenterInstructionTime");
    tempTimerText = FindComponentInChildren<engine::Text>(root, "Txt_TempTimer");
}

void WinningRummy::Start() {
    SetWinningUiBasedOnRummyType();
}

engine::SceneObject* WinningRummy::Content() const {
    return FindInChildren(object(), "Content_WinningUser");
}

// ---- The result ----

engine::Routine WinningRummy::OnReceiveWinningData(Json data, std::string screenType) {
    engine::Log::info("WinningRummy.OnReceiveWinningData " + engine::writeJson(data) + " " + screenType);
    // The object's name also serves as state: ManageWinningScreen compares it with "winning"
    // before it frees the menu.
    object().setName(screenType);
    if (screenType != "winning") {
        OpenWinningScreen();
        co_return;
    }
    // The number is taken before anything waits, so the delayed opening can tell whether a newer
    // result has come. The first result gets 1, which leaves 0 free to mean "none" in
    // droppedOpen_.
    const unsigned thisResult = ++resultCount_;
    // This screen, for the check after the chips: a new scene's screen may come to the same count.
    const engine::Handle<WinningRummy> me(this);
    // This plain pointer is not used past the co_await below; what follows the wait goes through
    // handles.
    PlayingController* table = PlayingController::Inst.get();
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->ShowTotalScore(0, "OnReceiveWinningData");
    if (table) table->ClearPlayingForNewRound();
    if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->EnablePlayingBtn(false);
    // An earlier result may have hidden the footer for an eliminated player. It is shown before
    // the rows are built, because BuildRow may hide it again.
    scaleTo(WinFooter.get(), 1);

    const std::string chars = VentrosConfig::TrimChars();
    const TypeOfRummy k = kind();
    const bool poolOrDeals = k == TypeOfRummy::POOL_RUMMY || k == TypeOfRummy::DEALS_RUMMY;
    bool roundEnd = false;
    std::string prize;
    std::vector<std::string> winners;
    // What was done before a throw stays done. Without "tst", for example, roundEnd stays false
    // and the code below takes the game-end path with an empty prize and no winners from "win".
    try {
        const std::string status = required(data, "tst", chars);
        // The same status on a points or raise table counts as a game end, and then "pv" is
        // required.
        roundEnd = status == "roundWinnerDeclared" && poolOrDeals;
        // Only a game end pays a prize.
        if (!roundEnd) prize = required(data, "pv", chars);
        if (RummyPlayingManager::Inst) RummyPlayingManager::Inst->_TableData.TableStatus = "winnerDeclared";
        // The countdown words and the table's game type are set before the rows are read, so an
        // unreadable row does not leave them at the previous result's values.
        const char* words = roundEnd ? kNewRound : kNewGame;
        write(StartInstuctionForTimer.get(), words);
        write(tempTimerText.get(), "");
        if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->timerStartInstruction = words;
        if (table) {
            table->newGameTypeString = roundEnd ? "newround" : "newgame";
            if (roundEnd || k == TypeOfRummy::POOL_RUMMY) table->UpdatePointsOfUser(data);
        }
        // New rows are added under the same content object, so the old ones have to go first.
        ClearList();
        const Json& win = requiredList(data, "win");
        for (const Json& w : win) winners.push_back(engine::trimmedValue(w, chars));
        const std::string wildCard = required(data, "wildCard", chars);
        if (!wildCard.empty()) SetFooterWildCard(wildCard);
        // The number stands between the first two dashes: in "S-12-0" they are at 1 and 4, so
        // substr(2, 2) gives 12. In "S-12" there is no second dash, end is npos, and the huge
        // count makes substr run to the end of the text. A text without a dash yields no number
        // and stops the building before the first row.
        const std::size_t dash = wildCard.find('-');
        const std::size_t end = dash == std::string::npos ? dash : wildCard.find('-', dash + 1);
        const auto wildNumber = dash == std::string::npos
                                    ? std::nullopt
                                    : engine::parseInt32(wildCard.substr(dash + 1, end - dash - 1));
        if (!wildNumber) throw std::runtime_error("the wild card \"" + wildCard + "\" has no number");
        // Without a table this is false, and the rows of a deals game then show the score instead
        // of the amount.
        const bool gameEnd = table && table->newGameTypeString == "newgame";
        // A throw from BuildRow ends this loop: the rows already made stay, and the entries after
        // the failing one get none.
        for (const Json& entry : requiredList(data, "pi"))
            BuildRow(entry, winners, win.size(), gameEnd, *wildNumber);
    } catch (const std::exception& e) {
        engine::Log::error(std::string(kBuildError) + e.what());
    }

    // A round end pays no prize, so there is no animation to wait for.
    if (roundEnd) {
        OpenWinningScreen();
        if (PlayingController::Inst) PlayingController::Inst->UpdatePointsOfUser(data);
        co_return;
    }
    if (k == TypeOfRummy::DEALS_RUMMY) {
        // The rows have already used "win" for crown and label, while the animations of a deals
        // game take their winners from "dealwin". Clearing first keeps the "win" entries out of
        // the glow when that list is missing.
        winners.clear();
        if (const Json* dealwin = engine::getField(data, "dealwin"); dealwin && dealwin->is_array()) {
            for (const Json& w : *dealwin) winners.push_back(engine::trimmedValue(w, chars));
        } else {
            engine::Log::warning("the deals game's result has no \"dealwin\" list: no seat glows");
        }
    }
    if (!table) {
        OpenWinningUi();
        co_return;
    }
    // The glow is started but not awaited, so it runs beside the chips, and the end of the chips
    // alone starts the opening delay.
    startCoroutine(table->ShowWinnerAnim(winners), "ShowWinnerAnim");
    const engine::RoutineHandle chips =
        startCoroutine(table->ShowChipsCutAnim(UserData, winners, prize), "ShowChipsCutAnim");
    co_await chips;
    // The screen may have gone with its scene while the chips ran (a new scene's screen is another one); a
    // newer result opens by itself, and a countdown that has already closed the screen again is not undone.
    WinningRummy* self = me.get();
    if (self && self == Inst.get() && self->resultCount_ == thisResult)
        self->invoke("OpenWinningUi", kOpenAfterChipsSeconds, [self, thisResult] {
            // A countdown can call DropDelayedOpen during the delay, so the drop is tested when
            // the delay ends and not when it is scheduled. For result 3, a droppedOpen_ of 3 keeps
            // the screen closed, while 0 or 2 lets it open.
            if (self->droppedOpen_ != thisResult) return self->OpenWinningUi();
            engine::Log::info("the result screen stays closed: the next countdown has closed it already");
            self->KeepWinningUiClosed();
        });
}

// The plain values are read before the row is created, so an entry lacking one of them leaves no
// row behind. The pool score and the card lists are checked later; a throw there leaves a row with
// name and avatar but no cards laid out.
void WinningRummy::BuildRow(const Json& entry, const std::vector<std::string>& winners, std::size_t winCount,
                            bool gameEnd, int wildNumber) {
    const std::string chars = VentrosConfig::TrimChars();
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    const TypeOfRummy k = kind();
    const std::string uid = required(entry, "uid", chars);
    const std::string name = required(entry, "un", chars);
    const std::string status = required(entry, "s", chars);
    const std::string points = required(entry, "ps", chars);
    const std::string wc = required(entry, "wc", chars);
    // The amount has to be a number for every kind of rummy, including those whose rows do not
    // show it.
    const double amount = requiredNumber(wc, "wc");
    const std::string pts = required(entry, "pts", chars);
    std::string score;
    if (k == TypeOfRummy::DEALS_RUMMY) {
        score = required(entry, "tScore", chars);
        const std::string total = required(entry, "tdps", chars);
        if (PlayingController::Inst) {
            // Building a row also updates the table: the seat with the same user id gets the total
            // on its badge, so "80" becomes "80 PTS".
            for (const auto& seat : PlayingController::Inst->playerList) {
                RummyPlayer* p = seat.get();
                if (!p || p->_PlayerData.userId != uid) continue;
                if (engine::Text* t = p->BadgeTextElement()) t->setText(total + " PTS");
            }
        }
    } else if (k == TypeOfRummy::RAISE_RUMMY) {
        score = pts;
    } else {
        score = required(entry, "dps", chars);
    }
    const Json* declared = engine::getField(entry, "dCards");
    if (!declared) throw std::runtime_error("\"dCards\" is missing");

    engine::SceneObject* content = Content();
    if (!content) throw std::runtime_error("the screen has no \"Content_WinningUser\"");
    // The template is fetched for the first row and kept for later results. If it cannot be had,
    // the row throws, and the next BuildRow call looks for it again.
    if (!rowTemplate_ && CardManager::Inst) rowTemplate_ = CardManager::Inst->PlayingPrefab("WinningCell");
    if (!rowTemplate_) throw std::runtime_error("no row template \"WinningCell\"");
    engine::SceneObject* made = engine().instantiate(*rowTemplate_, content);
    WinningCell* cell = made ? made->getComponent<WinningCell>() : nullptr;
    if (!cell) throw std::runtime_error("the row template has no WinningCell");
    made->transform().setLocalScale({1, 1, 1});

    write(cell->UserName.get(), name);
    // The picture is optional: without "pp" the row keeps the template's image. A value of 7 gives
    // the path "sprites/Avtar/7".
    if (const Json* pp = engine::getField(entry, "pp")) {
        // As the seats read it: a picture that is no whole number shows the default avatar.
        const auto n = engine::parseInt32(engine::trimmedValue(*pp, chars));
        const std::string folder = m ? m->PlayingPngFolder : "Rummy/PlayingPngs/";
        if (!n) engine::Log::warning("the result row of " + uid + " has an avatar that is no number");
        setSprite(cell->UserProfilePicture.get(),
                  n ? "sprites/Avtar/" + std::to_string(*n) : folder + "DefaultProfile_User",
                  "a result avatar");
    }
    // Without a manager this is false and the row gets the cash icon. The size is set along with
    // the picture, as the two icons use different boxes.
    const bool practice = m && m->_GameMode == GameMode::Practice;
    if (engine::Image* icon = cell->chips.get()) {
        setSprite(icon, practice ? "Rummy/PlayingPngs/Icon_RummyChips" : "Rummy/PlayingPngs/Icon_RummyCash",
                  "a result chips icon");
        if (auto* rect = icon->object().getComponent<engine::RectTransform>())
            rect->setSizeDelta(practice ? engine::Vec2{35, 30} : engine::Vec2{25, 25});
    }

    // The result label or the crown.
    const std::string si = engine::fieldText(entry, "si").value_or("");
    // A missing "si" was turned into "", which would match an empty winner text, so the field
    // itself must also be present.
    const bool winner = std::find(winners.begin(), winners.end(), si) != winners.end() &&
                        engine::getField(entry, "si") != nullptr;
    // The score must exceed the limit: with a limit of 101, a score of 101 stays in and 102 is
    // out. The score is parsed only on a call, so an unreadable one does not stop the row of a
    // winner who was playing or declared.
    const auto eliminated = [&] {
        if (k != TypeOfRummy::POOL_RUMMY) return false;
        const auto n = engine::parseInt32(score);
        if (!n) throw std::runtime_error("the pool score \"" + score + "\" is no whole number");
        return *n > (m ? m->_TableData.PoolRummyPoint : 0);
    };
    std::string label;
    engine::SceneObject* statusObject = cell->WinLossStatus ? &cell->WinLossStatus->object() : nullptr;
    if (status == "playing" || status == "declare") {
        if (winner) {
            // Two or more entries in "win" make a draw, which shows the text instead of the crown.
            // `label` stays empty for a winner here, so the block further down does not overwrite
            // this choice.
            const bool draw = winCount >= 2;
            scaleTo(cell->WinnindCrown.get(), draw ? 0.f : 1.f);
            scaleTo(statusObject, draw ? 1.f : 0.f);
            if (draw) write(cell->WinLossStatus.get(), "DRAW");
        } else {
            label = eliminated() ? "eliminated" : "LOST";
        }
    } else {
        // Other statuses are shown as received but in capitals, with "standup" ending as "STAND
        // UP". Elimination is tested last and replaces either text.
        label = status == "standup" ? "stand up" : status;
        if (eliminated()) label = "eliminated";
    }
    // Only the player's own elimination hides the footer; the comparison with "eliminated" needs
    // the label before it is put in capitals.
    if (label == "eliminated" && m && uid == m->_MyData.userId) scaleTo(WinFooter.get(), 0);
    if (!label.empty()) {
        write(cell->WinLossStatus.get(), capitals(label));
        scaleTo(cell->WinnindCrown.get(), 0);
        scaleTo(statusObject, 1);
    }

    // The cards: declared, else grouped, else the plain hand.
    const Json* grouped = nullptr;
    // "gCards" is fetched when first needed and then kept. An entry whose four declared lists are
    // all filled may therefore lack it, while one empty declared list makes it required.
    const auto groupedHand = [&]() -> const Json* {
        if (!grouped) {
            grouped = engine::getField(entry, "gCards");
            if (!grouped) throw std::runtime_error("\"gCards\" is missing");
        }
        return grouped;
    };
    // Each kind falls back by itself, so declared pure groups can appear beside sets from the
    // grouped hand.
    const auto groups = [&](const char* key) -> const Json* {
        const Json& d = requiredList(*declared, key);
        if (!d.empty()) return &d;
        return groupsOf(*groupedHand(), nullptr, key);
    };
    const Json* pure = groups("pure");
    const Json* seq = groups("seq");
    const Json* set = groups("set");
    const Json* loose = nullptr;
    // Loose cards follow the same order, declared before grouped. "cards" is read only when
    // neither source gave a group or a loose card, so it may be missing otherwise.
    const Json& dwd = requiredList(*declared, "dwd");
    if (!dwd.empty()) {
        loose = &dwd;
    } else if (const Json& gdwd = requiredList(*groupedHand(), "dwd"); !gdwd.empty()) {
        loose = &gdwd;
    } else if (!pure && !seq && !set) {
        loose = &requiredList(entry, "cards");
    }

    // Points and amount by kind.
    engine::SceneObject* amountBox = cell->WinLossAmount ? cell->WinLossAmount->object().parent() : nullptr;
    engine::SceneObject* icon = cell->chips ? &cell->chips->object() : nullptr;
    engine::SceneObject* pointsObject = cell->Points ? &cell->Points->object() : nullptr;
    // A negative amount brings its own minus sign, and zero gets no sign.
    const std::string signedAmount = (amount > 0 ? "+" : "") + engine::formatRoundTrip(amount);
    switch (k) {
        case TypeOfRummy::POINTS_RUMMY:
            write(cell->Points.get(), points);
            scaleTo(pointsObject, 1);
            // A win keeps the received text, so "12.50" shows as "+12.50"; zero or a loss is
            // printed from the parsed number.
            write(cell->WinLossAmount.get(), amount > 0 ? "+" + wc : engine::formatRoundTrip(amount));
            scaleTo(icon, 1);
            scaleTo(amountBox, 1);
            break;
        case TypeOfRummy::DEALS_RUMMY:
            write(cell->Points.get(), points);
            scaleTo(pointsObject, 1);
            // The amount appears only once the game is over; between deals the same text holds the
            // score. The money icon is hidden in either case.
            write(cell->WinLossAmount.get(), gameEnd ? signedAmount : general(score));
            scaleTo(icon, 0);
            break;
        case TypeOfRummy::POOL_RUMMY:
            write(cell->Points.get(), points);
            scaleTo(pointsObject, 1);
            write(cell->WinLossAmount.get(), general(score));
            scaleTo(icon, 0);
            scaleTo(amountBox, 1);
            break;
        // These kinds leave the points and amount as the template has them; label and cards are
        // filled all the same.
        case TypeOfRummy::RAISE_RUMMY:
        case TypeOfRummy::PURE_RUMMY:
            break;
    }

    // One lasting empty array stands in for absent lists, so the layout can take references and
    // loop without null tests.
    static const Json kNone = Json::array();
    SetCardDataForUser(pure ? *pure : kNone, seq ? *seq : kNone, set ? *set : kNone, loose ? *loose : kNone,
                       *cell, wildNumber);
}

void WinningRummy::SetCardDataForUser(const Json& pure, const Json& seq, const Json& set, const Json& loose,
                                      WinningCell& cell, int wildNumber) {
    engine::SceneObject* slots = cell.CardParent.get();
    // Counts the cards placed across all four lists, and so is also the index of the next free
    // slot.
    std::size_t next = 0;
    try {
        if (!slots) throw std::runtime_error("the row has no \"CardParent\"");
        // The slots take y and z from CardParent's own position; only x changes from card to card.
        const engine::Vec3 base = slots->transform().localPosition();
        const std::string chars = VentrosConfig::TrimChars();
        float x = kFirstCardX;
        const auto place = [&](const Json& text, float gap) {
            const std::string t = engine::trimmedValue(text, chars);
            std::string problem;
            const auto card = CardDetail::Read(t, chars, &problem);
            if (!card) throw std::runtime_error(problem);
            if (next >= slots->childCount())
                throw std::runtime_error("no card slot is left for \"" + t + "\"");
            engine::SceneObject* slot = slots->child(next);
            // x is a running sum, and the very first card ignores its gap. A pure group of three
            // followed by two loose cards lands at -200, -182, -164, -104 and -79.
            x += next == 0 ? 0 : gap;
            slot->transform().setLocalPosition({x, base.y, base.z});
            if (auto* image = slot->getComponent<engine::Image>())
                image->setSprite(GS::Inst ? GS::Inst->GetSprite(card->ImageName()) : nullptr);
            // The number alone decides, whatever the suit: with wild number 5 each 5 is marked,
            // except a card of the joker suit that carries the same number.
            const bool wild = card->number == wildNumber && card->type != CardTexts::kJokerSuit;
            scaleTo(slot->child(0), wild ? 1.f : 0.f);
            // Stored after each card and not once at the end, so that after a throw the count
            // still matches the cards really placed.
            cell.SetCardsLaidOut(++next);
        };
        for (const Json* list : {&pure, &seq, &set}) {
            for (const Json& group : *list) {
                if (!group.is_array()) throw std::runtime_error("a group is no list of cards");
                // The wide gap is added with a group's first card, so an empty group leaves no
                // space.
                bool first = true;
                for (const Json& text : group) {
                    place(text, first ? kNewGroupGap : kSameGroupGap);
                    first = false;
                }
            }
        }
        // The first loose card stands off like a new group, and the others follow at their own
        // gap.
        bool firstLoose = true;
        for (const Json& text : loose) {
            place(text, firstLoose ? kNewGroupGap : kLooseCardGap);
            firstLoose = false;
        }
    } catch (const std::exception& e) {
        // The error ends here and does not reach BuildRow's caller, so the next player's row is
        // still built.
        engine::Log::error(std::string(kCardError) + e.what());
    }
}

void WinningRummy::SetFooterWildCard(const std::string& wildCard) {
    auto* image = FooterWildCard ? FooterWildCard->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // The sprite name is the text before the second dash: "S-12-0" gives "S-12". With fewer than
    // two dashes the count is npos and the whole text is used.
    const std::size_t first = wildCard.find('-');
    const std::size_t second = first == std::string::npos ? first : wildCard.find('-', first + 1);
    image->setSprite(GS::Inst ? GS::Inst->GetSprite(wildCard.substr(0, second)) : nullptr);
}

void WinningRummy::ClearList() {
    engine::SceneObject* content = Content();
    if (!content) return;
    for (engine::SceneObject* row : content->children()) engine().destroy(row);
}

// ---- Opening and closing ----

void WinningRummy::OpenWinningUi() {
    // A round end calls OpenWinningScreen alone, so stopping the seats' glow belongs to this
    // longer path and not to the opening itself.
    OpenWinningScreen();
    AfterWinningUi();
}

// Mirrors OpenWinningUi without the sound and the scale. A step added to the opening that must
// also run for a dropped result has to be added here too.
void WinningRummy::KeepWinningUiClosed() {
    stopAllCoroutines();
    if (GS::Inst) GS::Inst->freeMemory();
    if (PlayingController::Inst) PlayingController::Inst->CheckPlayerForNextRound();
    AfterWinningUi();
}

void WinningRummy::AfterWinningUi() {
    stopAllCoroutines();
    if (GS::Inst) GS::Inst->freeMemory();
    if (PlayingController::Inst) PlayingController::Inst->StopWinnigGlow();
}

void WinningRummy::DropDelayedOpen(unsigned result) {
    // 0 comes from a countdown noted before any result. A number other than the latest belongs to
    // an older result: with resultCount_ at 4, a call with 3 changes nothing.
    if (result == 0 || result != resultCount_) return;
    droppedOpen_ = result;
}

void WinningRummy::OpenWinningScreen() {
    if (SoundManager* s = SoundManager::Inst.get()) s->SoundSource(s->ScoreBoard);
    // This also ends a winner or chips animation that is still running on this component.
    stopAllCoroutines();
    if (GS::Inst) GS::Inst->freeMemory();
    scaleTo(&object(), 1);
    if (PlayingController::Inst) PlayingController::Inst->CheckPlayerForNextRound();
}

// Only the scale changes. The rows and texts stay, so ManageWinningScreen can show the same result
// again.
void WinningRummy::CloseWinningScreen() {
    scaleTo(&object(), 0);
}

void WinningRummy::OnClickBtns(const std::string& btnName) {
    if (SoundManager* s = SoundManager::Inst.get()) s->SoundSource(s->BtnSoundClip);
    // Any other button name only plays the click sound.
    if (btnName == "close") {
        if (PlayingUIRummy::Inst) PlayingUIRummy::Inst->EnablePlayingBtn(true);
        CloseWinningScreen();
    }
}

void WinningRummy::ManageWinningScreen(float scale) {
    if (PlayingPopUp::Inst) PlayingPopUp::Inst->ClosePlayingPopUp();
    // The name is the last received screen type, so a screen opened by another type leaves the
    // menu as it is.
    if (scale > 0 && name() == "winning" && PlayingUIRummy::Inst)
        PlayingUIRummy::Inst->EnablePlayingBtn(true);
    scaleTo(&object(), scale);
}

// ---- The countdown texts ----

void WinningRummy::ShowRoundTimer(float scale) {
    scaleTo(StartInstuctionForTimer.get(), scale);
    scaleTo(CenterInstructionForTimer.get(), scale);
    scaleTo(EndInstructionForTimer.get(), scale);
    // The counter is reset when hiding as well, so the next countdown does not appear with old
    // seconds.
    write(CenterInstructionForTimer.get(), "-");
}

void WinningRummy::ShowTempTimer(float scale) {
    scaleTo(tempTimerText.get(), scale);
}

void WinningRummy::SetTimerText(const std::string& seconds) {
    const auto n = engine::parseInt32(seconds);
    // Zero is recognised by value, and a text that is no whole number is written as it came.
    write(CenterInstructionForTimer.get(), n && *n == 0 ? "-" : seconds);
}

void WinningRummy::ResetTimerText() {
    ShowTempTimer(1);
    ShowRoundTimer(0);
}

void WinningRummy::SetWinningUiBasedOnRummyType() {
    const RummyPlayingManager* m = RummyPlayingManager::Inst.get();
    // Without the manager the titles stay as the scene has them.
    if (!m) return;
    const engine::SceneObject& root = object();
    switch (m->_TypeOfRummy) {
        case TypeOfRummy::DEALS_RUMMY:
        case TypeOfRummy::POOL_RUMMY:
            writeTitle(root, "Txt_GameScoreTitle", "GAME SCORE");
            writeTitle(root, "Txt_AmountWinTitle", "TOTAL SCORE");
            break;
        case TypeOfRummy::POINTS_RUMMY:
        case TypeOfRummy::RAISE_RUMMY:
            // On these tables only the amount title changes, and a mode other than the three
            // tested leaves it alone.
            if (m->_GameMode == GameMode::Practice) writeTitle(root, "Txt_AmountWinTitle", "CHIPS");
            if (m->_GameMode == GameMode::Cash || m->_GameMode == GameMode::PLAYWITHFRIEND)
                writeTitle(root, "Txt_AmountWinTitle", "AMOUNT");
            break;
        case TypeOfRummy::PURE_RUMMY:
            break;
    }
}

// ---- Read back ----

bool WinningRummy::IsOpen() const {
    return ScreenScale() > 0;
}

float WinningRummy::ScreenScale() const {
    return scaleOf(&object());
}

// The centre text stands for all three, since ShowRoundTimer scales them together; -1 means that
// it was not found.
float WinningRummy::RoundTimerScale() const {
    return CenterInstructionForTimer ? scaleOf(&CenterInstructionForTimer->object()) : -1;
}

float WinningRummy::TempTimerScale() const {
    return tempTimerText ? scaleOf(&tempTimerText->object()) : -1;
}

std::string WinningRummy::CenterText() const {
    return CenterInstructionForTimer ? CenterInstructionForTimer->text() : "";
}

// Children without a WinningCell are left out. The scene owns the rows, so the pointers must not
// be kept past a ClearList.
std::vector<WinningCell*> WinningRummy::Rows() const {
    std::vector<WinningCell*> rows;
    if (engine::SceneObject* content = Content()) {
        for (engine::SceneObject* row : content->children()) {
            if (auto* cell = row->getComponent<WinningCell>()) rows.push_back(cell);
        }
    }
    return rows;
}
