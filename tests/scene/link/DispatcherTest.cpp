// The dispatcher with every subsystem's rows as the runner registers them: each event to its row, its pending
// list or a logged drop, the conditions of the rows, the one replay and the start-up error of a second owner.

#include <functional>

#include "LinkSceneFixture.h"
#include "account/EmailVerifyScreen.h"
#include "account/MobileLoginVerification.h"
#include "account/MobileVarification.h"
#include "account/Registration.h"
#include "account/UserProfile.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessReconnectHandler.h"
#include "chess/WinningChess.h"
#include "engine/json/JsonWriter.h"
#include "link/SocketEventReceiver.h"
#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/MatchMacking.h"
#include "lobby/VentroController.h"
#include "pool/GamePlayController.h"
#include "pool/PhotonPlayingManager.h"
#include "pool/RadivezIvarevUravere.h"
#include "pool/ReConnectionHandler.h"
#include "pool/UserController.h"
#include "pool/Winning.h"
#include "rummy/CardManager.h"
#include "rummy/PlayingController.h"
#include "rummy/PlayingUIRummy.h"
#include "rummy/RummyPlayingManager.h"
#include "rummy/WinningRummy.h"
#include "wallet/LuckyDraw.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/Wallete.h"

using namespace linktest;

namespace {

// Plays server messages straight into the dispatcher, without a socket, and checks where they end
// up: in a screen's handler, in a pending list or in a logged drop. The fixture starts Splash,
// adds the screens a case needs and sends envelopes with the event name under "en" and the payload
// under "data". Results are read from the shared log, where many handlers leave a line
// "Class.Method argument", and from the state of the singletons. The usual order is scene,
// screens, cleared log, message, check. Later tests feed held lists back through Replay and claim
// an event for a second owner.
class Dispatch : public LinkScene {
  public:
    void SetUp() override { startSplash(); }

    template <class T>
    T& add() {
        // Run-wide records of the persistent root (the running-game record) are there already.
        if (T::Inst) return *T::Inst;
        // The object is named after the type and gets the one component. A second add of the same
        // type ends at the check above and returns the live instance, so a case may ask for a
        // screen that an earlier step created.
        return *engine().createObject(std::string(typeid(T).name()))->template addComponent<T>();
    }
    // Wraps the payload in the envelope and calls the dispatcher directly, so routing has finished
    // when this returns. The dispatcher must be alive, because Inst is dereferenced without a
    // check.
    void receive(const std::string& en, const Json& data) {
        SocketEventReceiver::Inst->ReceiveData(Json{{"en", en}, {"data", data}});
    }
    // The same envelope as an expected value. Pending lists hold this whole form and not the bare
    // payload, since a replay needs the event name to route the message again.
    static Json message(const std::string& en, const Json& data) { return Json{{"en", en}, {"data", data}}; }
    // A reference into the live table model, not a copy, so a list fetched before a replay shows
    // its result. It must not be called once a test has destroyed RummyPlayingManager.
    Json& rummyList() { return RummyPlayingManager::Inst->RemainingEventList; }
    Json& gameList() { return GS::Inst->RemainingEventList; }
};

// The standard payload decides some branches by its keys. It has a "uid", which the BALLSTABLE row
// needs before it calls its handler, and no "game", so RJT_GTI picks neither chess nor pool with
// it.
const Json kData = Json::parse(R"({"uid":"u1","k":1})");

// What the handler's log line shows after its name: the payload alone, the whole envelope, or no
// argument at all.
enum class Gets { Data, Message, Nothing };

// One expected route: the event, the screens that must exist for it, and the handler that should
// log the call.
struct Route {
    const char* en;
    // Run anew for each row after the scene restarts, which is why the row keeps a function and
    // not a ready screen.
    std::function<void(Dispatch&)> present;
    // Must have the form "Class.Method" as the log writes it, because the test also cuts the text
    // at the dot to get the bare method name.
    const char* handler;
    Gets gets;
};

}  // namespace

// Makes the helper visible to the table's lambdas.
class DispatchRoutes : public Dispatch {
  public:
    // The fold over the comma operator adds the types from left to right, so the order in the call
    // is the order in which the screens are created.
    template <class... T>
    void AddAll() {
        (add<T>(), ...);
    }
};

namespace {

using R = DispatchRoutes;

// Packs a list of screen types into a function that a table row can store, so the screens are
// created when the row runs and not when the table is built.
template <class... T>
std::function<void(Dispatch&)> With() {
    // The cast down to DispatchRoutes is valid because the tests that use With are declared on
    // that fixture, so the object passed in really is one. Calling such a function with a plain
    // Dispatch would be undefined behaviour.
    return [](Dispatch& d) { static_cast<R&>(d).AddAll<T...>(); };
}

// Screens not built yet note each call in the log (the chess table is checked by its effects,
// TheChessEventsReachTheChessTable; the rummy seats, leave roads, deal, turn start and table cards by the
// rummy table's own tests, which also cover the picks, discards, strip, finish, declare, invalid declaration,
// time-out, drop and the seats' cash badges; the sign-in screens by what their handlers do,
// TheSignInScreensGetTheirEvents; the new player's and the reward screens the same way,
// TheNewPlayerAndRewardScreensGetTheirEvents; the profile, avatar, friends, support and feedback screens by
// their own scene tests, tests/scene/account/ProfileScreensTest.cpp; the game and transaction histories and
// the pool match's chat by tests/scene/lobby/HistoriesTest.cpp and PlayingChatTest.cpp).
TEST_F(DispatchRoutes, EachEventReachesItsHandlerWhenTheScreenExists) {
    // Each row creates just the screen it names, which matters where a route depends on who is
    // present: "CBL" goes to the matchmaking screen here because no chess table exists. The four
    // category events GPTC, GPTCL, GDTC and GPUTC share one handler, while the boot value and
    // table information events take the whole envelope.
    const Route routes[] = {
        {"BVL", With<VentroController>(), "VentroController.OnReceiveBootValueForEightBallPool",
         Gets::Message},
        {"CBVL", With<VentroController>(), "VentroController.OnReceiveBootValueForChess", Gets::Message},
        {"GTI", With<VentroController>(), "VentroController.SetGameTableInformation", Gets::Message},
        {"CGTI", With<VentroController>(), "VentroController.SetChessGameTableInformation", Gets::Message},
        {"GMS", With<GameSelection>(), "GameSelection.OnReceiveOnlinePlayer", Gets::Data},
        {"GFNC", With<GameSelection>(), "GameSelection.OnReceiveMassageNotification", Gets::Data},
        {"GPTC", With<GameTypeHandler>(), "GameTypeHandler.SetSelectGameData", Gets::Data},
        {"GPTCL", With<GameTypeHandler>(), "GameTypeHandler.SetSelectGameData", Gets::Data},
        {"GDTC", With<GameTypeHandler>(), "GameTypeHandler.SetSelectGameData", Gets::Data},
        {"GPUTC", With<GameTypeHandler>(), "GameTypeHandler.SetSelectGameData", Gets::Data},
        {"SET", With<MatchMacking>(), "MatchMacking.OnMatchPlayerFind", Gets::Data},
        {"CBL", With<MatchMacking>(), "MatchMacking.OnReceiveChessUserLeave", Gets::Data},
        {"TAKESHORT", With<UserController>(), "UserController.OnUserTurnTaken", Gets::Nothing},
        {"BALLSTABLE", With<RadivezIvarevUravere>(), "RadivezIvarevUravere.OnOpponentBallStopedEventRecieved",
         Gets::Data},
        {"TURNPASS", With<PhotonPlayingManager>(), "PhotonPlayingManager.CheckAndMatchBallPositions",
         Gets::Data},
        {"WD", With<Winning>(), "Winning.OnReceiveWinningData", Gets::Data},
        {"WUL", With<Winning>(), "Winning.CheckOpponentAndDecideWinner", Gets::Data},
        {"BL", With<GamePlayController>(), "GamePlayController.OnUserExitGame", Gets::Data},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(std::string(r.en) + " -> " + r.handler);
        // Starting Splash again for each row keeps the screens of the row before from taking this
        // event. The empty-list checks at the end of the loop rely on the fresh start too.
        startSplash();
        r.present(*this);
        // Cleared after the screens are created, so that lines written while they start do not
        // enter the counts below.
        log->clear();
        receive(r.en, kData);
        // Builds the tail of the expected line. For GMS it is a space and {"uid":"u1","k":1}, for
        // BVL a space and {"en":"BVL","data":{"uid":"u1","k":1}}, and for TAKESHORT nothing.
        const std::string arg = r.gets == Gets::Data      ? " " + engine::writeJson(kData)
                                : r.gets == Gets::Message ? " " + engine::writeJson(message(r.en, kData))
                                                          : "";
        EXPECT_EQ(log->count(std::string(r.handler) + arg), 1u);
        // Cuts "Winning.OnReceiveWinningData" down to "OnReceiveWinningData". Counting without the
        // class name also catches a handler of the same name on another screen, so a message
        // delivered twice fails even if one delivery went elsewhere.
        const std::string method = std::string(r.handler).substr(std::string(r.handler).find('.') + 1);
        EXPECT_EQ(log->count(method), 1u) << "exactly one handler ran";
        // A handled event must not be held as well, or a later replay would deliver it a second
        // time.
        EXPECT_TRUE(rummyList().empty());
        EXPECT_TRUE(gameList().empty());
    }
}

// The new player's and the reward screens' rows: each event's effect on its screen.
TEST_F(DispatchRoutes, TheNewPlayerAndRewardScreensGetTheirEvents) {
    ErrorPopUp& popUp = *ErrorPopUp::Inst;
    auto alert = [&popUp] {
        const std::string m = popUp.IsShown() ? popUp.MessageText() : "<none>";
        popUp.CloseErrorPopUp();
        return m;
    };
    // The sign-in's code panel is left out on purpose, since "RESEND" goes to that panel when it
    // exists. Here the event has to fall to MobileVarification.
    AddAll<Registration, EmailVerifyScreen, MobileVarification, RedeemReferralPopup, RefferanceProgramme,
           LuckyDraw>();
    receive("SREG", Json{{"un", "Neha"}});
    EXPECT_EQ(GS::Inst->_userData.Name, "Neha");
    receive("VF", Json{{"message", "Link sent"}});
    EXPECT_EQ(alert(), "Link sent");
    MobileVarification& mobile = *MobileVarification::Inst;
    // Both names lead to the same kind of refusal. The event name is put into the message text so
    // that each pass proves its own delivery.
    for (const char* en : {"VERIFY_OTP", "VMOBILE"}) {
        receive(en, Json{{"isMobileVerified", "0"}, {"msg", std::string("No ") + en}});
        EXPECT_EQ(alert(), std::string("No ") + en);
    }
    // The server sends the timer as text, and the screen must turn "9" into the number 9. The two
    // resends below use 7 and 6, so a row that did nothing would leave the former value and fail.
    receive("SMOTP", Json{{"mobile_no", "9111111111"}, {"timer", "9"}});
    EXPECT_EQ(mobile.mobileNumber, "9111111111");
    EXPECT_EQ(mobile.OtpTimer, 9);
    receive("RESEND_OTP", Json{{"timer", "7"}});
    EXPECT_EQ(mobile.OtpTimer, 7);
    receive("RESEND", Json{{"timer", "6"}});
    EXPECT_EQ(mobile.OtpTimer, 6) << "without the sign-in's panel the pop-up takes it";
    receive("GETMOBILE", Json{{"uid", "u9"}});
    EXPECT_EQ(mobile.userId, "u9");
    // The flag is text as well. "false" has to be read as a refusal that names the code, and
    // "true" has to open the referral pop-up, which the test sees by its scale of 1.
    receive("CHECK_RF_USER", Json{{"flag", "false"}, {"code", "RAVI20"}});
    EXPECT_EQ(alert(), "You have already refer with <Color=green>RAVI20</Color> code.");
    receive("CHECK_RF_USER", Json{{"flag", "true"}});
    EXPECT_EQ(RedeemReferralPopup::Inst->transform().localScale().x, 1.0f);
    log->clear();
    // An empty payload is enough here: the screen refuses it with a line of its own, and that line
    // proves that the row reached the screen.
    receive("CHECK_RFC", Json::object());
    EXPECT_TRUE(log->contains("the code check without a true or false \"exist\""));
    receive("REDEEM", Json{{"msg", "Redeemed"}});
    EXPECT_EQ(alert(), "Redeemed");
    receive("GET_REFERAL_LIST", Json{{"refferalUser", Json::array()}});
    EXPECT_EQ(RefferanceProgramme::Inst->transform().localScale().x, 1.0f);
    receive("GLDD", Json{{"showParticipate", "true"}, {"winnerDeclare", "false"}});
    EXPECT_TRUE(LuckyDraw::Inst->isOpen);
    receive("PARTICIPATE", Json::object());
    EXPECT_TRUE(LuckyDraw::Inst->isOpen);
    EXPECT_TRUE(rummyList().empty());
    EXPECT_TRUE(gameList().empty());
}

// The chess table's rows reach the real table: each event's effect on it.
TEST_F(DispatchRoutes, TheChessEventsReachTheChessTable) {
    // MatchMacking is created beside the chess table so that the "CBL" check further down has a
    // real rival for the event.
    AddAll<ChessPlayingManager, ChessPlayingUi, ChessBoardController, MatchMacking>();
    // The signed-in id must equal the "userId" and "uid" of the messages below, so that they
    // concern this player.
    GS::Inst->_userData.Id = "u1";
    ChessPlayingManager& table = *ChessPlayingManager::Inst;
    receive("UTS", Json::parse(R"({"userId":"u1","time":"60","turn":"1"})"));
    EXPECT_EQ(table._userState, ChessPlayingUserState::TurnStart);
    EXPECT_EQ(table.CurrentTurn, 1);
    receive("MOVE", Json::parse(R"({"source":[6,4],"dest":[4,4],"uid":"u1","mType":"normal"})"));
    EXPECT_EQ(table._userState, ChessPlayingUserState::TokenMoving);
    // A chips message needs a seat to write to, so one is made by hand for "u1". The text "70"
    // must arrive in it as the number 70.
    VentroController::Inst->_ChessUserData.assign(1, {});
    VentroController::Inst->_ChessUserData[0].UserId = "u1";
    receive("UTCH", Json::parse(R"({"uid":"u1","chips":"70","totalCash":"8"})"));
    EXPECT_EQ(VentroController::Inst->_ChessUserData[0].UserChips, 70);
    receive("GVM", Json::parse(R"({"list":[],"isProm":true})"));
    EXPECT_TRUE(table.IsPromotion);
    // The row index "x" is not a number, so the table logs a line about the tap echo. That line is
    // the sign that the event arrived.
    receive("CTCB", Json::parse(R"({"rowIndex":"x","coloumnIndex":"1"})"));
    EXPECT_TRUE(log->contains("chess tap echo"));
    // With the table there, "CBL" is the table's: the match ends, the matchmaking screen is not asked.
    log->clear();
    // Comes after the chips check because ending the match empties the seat list that the check
    // reads.
    receive("CBL", Json::parse(R"({"uid":"u1","isLeave":false})"));
    EXPECT_TRUE(VentroController::Inst->_ChessUserData.empty());
    EXPECT_EQ(log->count("MatchMacking.OnReceiveChessUserLeave"), 0u);
    EXPECT_TRUE(gameList().empty());
    // "CWD" reaches the result screen, which words the result in the message pop-up.
    AddAll<WinningChess>();
    // The result screen was added just before this, as "CWD" is dropped and not held while that
    // screen is absent.
    receive("CWD", Json::parse(R"({"type":"3","winner":""})"));
    EXPECT_EQ(ErrorPopUp::Inst->HeaderText(), "GameOver!!");
    EXPECT_EQ(ErrorPopUp::Inst->MessageText(), "Game draw by 3 fold repetition!!");
}

TEST_F(DispatchRoutes, TheSignInScreensGetTheirEvents) {
    // "DONE": the automatic sign-in (on Splash) closes the message pop-up and starts its check again.
    ErrorPopUp& popUp = *ErrorPopUp::Inst;
    // Opened first so that closing it is a visible effect. The assertion after it stops the test
    // if the pop-up was not open to begin with.
    popUp.ShowRestoringNetwork();
    ASSERT_TRUE(popUp.IsShown());
    receive("DONE", kData);
    EXPECT_FALSE(popUp.IsShown());
    EXPECT_FALSE(popUp.RippleShown());

    // "OPENOTP" and "RESEND" reach the sign-in's code panel, not the mobile verification pop-up beside it.
    MobileLoginVerification& otp = add<MobileLoginVerification>();
    add<MobileVarification>();
    // Creating the two screens may log their names, and the count of "MobileVarification." lines
    // below must cover the events alone.
    log->clear();
    receive("OPENOTP", Json::parse(R"({"mobile_no":"9876543210","uid":"u1","timer":"30"})"));
    EXPECT_EQ(otp.mobileNumber, "9876543210");
    EXPECT_EQ(otp.userId, "u1");
    EXPECT_EQ(otp.OtpTimer, 30);
    // The timer differs from the 30 sent with "OPENOTP", so the check shows that the second event
    // arrived too.
    receive("RESEND", Json{{"timer", "45"}});
    EXPECT_EQ(otp.OtpTimer, 45);
    EXPECT_EQ(log->count("MobileVarification."), 0u) << "the pop-up's handlers did not run";
    EXPECT_TRUE(rummyList().empty());
    EXPECT_TRUE(gameList().empty());
}

TEST_F(DispatchRoutes, AbsentScreensQueueIntoTheirListsOrDrop) {
    struct Held {
        const char* en;
        const char* list;  // "rummy", "game", "mobile", "otp" or "" (dropped)
    };
    // With no screen added, each event shows what its row does with an absent target. The same
    // name can fare differently elsewhere: "WD" is held for the game here, but goes to the pool
    // result screen once that exists.
    const Held cases[] = {
        {"RMJT", "rummy"},
        {"SMC", "rummy"},
        {"RMUTS", "rummy"},
        {"PFOD", "rummy"},
        {"PFCD", "rummy"},
        {"DSCRD", "rummy"},
        {"RTS", "rummy"},
        {"WD", "game"},
        {"UTCH", "game"},
        {"MOVE", "game"},
        {"UTS", "game"},
        {"SMOTP", "mobile"},
        {"GETMOBILE", "mobile"},
        {"OPENOTP", "otp"},
        {"SDC", "rummy"},
        {"DC", ""},
        {"CBL", ""},
        {"BVL", ""},
        {"CWD", ""},
        {"GLDD", ""},
        {"DONE", ""},
        {"VFM", ""},
        {"TAKESHORT", ""},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.en);
        startSplash();
        log->clear();
        receive(c.en, kData);
        const std::string list = c.list;
        // One message received must give a list of exactly one whole envelope. The four checks
        // below compare every list in every case, so a message put into the wrong list, or into
        // two, fails as well.
        const Json expected = Json::array({message(c.en, kData)});
        EXPECT_EQ(rummyList(), list == "rummy" ? expected : Json::array());
        EXPECT_EQ(gameList(), list == "game" ? expected : Json::array());
        EXPECT_EQ(GS::Inst->RemainingEventListForMobile, list == "mobile" ? expected : Json::array());
        EXPECT_EQ(GS::Inst->RemainingEventListForOTP, list == "otp" ? expected : Json::array());
        // An absent screen is an expected state. This line belongs to a handler or branch that
        // threw, so it must not appear for a message that was held or dropped.
        EXPECT_FALSE(log->contains("could not be handled"));
    }
}

TEST_F(DispatchRoutes, OpenOtpWithoutTheSignInScreensLoadsLogin) {
    receive("OPENOTP", kData);
    // The scene change shows after a frame has run. The message must still be held then, so that
    // the code panel can get it by replay.
    frames(1);
    EXPECT_TRUE(log->contains("Login"));
    EXPECT_EQ(GS::Inst->RemainingEventListForOTP.size(), 1u);
}

TEST_F(DispatchRoutes, BranchConditions) {
    struct Case {
        const char* name;
        // Creates the screens and sends the message itself, because the cases differ in both, and
        // some also set the rejoin flag in between.
        std::function<void(DispatchRoutes&)> act;
        const char* handled;  // the handler line expected, or "" for none
    };
    // Pairs of cases change one condition at a time: the rejoin flag, the "game" value, or the
    // presence of a second screen. Where no handler is expected, a likely target is often created
    // anyway, so that the condition and not an absent screen explains the silence.
    const Case cases[] = {
        {"TIMEOUT outside the pool scene",
         [](DispatchRoutes& d) {
             d.receive("TIMEOUT", Json{{"timeout", 1}});
         },
         ""},
        {"BALLSTABLE without uid",
         [](DispatchRoutes& d) {
             d.AddAll<RadivezIvarevUravere>();
             // The screen exists, so the payload without "uid" is the one reason for the handler
             // not to run.
             d.receive("BALLSTABLE", Json{{"x", 1}});
         },
         ""},
        {"TURNPASS while rejoining reaches the run-wide reconnection, never the synchroniser",
         [](DispatchRoutes& d) {
             d.AddAll<PhotonPlayingManager>();
             // No ReConnectionHandler is added in this case, yet its handler is expected: the
             // run-wide one takes the turn, although the synchroniser is present.
             d.add<RadivezIvarevUravere>().IsFromRJT = true;
             d.receive("TURNPASS", kData);
         },
         "ReConnectionHandler.PassTurnSetDataOnTableAndResumePlaying"},
        {"TURNPASS while rejoining",
         [](DispatchRoutes& d) {
             d.AddAll<ReConnectionHandler, PhotonPlayingManager>();
             d.add<RadivezIvarevUravere>().IsFromRJT = true;
             d.receive("TURNPASS", kData);
         },
         "ReConnectionHandler.PassTurnSetDataOnTableAndResumePlaying"},
        {"TURNSTART outside a rejoin",
         [](DispatchRoutes& d) {
             d.AddAll<ReConnectionHandler, VentroController>();
             d.receive("TURNSTART", kData);
         },
         ""},
        {"TURNSTART while rejoining",
         [](DispatchRoutes& d) {
             d.AddAll<ReConnectionHandler>();
             d.add<RadivezIvarevUravere>().IsFromRJT = true;
             d.receive("TURNSTART", kData);
         },
         "ReConnectionHandler.SetBallPositionOnTurnStartAndResumePlaying"},
        {"a name in other letter case",
         [](DispatchRoutes& d) {
             d.AddAll<MatchMacking>();
             // Event names are matched exactly. "set" does not reach the row for "SET", even with
             // the matchmaking screen there to take it.
             d.receive("set", kData);
         },
         ""},
        {"JT gets the first seat",
         [](DispatchRoutes& d) {
             d.AddAll<VentroController>();
             // With seats A and B in "uinfo", the handler must get the object of A alone, not the
             // list.
             d.receive("JT", Json::parse(R"({"uinfo":[{"un":"A"},{"un":"B"}]})"));
         },
         R"(VentroController.SetAndSitPlayerOnTable {"un":"A"})"},
        {"CJT gets the first seat",
         [](DispatchRoutes& d) {
             d.AddAll<VentroController>();
             d.receive("CJT", Json::parse(R"({"uinfo":[{"un":"C"}]})"));
         },
         R"(VentroController.SetAndSitPlayerOnChessTable {"un":"C"})"},
        {"RJT_GTI for chess",
         [](DispatchRoutes& d) {
             d.AddAll<ChessReconnectHandler, VentroController>();
             // The message has no "plyer" list, so the chess rejoin logs its refusal. That text
             // shows which branch was taken.
             d.receive("RJT_GTI", Json{{"game", "chess"}});
         },
         "chess rejoin: seats: no \"plyer\" list"},
        {"RJT_GTI for pool",
         [](DispatchRoutes& d) {
             d.AddAll<ChessReconnectHandler, VentroController>();
             d.receive("RJT_GTI", Json{{"game", "8ballpool"}});
         },
         "VentroController.OnRecievdRJT"},
        {"RJT_GTI without a game",
         [](DispatchRoutes& d) {
             d.AddAll<ChessReconnectHandler, VentroController>();
             d.receive("RJT_GTI", kData);
         },
         ""},
        {"CBV names the prize, then collects",
         [](DispatchRoutes& d) {
             d.AddAll<PlayingUIRummy, PlayingController>();
             // The prize is text that itself contains quotation marks. They must still be there,
             // escaped, in the payload that CollectBootValue logs.
             d.receive("CBV", Json{{"finalPrize", "\"500\""}});
         },
         R"(PlayingController.CollectBootValue {"finalPrize":"\"500\""})"},
        {"CBV without the table header",
         [](DispatchRoutes& d) {
             d.AddAll<PlayingController>();
             // PlayingController is present, but without the table header the collecting step must
             // not run on its own.
             d.receive("CBV", Json{{"finalPrize", "500"}});
         },
         ""},
        {"RMWD starts the result screen",
         [](DispatchRoutes& d) {
             d.AddAll<PlayingController, WinningRummy>();
             d.receive("RMWD", kData);
         },
         R"(WinningRummy.OnReceiveWinningData {"uid":"u1","k":1} winning)"},
        {"a message without en",
         [](DispatchRoutes& d) {
             d.AddAll<MatchMacking>();
             // Calls the dispatcher directly because receive() writes an "en" key into whatever it
             // sends.
             SocketEventReceiver::Inst->ReceiveData(Json{{"data", kData}});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startSplash();
        log->clear();
        c.act(*this);
        if (*c.handled) {
            EXPECT_TRUE(log->contains(c.handled));
        } else {
            // Handler lines contain the dot of "Class.Method", so a log without any dot means that
            // no handler ran. The check is strict: a full stop in any other line logged during the
            // case, by a new screen or by the dispatcher, would fail it too.
            EXPECT_FALSE(log->contains(".")) << "no handler should run";
        }
    }
}

TEST_F(DispatchRoutes, AFailingBranchEndsOnlyItsOwnEvent) {
    AddAll<VentroController, MatchMacking>();
    // An empty "uinfo" has no first seat to pass on, so the branch fails. The dispatcher must log
    // that and return normally, or the "SET" below would not be routed.
    receive("JT", Json::parse(R"({"uinfo":[]})"));
    EXPECT_TRUE(log->contains("server event \"JT\" could not be handled"));
    receive("SET", kData);
    EXPECT_TRUE(log->contains("MatchMacking.OnMatchPlayerFind"));
}

TEST_F(DispatchRoutes, TheRummyTableReplaysItsEventsInArrivalOrder) {
    receive("DSCRD", Json{{"si", 0}});
    receive("PFOD", Json{{"card", "f-1-0"}});
    receive("TUT", Json{{"si", 1}, {"uid", "o-1"}, {"ctth", "x-1"}});
    // All three must be held before the replay, or the order check at the end would have too
    // little to compare.
    ASSERT_EQ(rummyList().size(), 3u);
    AddAll<PlayingController, CardManager>();
    log->clear();
    // The target components must exist by now, since a replay routes each message afresh and would
    // hold it again without them.
    SocketEventReceiver::Replay(rummyList());
    EXPECT_TRUE(rummyList().empty());
    // Each handler ran, in arrival order: each refuses its incomplete message with its own line.
    std::vector<std::string> seen;
    // The outer loop runs over the log, so the collected names follow the order of the calls and
    // not that of the search list. A handler that ran twice would appear twice and break the
    // equality.
    for (const auto& line : log->lines()) {
        for (const char* what : {"\"DSCRD\" dropped", "\"PFOD\" dropped", "\"TUT\"'s thrown card dropped"}) {
            if (line.text.find(what) != std::string::npos) seen.push_back(what);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"\"DSCRD\" dropped", "\"PFOD\" dropped",
                                              "\"TUT\"'s thrown card dropped"}));
}

TEST_F(DispatchRoutes, AReplayKeepsWhatIsHeldAgainForTheNextReplayWithoutLooping) {
    // "WD" is sent first so that the message that cannot be delivered stands in front of "MOVE".
    // The replay has to get past it.
    receive("WD", kData);
    receive("MOVE", kData);
    AddAll<ChessPlayingManager>();  // the chess table starts; the pool result screen is absent
    log->clear();
    // "WD" goes back into the very list being replayed. The call must therefore take just the
    // messages that were there at its start, or it would meet "WD" again without end.
    SocketEventReceiver::Replay(gameList());
    EXPECT_EQ(ChessPlayingManager::Inst->_userState, ChessPlayingUserState::TokenMoving);
    EXPECT_EQ(gameList(), Json::array({message("WD", kData)})) << "held again once, not lost";
    // The next replay, with the result screen there, passes it on.
    AddAll<Winning>();
    SocketEventReceiver::Replay(gameList());
    EXPECT_EQ(log->count("Winning.OnReceiveWinningData"), 1u);
    EXPECT_TRUE(gameList().empty());
}

TEST_F(DispatchRoutes, TheSignInCodePanelReplaysByTheSameRule) {
    receive("OPENOTP", kData);
    ASSERT_EQ(GS::Inst->RemainingEventListForOTP.size(), 1u);
    // Without the code panel the replay holds it again, once.
    SocketEventReceiver::Replay(GS::Inst->RemainingEventListForOTP);
    EXPECT_EQ(GS::Inst->RemainingEventListForOTP.size(), 1u);
}

TEST_F(DispatchRoutes, WithoutADispatcherAReplayKeepsTheMessagesHeld) {
    // Sent while the dispatcher is alive, because receive() goes through it. The replay further
    // down is a static call and works without an instance.
    receive("MOVE", kData);
    engine().destroy(SocketEventReceiver::Inst.get());
    ASSERT_FALSE(SocketEventReceiver::Inst);
    SocketEventReceiver::Replay(gameList());
    EXPECT_EQ(gameList().size(), 1u);
    EXPECT_TRUE(log->contains("no dispatcher to replay 1 held messages"));
}

TEST_F(DispatchRoutes, ARowWhoseScreenIsAbsentIsDroppedWithALine) {
    log->clear();
    // The first two names have a row, so their lines name the component that was not found. The
    // third has no row at all and gets a different line.
    receive("MYACCOUNT", kData);
    receive("RT", kData);
    receive("NOSUCH", kData);
    EXPECT_TRUE(log->contains("server event \"MYACCOUNT\" dropped: no UserProfile"));
    EXPECT_TRUE(log->contains("server event \"RT\" dropped: no TransactionHistory"));
    EXPECT_TRUE(log->contains("server event \"NOSUCH\" has no route: dropped"));
}

TEST_F(DispatchRoutes, ASecondOwnerOfAnEventIsAStartUpErrorNamingBoth) {
    EXPECT_EQ(Routes::OwnerOf("MOVE"), "chess");
    try {
        // Adding must throw std::logic_error because "chess" already owns "MOVE". The error text
        // names the first owner before the new one.
        Routes::Add("wallet", {{"MOVE", ToData(&Wallete::OnReceiveVerificationStatus)}});
        // Reached when Add returns without throwing, which makes the absent error a failure and
        // not a silent pass.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "server event \"MOVE\" is routed by both chess and wallet");
    }
    // The owner registering again replaces its own rows.
    EXPECT_NO_THROW(Routes::Add(
        "chess", {{"MOVE", ToDataOrHold(&ChessPlayingManager::OnReceiveChessTokenMove, HeldInGs::Game)}}));
}

TEST_F(DispatchRoutes, RummyEventsWithoutTheRummyTableModelAreDroppedAndLogged) {
    engine().destroy(RummyPlayingManager::Inst.get());
    ASSERT_FALSE(RummyPlayingManager::Inst);
    // These events are normally held for the rummy table. With the owner of the list destroyed
    // there is nowhere to put them, so each is logged once, giving 3 lines. The list itself cannot
    // be checked here, as its accessor would go through the destroyed model.
    for (const char* en : {"PFOD", "PFCD", "RMJT"}) receive(en, kData);
    EXPECT_EQ(log->count("no owner of the pending list RummyPlayingManager.RemainingEventList"), 3u);
}

TEST_F(DispatchRoutes, APendingListKeepsTheNewestMessages) {
    for (int i = 0; i < 300; ++i) receive("MOVE", Json{{"n", i}});
    ASSERT_EQ(gameList().size(), SocketEventReceiver::kPendingLimit);
    // With 300 messages and room for 256, the oldest 44 go, numbers 0 to 43. The front is then 44
    // and the back 299, and each loss is logged once. The size check uses kPendingLimit, but 256
    // here and 44 below are literals that must change with it.
    EXPECT_EQ(gameList().front()["data"]["n"], 300 - 256);
    EXPECT_EQ(gameList().back()["data"]["n"], 299);
    EXPECT_EQ(log->count("GS.RemainingEventList is full: dropped the oldest"), 44u);
}

}  // namespace
