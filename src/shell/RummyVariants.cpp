/*
 * Holds the variants as one constant table and answers lookups by type, confirmation pop-up type
 * or chooser button. The three lookups share first(), which scans the rows in order and returns a
 * pointer into the table, or null when nothing matches. The table is built once and never changed,
 * so these pointers stay valid while the program runs.
 */
#include "shell/RummyVariants.h"

namespace {

using Kind = RummyOptionGroup::Kind;

// Values are given by position, so they must follow the member order of RummyVariant; two
// neighbouring strings swapped would still compile. entryFactor scales the shown fee: a category
// value of 0.5 becomes 40 with 80.0f and stays 0.5 with 1.0f. Pool Rummy has two option groups, a
// player count and the pool points, and is the row whose join carries those points. Pure Rummy
// starts with no option selected.
const std::vector<RummyVariant>& table() {
    static const std::vector<RummyVariant> rows = {
        {TypeOfRummy::POINTS_RUMMY,
         "pointrummy",
         "GPTC",
         "pCount",
         "cpp",
         80.0f,
         "Points Rummy",
         "CenterContent_PointRummy",
         "Bg_EntryFeesPointRummy",
         {{Kind::Count,
           true,
           {{"2Player", 2, "btn_2Player_PointRummy"}, {"6Player", 6, "btn_6Player_PointRummy"}}}},
         "ConfirmPointRummy",
         " Points Rummy",
         "FTAJ",
         "FTAJC",
         false,
         "Point",
         true},
        {TypeOfRummy::PURE_RUMMY,
         "purerummy",
         "GPUTC",
         "pCount",
         "cpp",
         80.0f,
         "Pure Rummy",
         "CenterContent_PureRummy",
         "Bg_EntryFeesPureRummy",
         {{Kind::Count,
           false,
           {{"2Player", 2, "btn_2Player_PureRummy"}, {"6Player", 6, "btn_6Player_PureRummy"}}}},
         "ConfirmPureRummy",
         " Pure Rummy",
         "FTAJPU",
         "FTAJPUC",
         false,
         "Pure",
         false},
        {TypeOfRummy::DEALS_RUMMY,
         "dealrummy",
         "GDTC",
         "deals",
         "fee",
         1.0f,
         "Deal Rummy",
         "CenterContent_DealRummy",
         "Bg_EntryFees_DealRummy",
         {{Kind::Count,
           true,
           {{"2deal", 2, "btn_2Deal"}, {"3deal", 3, "btn_3Deal"}, {"6deal", 6, "btn_6Deal"}}}},
         "ConfirmDealRummy",
         " Deals Rummy",
         "FTAJDM",
         "FTAJDMC",
         false,
         "Deal",
         true},
        {TypeOfRummy::POOL_RUMMY,
         "poolrummy",
         "GPTCL",
         "pCount",
         "fee",
         1.0f,
         "Pool Rummy",
         "CenterContent_PoolRummy",
         "Bg_EntryFees_PoolRummy",
         {{Kind::Count, true, {{"2Player", 2, "btn_2Player_pool"}, {"6Player", 6, "btn_6Player_pool"}}},
          {Kind::PoolPoints, true, {{"101Pool", 101, "btn_101Pool"}, {"201Pool", 201, "btn_201Pool"}}}},
         "ConfirmPoolRummy",
         " Pool Rummy",
         "FTAJPM",
         "FTAJPMC",
         true,
         "Pool",
         true},
    };
    return rows;
}

template <class Match>
const RummyVariant* first(Match match) {
    // Iterates by reference, because the address of the matching row is returned.
    for (const RummyVariant& v : table()) {
        if (match(v)) return &v;
    }
    return nullptr;
}

}  // namespace

const std::vector<RummyVariant>& RummyVariants() {
    return table();
}

const RummyVariant* RummyVariantOf(TypeOfRummy type) {
    return first([&](const RummyVariant& v) { return v.type == type; });
}

const RummyVariant* RummyVariantConfirmedBy(std::string_view popUpType) {
    // popUpType is a string_view, so this compares the characters and not the pointers.
    return first([&](const RummyVariant& v) { return popUpType == v.confirmType; });
}

const RummyVariant* RummyVariantOfButton(std::string_view typeButton) {
    return first([&](const RummyVariant& v) { return typeButton == v.typeButton; });
}
