#pragma once
// The wallet screen of the lobby scenes: one panel with three tabs, adding funds ("AddFund"), withdrawing
// funds ("WithdrawalFund", with the payout-method and bank screens over it) and identity verification
// ("Verification", the upload form, with its status view "Verification_Status"). It shows the limits from
// the configuration, asks the server for the verification state and the payout data, and keeps the payout
// data for the payout and withdrawal screens. Shown and hidden by scale; first instance wins.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"

class Wallete : public engine::Singleton<Wallete> {
  public:
    static constexpr const char* kSelectedSprite = "sprites/wallet/selected";
    static constexpr const char* kUnselectedSprite = "sprites/wallet/unselected";
    /// The reason shown for a rejected document whose record has none.
    static constexpr const char* kDefaultRejectReason = "image not visible clearly";

    /// The last payout data ("WITHDRAW_REQ_DATA" "data"), kept whole; an empty object until the first.
    engine::Json WithdrawalMethodData = engine::Json::object();
    /// The server holds bank details / a UPI id for the player.
    bool isBankDataSubmitted = false;
    bool isUpiDataSubmitted = false;

    void Awake() override;
    void Start() override;

    /// Shows the wallet on the "AddFund" tab; sends nothing.
    void OpenWalleteScreen();
    void CloseWalleteScreen();
    void OnClickBtn(const std::string& btnName);
    /// "AddFund", "WithdrawalFund" or "Verification"; anything else changes nothing.
    void SetView(const std::string& viewType);
    /// "Submitted", "Rejected" or "Approved" over the verification tab; anything else changes nothing.
    void SetVerificationStatus(const std::string& statusType);
    /// "DS": the three documents' states decide the verification tab.
    void OnReceiveVerificationStatus(const engine::Json& data);
    /// "UDV": the server took a document submission.
    void SetSubmittedView();
    /// "WITHDRAW_REQ_DATA": the payout data and its two flags.
    void OnReceiveWithdrawalData(const engine::Json& data);
    /// The three limit texts from the configuration, as they are.
    void SetMinWithdrawalDepositeValue();
    void EnableChangePaymentMethod();
    void EnableSetPaymentMethod();
    /// Closes the bank and payout screens, shows the wallet on the "WithdrawalFund" tab.
    void CloseAllScreenAndOpenVerificationScreen();

    /// Read back (the console, tests): the open tab's name, "" when none is shown.
    std::string OpenTab() const;

  private:
    engine::SceneObject* Panel(const std::string& name) const;

    engine::Handle<engine::SceneObject> addFund_, withdrawalFund_, verification_;
    engine::Handle<engine::SceneObject> btnAddFund_, btnWithdrawFund_, btnVerifications_;
    engine::Handle<engine::SceneObject> status_, rejectedText_;
    engine::Handle<engine::SceneObject> dataSubmitted_, dataPending_;
    engine::Handle<engine::SceneObject> bankScreen_, paymentScreen_;
};
