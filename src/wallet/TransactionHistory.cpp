/*
 * Fills the history list from a server answer, reusing row objects and the loaded row template
 * between answers. OnReceiveTransactionHistoryData does the work in one pass and shows the screen
 * only as its last step. Any problem on the way is thrown as an exception and ends as one logged
 * warning. TransactionHistoryCell holds the text handles of a row, which must be found before the
 * row is filled.
 */
#include "wallet/TransactionHistory.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/SceneSearch.h"
#include "shell/VentrosConfig.h"
#include "wallet/WalletView.h"

using engine::Json;

namespace {

engine::Text* TextAt(engine::SceneObject& root, const char* name) {
    engine::SceneObject* o = FindInChildren(root, name);
    return o ? o->getComponent<engine::Text>() : nullptr;
}

// Does nothing on an empty handle, so a row that lacks one of its texts still gets the others.
void Put(engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

}  // namespace

void TransactionHistoryCell::Awake() {
    Date = engine::Handle<engine::Text>(TextAt(object(), "Txt_Date"));
    Amount = engine::Handle<engine::Text>(TextAt(object(), "Txt_Amount"));
    Discription = engine::Handle<engine::Text>(TextAt(object(), "Txt_Discription"));
}

engine::SceneObject* TransactionHistory::Part(const char* name) const {
    return FindInChildren(object(), name);
}

// Loads again when rowTemplate has changed since the last load, and also when that load gave
// nothing, so a failure is not remembered.
engine::TemplatePtr TransactionHistory::RowTemplate() {
    if (!template_ || templatePath_ != rowTemplate) {
        engine::Resources resources(engine().loader().assetsDir() / "resources");
        template_ = resources.templateAt(rowTemplate);
        templatePath_ = rowTemplate;
    }
    return template_;
}

// An unknown type gives "", which the caller takes as "leave the title alone".
std::string TransactionHistory::TitleFor(const std::string& type) {
    if (type == "all") return "All";
    if (type == "withdraw") return "Withdrawals";
    if (type == "deposit") return "Deposit";
    return {};
}

// The value only picks the colour, and the text is shown as received: "-50" turns red and "10.50"
// green without losing its last zero. Zero counts as green.
std::string TransactionHistory::AmountText(const std::string& shown, double value) {
    return (value < 0 ? "<Color=red>" : "<Color=green>") + shown + "</Color>";
}

void TransactionHistory::OnReceiveTransactionHistoryData(const Json& data) {
    try {
        const std::string trim = VentrosConfig::TrimChars();
        // A missing field reads as "", so a row without a date or description is filled with
        // blanks, while a missing amount fails the number check below.
        auto value = [&trim](const Json& o, const char* key) {
            const Json* v = engine::getField(o, key);
            return v ? engine::trimmedValue(*v, trim) : std::string();
        };
        if (const std::string title = TitleFor(value(data, "type")); !title.empty())
            wallet::SetText(Part("Title_History"), title);
        engine::SceneObject* content = Part("Content_TransactionHistory");
        if (!content) throw std::runtime_error("the screen has no \"Content_TransactionHistory\"");
        rows_.Begin(*content);
        // However the answer ends, the list keeps the rows it reached and no more.
        std::size_t used = 0;
        // The destructor runs on a normal end and on a throw alike. It holds references, so it
        // sees the final value of used, not the 0 it started with.
        struct EndRows {
            ReusedRows& rows;
            std::size_t& used;
            ~EndRows() { rows.End(used); }
        } endRows{rows_, used};
        const Json* list = engine::getField(data, "th");
        if (!list || !list->is_array()) throw std::runtime_error("the answer has no \"th\" list");
        const std::size_t n = engine::arrayLength(*list);
        // An empty list needs no template, so it succeeds with no rows even if the template cannot
        // be loaded.
        const engine::TemplatePtr tpl = n ? RowTemplate() : nullptr;
        if (n && !tpl) throw std::runtime_error("the row template \"" + rowTemplate + "\" is missing");
        for (std::size_t i = 0; i < n; ++i) {
            const Json& entry = *engine::elementAt(*list, i);
            engine::SceneObject* row = rows_.Row(i, tpl);
            if (!row) throw std::runtime_error("row " + std::to_string(i) + " could not be made");
            // Counted before the row is filled, so a failure further down still keeps this row.
            // With five entries and "abc" as the third amount, used is 3: two full rows, then one
            // with a date and description but no amount.
            used = i + 1;
            row->transform().setLocalScale({1, 1, 1});
            auto* cell = row->getComponent<TransactionHistoryCell>();
            if (!cell) throw std::runtime_error("the row template has no TransactionHistoryCell");
            Put(cell->Date, engine::RichText::escape(value(entry, "cd")) + "\n<Color=orange>" +
                                engine::RichText::escape(value(entry, "time")) + "</Color>");
            Put(cell->Discription, engine::RichText::escape(value(entry, "tp")));
            const std::string amount = value(entry, "c");
            const auto parsed = engine::parseDouble(amount);
            if (!parsed) {
                // A reused row may still carry the amount of an earlier answer, so it is blanked
                // before the error leaves the loop.
                Put(cell->Amount, "");
                throw std::runtime_error("row " + std::to_string(i) + ": the amount \"" + amount +
                                         "\" is not a number");
            }
            Put(cell->Amount, AmountText(engine::RichText::escape(amount), *parsed));
        }
        // Scrolling is switched off while the content is moved back to y 0, and EnableScroll turns
        // it on again after the delay.
        SetScroll(false);
        if (engine::SceneObject* scroll = Part("Scroll View_TransactionHistory")) {
            auto* view = scroll->getComponent<engine::ScrollRect>();
            if (engine::RectTransform* c = view ? view->content() : nullptr) {
                engine::Vec3 p = c->anchoredPosition3D();
                c->setAnchoredPosition3D({p.x, 0, p.z});
            }
        }
        reinvoke("EnableScroll", kScrollEnableDelaySeconds, &TransactionHistory::EnableScroll);
        // Not reached after an exception, so a failed answer does not open the screen; if it is
        // already open, it stays open.
        wallet::SetScale(&object(), 1);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string(kErrorPrefix) + " " + e.what());
    }
}

void TransactionHistory::SetScroll(bool on) {
    engine::SceneObject* scroll = Part("Scroll View_TransactionHistory");
    if (auto* view = scroll ? scroll->getComponent<engine::ScrollRect>() : nullptr) view->setEnabled(on);
}

void TransactionHistory::EnableScroll() {
    SetScroll(true);
}

// Closing only scales the screen to 0; the rows remain for the next answer to reuse.
void TransactionHistory::OnClickBtn(const std::string& btnName) {
    if (btnName == "close") wallet::SetScale(&object(), 0);
}
