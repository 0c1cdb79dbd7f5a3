/*
 * Finds the layout rectangle on a graphic's own object by a fresh component lookup each call.
 */
#include "platform/UiGraphic.h"

#include "platform/GameObject.h"
#include "platform/UiRect.h"

namespace lb {

UiRect* UiGraphic::rectTransform() const { return gameObject->GetComponent<UiRect>(); }

}  // namespace lb
