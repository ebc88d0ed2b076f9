/*
 * Typing, erasing and setting text from code all meet in Set, which applies the limit, stores the
 * text, refreshes the label and placeholder, and then notifies if the text differs. Focus is held
 * by InputHub, not here, so ending an edit goes through it first.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/InputHub.h"
#include "engine/ui/Label.h"

namespace eng {
namespace {

// Cuts a UTF-8 text to at most `limit` characters (0: no limit).
std::string Limit(std::string_view s, int limit) {
    if (limit <= 0) return std::string(s);
    int count = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on a
    // character boundary: "aéb" with limit 2 keeps three bytes.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) return std::string(s.substr(0, i));
    return std::string(s);
}

}  // namespace

void TextField::Set(std::string_view text, bool notify) {
    std::string next = Limit(text, limit_);
    // Compared after the cut, so typing into a full field does not notify.
    bool changed = next != text_;
    text_ = std::move(next);
    Show();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void TextField::SetText(std::string_view text) { Set(text, true); }
void TextField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void TextField::SetTextLabel(Label* l) {
    label_ = Ref<Label>(l);
    Show();
}

void TextField::SetPlaceholder(Visual* g) {
    placeholder_ = Ref<Visual>(g);
    Show();
}

void TextField::Show() {
    if (Label* l = label_.Get()) l->SetText(text_);
    if (Visual* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

bool TextField::Focused() const { return InputHub::Focused() == this; }

void TextField::Type(std::string_view utf8) {
    if (IsInteractable()) Set(text_ + std::string(utf8), true);
}

void TextField::Erase() {
    if (!IsInteractable() || text_.empty()) return;
    // Steps back to the last character's first byte, so erasing "é" removes both of its bytes.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    // Limit copies this view before text_ is replaced, so it may point into text_.
    Set(std::string_view(text_).substr(0, i), true);
}

void TextField::EndEdit() {
    if (InputHub::Focused() == this) {
        InputHub::SetFocus(nullptr);
        return;  // SetFocus calls back here once unfocused
    }
    onEndEdit_.Invoke(text_);
}

void TextField::OnClick(const PointerEvent&) {
    if (IsInteractable()) InputHub::SetFocus(this);
}

}  // namespace eng
