#pragma once
// The floating damage number above a hit zombie (a pooled world text).
#include "platform/Component.h"

namespace lb {

class TextLabel;

class TextValue : public Component {
public:
    TextLabel* m_TextMesh = nullptr;  // found on the object at Awake when left empty

    // Shows "-" and the value.
    void SetValue(int _value);

protected:
    void Awake() override;
};

}  // namespace lb
