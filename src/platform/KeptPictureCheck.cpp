/*
 * Reaches its verdict from pairs of calls: NoteBefore stores an area's old pixels, and the next
 * Compare uses them up.
 */
#include "platform/KeptPictureCheck.h"

namespace lb {

void KeptPictureCheck::NoteBefore(const PixelRect& area, const std::vector<uint8_t>& copy) {
    // Pixels are four bytes each, so a 10 x 5 area needs 200 bytes.
    if (!wantsArea() || area.w <= 0 || area.h <= 0 || copy.size() != static_cast<size_t>(area.w) * area.h * 4) return;
    area_ = area;
    before_ = copy;
    pending_ = true;
}

void KeptPictureCheck::Compare(const std::vector<uint8_t>& copy, const std::vector<uint8_t>& window) {
    if (!pending_) return;
    pending_ = false;
    const size_t n = before_.size();
    // A read that failed or came back another size proves nothing either way.
    if (copy.size() != n || window.size() != n || copy == before_) return;
    // One difference settles it until Reset or Trust, whatever matches came before.
    if (window != copy) {
        verdict_ = Verdict::NotKept;
        return;
    }
    if (++matches_ >= kMatches) verdict_ = Verdict::Kept;
}

void KeptPictureCheck::Reset() {
    verdict_ = Verdict::Unknown;
    pending_ = false;
    matches_ = 0;
}

}  // namespace lb
