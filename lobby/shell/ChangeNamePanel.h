// ChangeNamePanel: the rename dialog. A new name costs 100 gems and must be 4
// to 18 wide (an ideograph counts 2) and free of forbidden words; the server
// has the last word, and only its yes takes the gems.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class SceneObject;
class Button;
class TextField;
}  // namespace eng

class ChangeNamePanel : public eng::Component {
public:
    static constexpr int kCost = 100;
    static constexpr int kMinWidth = 4;
    static constexpr int kMaxWidth = 18;
    static constexpr int kNoGemsText = 1019;
    static constexpr int kWidthText = 1082;
    static constexpr int kWordText = 1083;

    static ChangeNamePanel* Build(eng::SceneObject& panel);

    eng::Ref<eng::TextField> inp_Name;
    eng::Ref<eng::Button> btn_Change;
    eng::Ref<eng::Button> btn_Close;
    // Set once a rename was sent; never cleared.
    bool isChange = false;

    void OpenPanel();

    // Sum over the UTF-16 units: 2 for U+4E00..U+9FBB, 1 for any other.
    static int NameWidth(const std::string& utf8);
    // The text id of the first check the name fails, 0 when it may be sent.
    static int Refusal(const std::string& name);

private:
    void OnChange();
    void OnClose();
    void Rename(const std::string& name);
};
