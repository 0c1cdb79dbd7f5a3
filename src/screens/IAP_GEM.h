#pragma once
// One pack slot of the gem shop: the pack's name, gems, price (authored) and sale labels and
// its buy button.
namespace lb {

class Button;
class ShopData;
class Text;

class IAP_GEM {
public:
    ShopData* DATA = nullptr;
    Text* txtName = nullptr;
    Text* txtValue = nullptr;   // "+500"
    Text* txtPrice = nullptr;   // authored, not written by code
    Text* txtSale = nullptr;    // optional: "+20%"
    Button* buBuy = nullptr;

    void Init();
    // Through the purchase controller, or credited at once without one.
    void Buy();
};

}  // namespace lb
