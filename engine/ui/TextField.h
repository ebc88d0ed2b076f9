// A one-line text entry: a tap focuses it, typed text goes in (up to the
// character limit, counted in characters, 0 for none), the text label shows
// it and the placeholder shows while it is empty. Ending the edit (Submit,
// a tap elsewhere) calls the end-edit listeners.
#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace eng {

class Label;

class TextField : public Control {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int n) { limit_ = n < 0 ? 0 : n; }
    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void SetTextLabel(Label* l);
    void SetPlaceholder(Visual* g);
    bool Focused() const;

    // Keyboard input, from the event system.
    void Type(std::string_view utf8);
    void Erase();
    void EndEdit();

    void OnClick(const PointerEvent&) override;

private:
    void Set(std::string_view text, bool notify);
    void Show();

    std::string text_;
    int limit_ = 0;
    Ref<Label> label_;
    Ref<Visual> placeholder_;
    UiEvent<const std::string&> onValueChanged_, onEndEdit_;
};

}  // namespace eng
