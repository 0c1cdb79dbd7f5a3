#include "progress/GunData.h"

namespace lb {

int GunData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    const auto i = static_cast<std::size_t>(_level);
    // The loader guarantees six prices; a level outside them costs nothing rather than reading past the list.
    return i < LIST_UPGRADE_PRICE.size() ? LIST_UPGRADE_PRICE[i] : 0;
}

std::string GunData::HandClass() const {
    static constexpr std::string_view kPrefix = "Templates/Hands/";
    if (objPrefabHand.rfind(kPrefix, 0) != 0) return {};
    const std::size_t begin = kPrefix.size();
    const std::size_t end = objPrefabHand.find('/', begin);
    if (end == std::string::npos) return {};
    return objPrefabHand.substr(begin, end - begin);
}

}  // namespace lb
