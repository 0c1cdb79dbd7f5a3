/*
 * Stacks child rectangles downwards from the top edge and sets its own height to match.
 */
#include "content/screens/RowStack.h"

#include "platform/GameObject.h"
#include "platform/UiRect.h"

namespace lb {

void RowStack::Update(float) {
    if (transform()->childCount() != laidOut_) Relayout();
}

void RowStack::Relayout() {
    Transform* t = transform();
    // Counts all children, even those without a UiRect, which get no row; storing the row count
    // instead could make Update lay out again every frame.
    laidOut_ = t->childCount();
    int row = 0;
    for (Transform* ch : t->children()) {
        auto* r = ch->gameObject->GetComponent<UiRect>();
        if (!r) continue;
        // With the defaults, the third row's top is at -(6 + 2 * 140) = -286, and three rows make
        // the content 426 tall.
        r->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(top + pitch * static_cast<float>(row))}, r->sizeDelta());
        ++row;
    }
    if (auto* self = gameObject->GetComponent<UiRect>()) {
        const Vec2 size = self->sizeDelta();
        self->SetSizeDelta({size.x, top + pitch * static_cast<float>(row)});
    }
}

}  // namespace lb
