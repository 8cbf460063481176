#pragma once
// The rummy variants the lobby offers, one row each: what the variant chooser shows, which category list it
// asks the server for, which options it offers, how a join is confirmed and sent. The lobby, its pop-up
// actions and the request builders all read this table; a new variant is one new row.

#include <cstdint>
#include <string_view>
#include <vector>

#include "shell/SharedEnums.h"

/// One option button of the table chooser ("2Player", "101Pool") and the picture object it selects.
struct RummyOption {
    const char* button;  ///< the name the chooser's button sends
    std::int64_t value;  ///< players, deals or pool points
    const char* sprite;  ///< the object that shows it selected
};

/// A set of options of which one is selected at a time.
struct RummyOptionGroup {
    enum class Kind {
        Count,       ///< players or deals: asks again for the category list with that count
        PoolPoints,  ///< the pool points of the join
    };
    Kind kind;
    /// The first option is selected when the chooser starts and when it closes.
    bool firstIsDefault;
    std::vector<RummyOption> options;
};

struct RummyVariant {
    TypeOfRummy type;
    /// The rummy type screen's button that opens the chooser for this variant.
    const char* typeButton;
    /// The category list request and the name of its count member.
    const char* categoryEvent;
    const char* countKey;
    /// The member of a category that holds its entry value, and the factor the shown entry fee applies.
    const char* entryKey;
    float entryFactor;
    /// The chooser's header, its centre panel and the entry-fee panel whose value it writes.
    const char* header;
    const char* panel;
    const char* entryPanel;
    std::vector<RummyOptionGroup> options;
    /// The confirmation pop-up: its PopUpType and the variant's words in the question.
    const char* confirmType;
    const char* confirmWords;
    /// The quick-play join requests.
    const char* practiceJoin;
    const char* cashJoin;
    /// The join carries the chosen pool points.
    bool joinsWithPoolPoints;
    /// "gt" of a private table of this variant.
    const char* privateTableType;
    /// OK on the confirmation hides the rummy type screen.
    bool confirmHidesTypeScreen;
};

/// Every variant, in the order of the lobby.
const std::vector<RummyVariant>& RummyVariants();
/// The row of a variant; null for a variant the lobby does not offer.
const RummyVariant* RummyVariantOf(TypeOfRummy type);
/// The row whose confirmation has this PopUpType; null for none.
const RummyVariant* RummyVariantConfirmedBy(std::string_view popUpType);
/// The row opened by this rummy type button; null for none.
const RummyVariant* RummyVariantOfButton(std::string_view typeButton);
