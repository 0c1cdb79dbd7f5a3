/*
 * Keeps a name and a builder for each popup, both looked up by the popup's enum index.
 */
#include "content/Popups.h"

#include <array>

namespace lb {

namespace {

// Indexed by EnumIndex, so the order must follow POP_UP; the assertion below checks only the
// count.
constexpr std::array<std::string_view, 12> kSlotNames = {
    "Setting", "Pause", "Note", "AboutUs", "Shop", "Victory",
    "Gameover", "Rate", "VideoReward", "Loading", "VictoryReward", "CheckIn",
};
static_assert(kSlotNames.size() == static_cast<size_t>(EnumCount<POP_UP>()));

std::array<PopupBuilder, kSlotNames.size()>& Builders() {
    static std::array<PopupBuilder, kSlotNames.size()> builders;
    return builders;
}

}  // namespace

void RegisterPopupBuilder(POP_UP _popup, PopupBuilder builder) {
    if (EnumIsValid(_popup)) Builders()[EnumIndex(_popup)] = std::move(builder);
}

const PopupBuilder& PopupBuilderOf(POP_UP _popup) {
    // The result is a reference, so an invalid value needs an empty builder that outlives the
    // call.
    static const PopupBuilder none;
    return EnumIsValid(_popup) ? Builders()[EnumIndex(_popup)] : none;
}

std::string_view PopupSlotName(POP_UP _popup) { return EnumIsValid(_popup) ? kSlotNames[EnumIndex(_popup)] : ""; }

}  // namespace lb
