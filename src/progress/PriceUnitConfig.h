#pragma once
// Gem unit prices.

namespace lb {

class PriceUnitConfig {
public:
    float fUnitPriceGem_Damage = 0.0f;   // kept with the configuration; no price uses it
    float fUnitPriceGem_Defense = 0.0f;  // gems per defense point: price of a defense upgrade
};

}  // namespace lb
