#include "link/SocketEventReceiver.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "account/AvtarScreen.h"
#include "account/EmailVerifyScreen.h"
#include "account/FeedBack.h"
#include "account/FindFriend.h"
#include "account/LoginProcess.h"
#include "account/MobileLoginVerification.h"
#include "account/MobileVarification.h"
#include "account/Registration.h"
#include "account/UserProfile.h"
#include "account/UserSupport.h"
#include "chess/ChessBoardController.h"
#include "chess/ChessPlayingManager.h"
#include "chess/ChessPlayingUi.h"
#include "chess/ChessReconnectHandler.h"
#include "chess/WinningChess.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Text.h"
#include "link/LinkLog.h"
#include "link/SocketHandler.h"
#include "lobby/GameHistory.h"
#include "lobby/GameSelection.h"
#include "lobby/GameTypeHandler.h"
#include "lobby/MatchMacking.h"
#include "lobby/PlayingChat.h"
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
#include "shell/ErrorPopUp.h"
#include "shell/GS.h"
#include "shell/GlobalClass.h"
#include "shell/VentrosConfig.h"
#include "wallet/AddMoney.h"
#include "wallet/CashFeeCallback.h"
#include "wallet/LuckyDraw.h"
#include "wallet/RedeemReferralPopup.h"
#include "wallet/RefferanceProgramme.h"
#include "wallet/TransactionHistory.h"
#include "wallet/Wallete.h"

using engine::Json;

namespace {

const Json kAbsent;

/// What one branch does with the whole message, its "data" and the dispatcher.
using Branch = std::function<void(SocketEventReceiver&, const Json& message, const Json& data)>;

/// Calls `handle` on T's instance when it exists; otherwise the message is dropped.
template <class T, class F>
void To(F&& handle) {
    if (T* inst = T::Inst.get()) handle(*inst);
}

/// Calls `handle` on T's instance, or holds the message in `list`.
template <class T, class F>
void ToOrHold(F&& handle, engine::Json* list, std::string_view listName, const Json& message) {
    if (T* inst = T::Inst.get()) {
        handle(*inst);
    } else if (list) {
        SocketEventReceiver::Hold(*list, message, listName);
    } else {
        engine::Log::warning(std::string("no owner of the pending list ") + std::string(listName) +
                             ": dropped " + LinkLog::MaskedText(message));
    }
}

Json* GsList(Json GS::*list) {
    return GS::Inst ? &(GS::Inst.get()->*list) : nullptr;
}

Json* RummyList() {
    return RummyPlayingManager::Inst ? &RummyPlayingManager::Inst->RemainingEventList : nullptr;
}

/// The handler gets the whole message, the data, or nothing.
#define DATA_TO(T, M) [](SocketEventReceiver&, const Json&, const Json& d) { To<T>([&](T& s) { s.M(d); }); }
#define MESSAGE_TO(T, M) \
    [](SocketEventReceiver&, const Json& m, const Json&) { To<T>([&](T& s) { s.M(m); }); }
#define CALL_TO(T, M) [](SocketEventReceiver&, const Json&, const Json&) { To<T>([&](T& s) { s.M(); }); }
#define POPUP(H, MSG, TYPE) \
    [](SocketEventReceiver&, const Json&, const Json&) { ShowOneButtonPopUp(H, MSG, TYPE); }

std::string TrimChars() {
    return VentrosConfig::Inst ? VentrosConfig::Inst->trim_char_arry : std::string(engine::kQuote);
}

/// data.msg trimmed with the configuration's characters; a failure when absent.
std::string Msg(const Json& data) {
    const Json* msg = engine::getField(data, "msg");
    if (!msg) throw std::runtime_error("no \"msg\"");
    return engine::trimmedValue(*msg, TrimChars());
}

Branch RummyToOrHold(void (PlayingController::*method)(const Json&)) {
    return [method](SocketEventReceiver&, const Json& m, const Json& d) {
        ToOrHold<PlayingController>([&](PlayingController& p) { (p.*method)(d); }, RummyList(),
                                    "RummyPlayingManager.RemainingEventList", m);
    };
}

Branch CardsToOrHold(void (CardManager::*method)(const Json&)) {
    return [method](SocketEventReceiver&, const Json& m, const Json& d) {
        if (PlayingController::Inst) {
            To<CardManager>([&](CardManager& c) { (c.*method)(d); });
        } else {
            // Held like the other rummy events; without the rummy table model it is dropped, logged.
            ToOrHold<PlayingController>([](PlayingController&) {}, RummyList(),
                                        "RummyPlayingManager.RemainingEventList", m);
        }
    };
}

template <class T>
Branch GameToOrHold(void (T::*method)(const Json&)) {
    return [method](SocketEventReceiver&, const Json& m, const Json& d) {
        ToOrHold<T>([&](T& s) { (s.*method)(d); }, GsList(&GS::RemainingEventList), "GS.RemainingEventList",
                    m);
    };
}

const std::unordered_map<std::string, Branch>& Branches() {
    static const std::unordered_map<std::string, Branch> table = {
        // --- Sign-in and player services ---
        {"SP", [](SocketEventReceiver& r, const Json&, const Json& d) { r.ReceiveSignIn(d); }},
        {"NR", POPUP("Registration", "User Not Registered.", "NR")},
        {"WP", POPUP("Wrong Password", "Wrong Password Entered !!", "WP")},
        {"ALREG", POPUP("Alert", "User Already Registered.", "")},
        {"NCC", POPUP("Alert", "Your account has been login with another device", "MultiLogin")},
        {"WOTP",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             ShowOneButtonPopUp("OTP", Msg(d), "OTP");
             To<MobileLoginVerification>([](MobileLoginVerification& s) { s.ClearOtp(); });
             To<MobileVarification>([](MobileVarification& s) { s.ClearOtp(); });
         }},
        {"FS", [](SocketEventReceiver&, const Json&, const Json& d) { ShowOneButtonPopUp("Alert", Msg(d), ""); }},
        {"DONE", CALL_TO(LoginProcess, ConnectAgain)},
        {"SREG", MESSAGE_TO(Registration, OnReceiveRegistrationData)},
        {"VF", DATA_TO(EmailVerifyScreen, OnReceiveEmailVerification)},
        {"VFM", [](SocketEventReceiver& r, const Json&, const Json& d) { r.ReceiveVerifyMobile(d); }},
        {"VERIFY_OTP", DATA_TO(MobileVarification, OnReceiveMobileVarification)},
        {"VMOBILE", DATA_TO(MobileVarification, OnReceiveMobileVarification)},
        {"RESEND",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (MobileLoginVerification::Inst) {
                 MobileLoginVerification::Inst->OnReceiveResendOtp(d);
             } else {
                 To<MobileVarification>([&](MobileVarification& s) { s.OnReceiveResendOtp(d); });
             }
         }},
        {"RESEND_OTP", DATA_TO(MobileVarification, OnReceiveResendOtp)},
        {"SMOTP",
         [](SocketEventReceiver&, const Json& m, const Json& d) {
             ToOrHold<MobileVarification>(
                 [&](MobileVarification& s) {
                     engine::Log::info("____In The Mobile Is Not Null and SMOTP_____");
                     s.SetAndOpenOtpScreen(d);
                     s.OpenMobileVarificationScreen();
                 },
                 GsList(&GS::RemainingEventListForMobile), "GS.RemainingEventListForMobile", m);
         }},
        {"GETMOBILE",
         [](SocketEventReceiver&, const Json& m, const Json& d) {
             ToOrHold<MobileVarification>(
                 [&](MobileVarification& s) {
                     s.SetAndOpenEnterMobileScreen(d);
                     s.OpenMobileVarificationScreen();
                 },
                 GsList(&GS::RemainingEventListForMobile), "GS.RemainingEventListForMobile", m);
         }},
        {"OPENOTP",
         [](SocketEventReceiver& r, const Json& m, const Json& d) {
             if (MobileLoginVerification::Inst) {
                 MobileLoginVerification::Inst->SetAndOpenOtpScreen(d);
                 return;
             }
             if (Json* list = GsList(&GS::RemainingEventListForOTP))
                 SocketEventReceiver::Hold(*list, m, "GS.RemainingEventListForOTP");
             r.engine().loadScene(std::string(GlobalClass::Login));
         }},
        {"UA", DATA_TO(AvtarScreen, OnReceiveUpdateAvtaar)},
        {"UUN", [](SocketEventReceiver& r, const Json&, const Json& d) { r.ReceiveUserName(d); }},
        {"MYACCOUNT", DATA_TO(UserProfile, SetProfileData)},
        {"HISTORY", DATA_TO(UserProfile, OnReceiveGameHistoryData)},
        {"GFM", DATA_TO(UserSupport, OnReceiveUserSupport)},
        {"GAF", DATA_TO(FeedBack, OnReceiveFeedbackUsers)},
        {"IU", DATA_TO(FindFriend, OnReceveSearchFriendData)},
        {"ALLF", DATA_TO(FindFriend, OnReceiveRequestedUserList)},
        {"LPR", DATA_TO(FindFriend, OnReceivePendingFriendList)},
        // --- App shell ---
        {"PUP", MESSAGE_TO(ErrorPopUp, OnReceiveErrorMsg)},
        {"UC", [](SocketEventReceiver& r, const Json&, const Json& d) { r.ReceiveChips(d); }},
        // --- Lobby and matchmaking ---
        {"BVL", MESSAGE_TO(VentroController, OnReceiveBootValueForEightBallPool)},
        {"CBVL", MESSAGE_TO(VentroController, OnReceiveBootValueForChess)},
        {"GTI", MESSAGE_TO(VentroController, SetGameTableInformation)},
        {"JT",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             const Json* seat = engine::getPath(d, "uinfo[0]");
             if (!seat) throw std::runtime_error("no \"uinfo[0]\"");
             To<VentroController>([&](VentroController& v) { v.SetAndSitPlayerOnTable(*seat); });
         }},
        {"CGTI", MESSAGE_TO(VentroController, SetChessGameTableInformation)},
        {"CJT",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             const Json* seat = engine::getPath(d, "uinfo[0]");
             if (!seat) throw std::runtime_error("no \"uinfo[0]\"");
             To<VentroController>([&](VentroController& v) { v.SetAndSitPlayerOnChessTable(*seat); });
         }},
        {"RJT_GTI",
         [](SocketEventReceiver& r, const Json&, const Json& d) {
             const Json* game = engine::getField(d, "game");
             if (!game) return;
             if (engine::trimmedValue(*game) == "chess") {
                 To<ErrorPopUp>([](ErrorPopUp& p) { p.CloseErrorPopUp(); });
                 To<ChessReconnectHandler>([&](ChessReconnectHandler& c) { c.ManageReconnecting(d); });
             } else {
                 // Run by the pool table when there is one, so the rejoin goes with the table it rebuilds.
                 To<VentroController>([&](VentroController& v) {
                     engine::Component* owner = &r;
                     if (ReConnectionHandler::Inst) owner = ReConnectionHandler::Inst.get();
                     owner->startCoroutine(v.OnRecievdRJT(d), "OnRecievdRJT");
                 });
             }
         }},
        {"GH", DATA_TO(GameHistory, OnReceiveGameHistoryData)},
        {"GMS", DATA_TO(GameSelection, OnReceiveOnlinePlayer)},
        {"GFNC", DATA_TO(GameSelection, OnReceiveMassageNotification)},
        {"GPTC", DATA_TO(GameTypeHandler, SetSelectGameData)},
        {"GPTCL", DATA_TO(GameTypeHandler, SetSelectGameData)},
        {"GDTC", DATA_TO(GameTypeHandler, SetSelectGameData)},
        {"GPUTC", DATA_TO(GameTypeHandler, SetSelectGameData)},
        {"SET", DATA_TO(MatchMacking, OnMatchPlayerFind)},
        {"CBL",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (ChessPlayingManager::Inst) {
                 ChessPlayingManager::Inst->OnReceiveChessUserLeave(d);
             } else {
                 To<MatchMacking>([&](MatchMacking& s) { s.OnReceiveChessUserLeave(d); });
             }
         }},
        {"SMIT", DATA_TO(PlayingChat, DisplyMsgOnUserProfile)},
        {"SEMOJI", DATA_TO(PlayingChat, DisplayImojiOnUserProfile)},
        {"GACM", DATA_TO(PlayingChat, SetSeverPredefineMsg)},
        // --- Rummy table ---
        {"RMGTI", [](SocketEventReceiver& r, const Json& m, const Json&) { r.ReceiveRummyTableInfo(m); }},
        {"RJTR", [](SocketEventReceiver& r, const Json& m, const Json&) { r.ReceiveRummyRejoin(m); }},
        {"RTS",
         [](SocketEventReceiver& r, const Json& m, const Json&) {
             if (PlayingController::Inst) {
                 r.ReceiveRoundTimerStart(m);
             } else if (Json* list = RummyList()) {
                 SocketEventReceiver::Hold(*list, m, "RummyPlayingManager.RemainingEventList");
             }
         }},
        {"RMJT", RummyToOrHold(&PlayingController::SetAndSitPlayerOnTable)},
        {"SMC", RummyToOrHold(&PlayingController::SetCardAndStartGame)},
        {"RMUTS", RummyToOrHold(&PlayingController::SetAndStartUserTurn)},
        {"PFOD", CardsToOrHold(&CardManager::OnReceivePickCardFromOpenDeck)},
        {"PFCD", CardsToOrHold(&CardManager::OnReceivePickCardFromCloseDeck)},
        {"DSCRD", RummyToOrHold(&PlayingController::OnReceiveDiscardCard)},
        {"SDC",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (PlayingController::Inst) To<CardManager>([&](CardManager& c) { c.SetWildCardAndOpenDeck(d); });
         }},
        {"DC", DATA_TO(PlayingController, OnReceiveDicardedCard)},
        {"FNS", DATA_TO(PlayingController, OnReceiveFinishCard)},
        {"DECL", DATA_TO(PlayingController, OnReceiveDeclare)},
        {"INDECL", DATA_TO(PlayingController, OnInvalidDeclare)},
        {"TUT", DATA_TO(PlayingController, OnReceiveUserTimeOut)},
        {"DRC", DATA_TO(PlayingController, OnReceiveUserDrop)},
        {"LT", DATA_TO(PlayingController, OnReceiveLeaveTable)},
        {"RMLT", DATA_TO(PlayingController, OnReceiveLeaveTable)},
        {"UPC", DATA_TO(PlayingController, UpdateUserPlayingCash)},
        {"UTC", DATA_TO(PlayingController, AddUpdatedCashInList)},
        {"CBV",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (!PlayingUIRummy::Inst || !PlayingController::Inst) return;
             const Json* prize = engine::getField(d, "finalPrize");
             if (!prize) throw std::runtime_error("no \"finalPrize\"");
             PlayingUIRummy::Inst->setWinAmount(engine::trimmedValue(*prize, TrimChars()));
             PlayingController::Inst->CollectBootValue(d);
         }},
        {"RMWD",
         [](SocketEventReceiver& r, const Json&, const Json& d) {
             To<WinningRummy>([&](WinningRummy& w) {
                 r.startCoroutine(w.OnReceiveWinningData(d, "winning"), "OnReceiveWinningData");
             });
         }},
        // --- Pool ---
        {"TIMEOUT",
         [](SocketEventReceiver& r, const Json&, const Json& d) {
             if (GlobalClass::GetCurrentScene() == "Pool" && engine::hasField(d, "timeout")) r.ReceivePoolTimeOut(d);
         }},
        {"TAKESHORT", CALL_TO(UserController, OnUserTurnTaken)},
        {"BALLSTABLE",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (!engine::hasField(d, "uid")) return;
             To<RadivezIvarevUravere>([&](RadivezIvarevUravere& s) { s.OnOpponentBallStopedEventRecieved(d); });
         }},
        {"TURNPASS",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (VentroController::Inst && VentroController::Inst->IsFromRJT) {
                 To<ReConnectionHandler>([&](ReConnectionHandler& s) { s.PassTurnSetDataOnTableAndResumePlaying(d); });
             } else {
                 To<PhotonPlayingManager>([&](PhotonPlayingManager& s) { s.CheckAndMatchBallPositions(d); });
             }
         }},
        {"TURNSTART",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             if (!VentroController::Inst || !VentroController::Inst->IsFromRJT) return;
             To<ReConnectionHandler>([&](ReConnectionHandler& s) { s.SetBallPositionOnTurnStartAndResumePlaying(d); });
         }},
        {"WD", GameToOrHold(&Winning::OnReceiveWinningData)},
        {"WUL", DATA_TO(Winning, CheckOpponentAndDecideWinner)},
        {"BL", DATA_TO(GamePlayController, OnUserExitGame)},
        {"FINALBALLSPOS", [](SocketEventReceiver&, const Json&, const Json&) {}},
        {"POTEDBALL", [](SocketEventReceiver&, const Json&, const Json&) {}},
        {"STRIPSBALL", [](SocketEventReceiver&, const Json&, const Json&) {}},
        {"SOLIDBALL", [](SocketEventReceiver&, const Json&, const Json&) {}},
        // --- Chess ---
        {"MOVE", GameToOrHold(&ChessPlayingManager::OnReceiveChessTokenMove)},
        {"UTS", GameToOrHold(&ChessPlayingManager::OnReceiveUserTurnStart)},
        {"UTCH", GameToOrHold(&ChessPlayingUi::OnReceiveUpdatePlayingUserCash)},
        {"CTCB", DATA_TO(ChessPlayingManager, OnReceiveCurrentTap)},
        {"GVM", DATA_TO(ChessBoardController, OnReceiveTokenMovePath)},
        {"CWD", DATA_TO(WinningChess, OnReceiveWinningDataChess)},
        // --- Wallet, KYC and rewards ---
        {"CASHFREE_REQ", DATA_TO(CashFeeCallback, OnReceieveCashFreeRequest)},
        {"CASHFREE_RES", DATA_TO(AddMoney, OnReceiveCashfreeRes)},
        {"DS", DATA_TO(Wallete, OnReceiveVerificationStatus)},
        {"UDV", CALL_TO(Wallete, SetSubmittedView)},
        {"WITHDRAW_REQ_DATA", DATA_TO(Wallete, OnReceiveWithdrawalData)},
        {"RT", DATA_TO(TransactionHistory, OnReceiveTransactionHistoryData)},
        {"CHECK_RFC", DATA_TO(RedeemReferralPopup, OnReceiveRfcCheck)},
        {"CHECK_RF_USER", DATA_TO(RedeemReferralPopup, OnReceiveIsUserReferOrNot)},
        {"REDEEM", DATA_TO(RedeemReferralPopup, ShowRedeemSuccessMsg)},
        {"GET_REFERAL_LIST", DATA_TO(RefferanceProgramme, OnReceiveReferralList)},
        {"GLDD", DATA_TO(LuckyDraw, OnReceiveLuckyDrawData)},
        {"PARTICIPATE", DATA_TO(LuckyDraw, OnReceiveParticipatedData)},
        {"ADDBANKDATA",
         [](SocketEventReceiver& r, const Json&, const Json& d) {
             if (engine::hasField(d, "type")) r.ReceiveBankData(d);
         }},
        {"MINDEPOSITE",
         [](SocketEventReceiver&, const Json&, const Json& d) {
             engine::Screen::setOrientation(engine::ScreenOrientation::LandscapeLeft);
             ShowOneButtonPopUp("Alert", Msg(d), "");
         }},
        {"UPDATECHIPS",
         [](SocketEventReceiver&, const Json&, const Json& d) { ShowOneButtonPopUp("Alert", Msg(d), ""); }},
    };
    return table;
}

#undef DATA_TO
#undef MESSAGE_TO
#undef CALL_TO
#undef POPUP

}  // namespace

void SocketEventReceiver::OnEnable() {
    SocketHandler::OnSocketResponse.add(this, &SocketEventReceiver::ReceiveData);
}

void SocketEventReceiver::OnDisable() {
    SocketHandler::OnSocketResponse.remove(this, &SocketEventReceiver::ReceiveData);
}

void SocketEventReceiver::ReceiveData(const Json& message) {
    const Json* en = engine::getField(message, "en");
    if (!en) return;
    const std::string name = engine::trimmedValue(*en);
    const auto& table = Branches();
    const auto branch = table.find(name);
    if (branch == table.end()) return;
    const Json* data = engine::getField(message, "data");
    try {
        branch->second(*this, message, data ? *data : kAbsent);
    } catch (const std::exception& e) {
        engine::Log::error("server event \"" + name + "\" could not be handled (" + e.what() +
                           "): " + LinkLog::MaskedText(message));
    }
}

void SocketEventReceiver::Hold(Json& list, const Json& message, std::string_view listName) {
    if (!list.is_array()) list = Json::array();
    while (list.size() >= kPendingLimit) {
        engine::Log::warning(std::string(listName) + " is full: dropped the oldest " +
                             LinkLog::MaskedText(list.front()));
        list.erase(list.begin());
    }
    list.push_back(message);
}

void SocketEventReceiver::Replay(Json& list) {
    if (!list.is_array() || list.empty()) {
        list = Json::array();
        return;
    }
    const Json held = list;
    SocketEventReceiver* receiver = Inst.get();
    for (const Json& message : held) {
        if (receiver) receiver->ReceiveData(message);
    }
    list = Json::array();
}

void ShowOneButtonPopUp(const std::string& header, const std::string& message, const std::string& popUpType) {
    ErrorPopUp* p = ErrorPopUp::Inst.get();
    if (!p) {
        engine::Log::warning("no message pop-up to show \"" + header + "\" / \"" + message + "\"");
        return;
    }
    p->ShowErrorMsg(header, message);
    p->PopUpType = popUpType;
    if (p->Txt_ErrorPanelMsg) p->Txt_ErrorPanelMsg->setText("");
    p->SetBtnPosition(1);
}
