#pragma once
// The transaction list of the lobby scenes: the server's "RT" answer (asked for by the profile with "RT"
// {filter}) shown as rows of date and time, description and coloured amount under
// "Content_TransactionHistory", the title "Title_History" naming the filter. Each answer replaces the rows,
// scrolls the list ("Scroll View_TransactionHistory") back to its top with scrolling off until
// "EnableScroll" 0.5 s later, and shows the screen (scale one). "close" hides it.
//
// Received values are trimmed of the configured quote characters and shown literally (the fixed colour tags
// still render); the amount is shown exactly as received. Any failure (no "th", an amount that is not a
// number, a missing row template) is logged under kErrorPrefix and the screen is not opened; rows made
// before it stay.

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "shell/ReusedRows.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

/// One row of the list; its texts are the template's children "Txt_Date", "Txt_Amount", "Txt_Discription".
class TransactionHistoryCell : public engine::Component {
  public:
    engine::Handle<engine::Text> Date;
    engine::Handle<engine::Text> Amount;
    engine::Handle<engine::Text> Discription;

    void Awake() override;
};

class TransactionHistory : public engine::Singleton<TransactionHistory> {
  public:
    static constexpr const char* kErrorPrefix = "______Transaction History Error_______";
    static constexpr double kScrollEnableDelaySeconds = 0.5;
    /// The row template's resource path.
    std::string rowTemplate = "_prefabs/TransactionHistoryCell";

    /// "RT": {type: "all" | "withdraw" | "deposit", th: [{cd, time, tp, c}]}.
    void OnReceiveTransactionHistoryData(const engine::Json& data);
    /// The title for a filter: "All", "Withdrawals", "Deposit"; "" for any other (the title is kept).
    static std::string TitleFor(const std::string& type);
    /// The amount's text: red below 0, else green, the amount as received.
    static std::string AmountText(const std::string& shown, double value);
    void EnableScroll();
    void OnClickBtn(const std::string& btnName);

  private:
    engine::SceneObject* Part(const char* name) const;
    void SetScroll(bool on);
    engine::TemplatePtr RowTemplate();

    ReusedRows rows_;
    engine::TemplatePtr template_;
    std::string templatePath_;
};
