// LoadingPanel: the lobby's blocking overlay while a request is out. Its
// first child is the spinner; while it shows, the lobby takes no touches.
#pragma once

#include "engine/scene/Component.h"

class LoadingPanel : public eng::Component {
public:
    void OpenPanel(bool isShowFx);
    // Safe when already hidden.
    void ClosePanel();
    // The live hub's overlay, without its spinner, shown or hidden; nothing without one.
    static void Block(bool on);
};
