#pragma once
// Stacks the active children of its object from the top down, with padding and spacing, and
// (by default) makes its own rect as tall as the stack: the content of a scroll list. Children
// keep their own heights; with stretchWidth they also take the width inside the padding.
// Inactive children take no room, so hiding a row closes the gap.
#include "platform/Component.h"

namespace lb {

class VerticalLayout : public Component {
public:
    float spacing = 0;
    float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
    bool stretchWidth = true;
    bool fitHeight = true;

    // Lays the children out now (it also happens every frame and on enable).
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update(float) override { Apply(); }  // rows may be added, hidden or resized any time
};

}  // namespace lb
