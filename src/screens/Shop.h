#pragma once
// The gem shop popup: six pack slots and back.
#include <vector>

#include "platform/Component.h"
#include "screens/IAP_GEM.h"

namespace lb {

class Button;

class Shop : public Component {
public:
    Button* buBack = nullptr;
    std::vector<IAP_GEM> LIST_IAP_GEM;  // one per pack slot

    void Init_ListIapGem();
    void SetButton(Button* _bu);

protected:
    // Once, when the shop first starts: wires back and fills the slots.
    void Start() override;
};

}  // namespace lb
