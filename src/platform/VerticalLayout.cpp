#include "platform/VerticalLayout.h"

#include "platform/GameObject.h"
#include "platform/UiRect.h"

namespace lb {

void VerticalLayout::Apply() {
    UiRect* own = gameObject->GetComponent<UiRect>();
    if (!own) return;
    const float width = own->size().x;
    float cursor = paddingTop;  // distance from the top edge
    bool any = false;
    for (Transform* ch : transform()->children()) {
        if (!ch->gameObject->activeSelf()) continue;
        UiRect* r = ch->gameObject->GetComponent<UiRect>();
        if (!r) continue;
        if (any) cursor += spacing;
        any = true;
        const Vec2 size = r->size();
        const Vec2 pivot = r->pivot();
        if (stretchWidth) {
            // Anchored to the top edge and stretched across: x so that the left edge sits at paddingLeft.
            r->Layout({0, 1}, {1, 1}, pivot, {paddingLeft - pivot.x * (paddingLeft + paddingRight), -cursor - (1 - pivot.y) * size.y},
                      {-(paddingLeft + paddingRight), size.y});
        } else {
            r->Layout({r->anchorMin().x, 1}, {r->anchorMax().x, 1}, pivot,
                      {r->anchoredPosition().x, -cursor - (1 - pivot.y) * size.y}, {r->sizeDelta().x, size.y});
        }
        cursor += size.y;
    }
    cursor += paddingBottom;
    if (fitHeight) own->SetSize({width, cursor});
}

}  // namespace lb
