// The phone's exit call asks before it quits; this is the desktop host's
// stand-in for that system dialog: "Quit the game?" with Quit and Stay, on its
// own canvas over every screen, kept across scene loads. Quit asks the host
// loop to end the game; Stay only closes the dialog. The game runs on behind
// it, as behind the phone's dialog, but taps stop at its shade.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class Button;

class QuitDialog : public Component {
public:
    static constexpr const char* kObjectName = "QuitDialog";
    static constexpr int kSortingOrder = 32000;  // over every game canvas

    // Shows the dialog, building it on first use; while it is up, does nothing.
    static void Open();
    static bool IsOpen();

    Ref<Button> btn_Quit;
    Ref<Button> btn_Stay;

private:
    static QuitDialog* Build();
};

}  // namespace eng
