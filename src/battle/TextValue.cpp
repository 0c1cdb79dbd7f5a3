#include "battle/TextValue.h"

#include <charconv>

#include "platform/GameObject.h"
#include "platform/TextLabel.h"

namespace lb {

void TextValue::Awake() {
    if (!m_TextMesh) m_TextMesh = gameObject->GetComponentInChildren<TextLabel>(true);
}

void TextValue::SetValue(int _value) {
    if (!m_TextMesh) return;
    // Written in place: damage numbers appear many times a second.
    char buf[16];
    buf[0] = '-';
    auto end = std::to_chars(buf + 1, buf + sizeof buf, _value).ptr;
    m_TextMesh->text.assign(buf, end);
}

}  // namespace lb
