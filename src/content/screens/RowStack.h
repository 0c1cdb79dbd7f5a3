#pragma once
// Lays the rows of an armory list out top-down at a fixed pitch and makes the list's content as
// tall as its rows, so the scroll view knows its extent. Rows are created at run time, so the
// layout follows the number of children.
#include "platform/Component.h"

namespace lb {

class RowStack : public Component {
public:
    float pitch = 140;  // reference pixels from one row's top to the next
    float top = 6;      // gap above the first row

protected:
    // Every frame: re-lays the rows out when their number changed.
    void Update(float dt) override;
    // When shown: lays the rows out at once, so the first frame draws them in place.
    void OnEnable() override { Relayout(); }

private:
    void Relayout();
    int laidOut_ = -1;  // number of rows at the last layout
};

}  // namespace lb
