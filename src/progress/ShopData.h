#pragma once
// Definition of one gem pack sold in the shop.
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

class ShopData {
public:
    KIND_OF_IAP eKindOfIap = KIND_OF_IAP::pack_1;
    std::string strProductName;
    std::string strIdOfStore;        // consumable product id in the store
    float fPriceDollar = 0.0f;       // list price, shown by the shop's own text
    int iValueToAdd = 0;             // gems per purchase
    int iPrecentSale = 0;            // bonus percentage shown on the pack
};

}  // namespace lb
