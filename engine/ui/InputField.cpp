/*
 * Holds the text of an input field and keeps its label and placeholder in step with it. Typing,
 * erasing and the public setters all pass through Set, which cuts to the limit, stores, refreshes
 * the display and then reports a real change. EventSystem holds the focus, and ending an edit goes
 * through it.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace eng {
namespace {

// Cuts a UTF-8 text to at most `limit` characters (0: no limit).
std::string Limit(std::string_view s, int limit) {
    if (limit <= 0) return std::string(s);
    int count = 0;
    // Only bytes that start a character are counted, so the cut never splits one: with limit 2,
    // the third lead byte ends the text.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) return std::string(s.substr(0, i));
    return std::string(s);
}

}  // namespace

void InputField::Set(std::string_view text, bool notify) {
    // Makes its own copy first, since Erase passes a view into text_ itself.
    std::string next = Limit(text, limit_);
    bool changed = next != text_;
    text_ = std::move(next);
    Show();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetText(std::string_view text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void InputField::SetTextLabel(Label* l) {
    label_ = Ref<Label>(l);
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = Ref<Graphic>(g);
    Show();
}

void InputField::Show() {
    if (Label* l = label_.Get()) l->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

bool InputField::Focused() const { return EventSystem::Focused() == this; }

void InputField::Type(std::string_view utf8) {
    // Appends at the end; once the limit is reached the extra text is cut off again and no change
    // is reported.
    if (IsInteractable()) Set(text_ + std::string(utf8), true);
}

void InputField::Erase() {
    if (!IsInteractable() || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a character of several bytes goes as
    // a whole.
    std::size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    Set(std::string_view(text_).substr(0, i), true);
}

void InputField::EndEdit() {
    if (EventSystem::Focused() == this) {
        EventSystem::SetFocus(nullptr);
        return;  // SetFocus calls back here once unfocused
    }
    onEndEdit_.Invoke(text_);
}

void InputField::OnClick(const PointerEvent&) {
    if (IsInteractable()) EventSystem::SetFocus(this);
}

}  // namespace eng
