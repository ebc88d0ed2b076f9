// Context: what the level map's carousel cells share: the selected entry's
// index (-1 until the first selection of a lobby scene) and what a tapped
// cell asks for (the carousel's SelectCell, with a completion callback).
#pragma once

#include <functional>

class Context {
public:
    int SelectedIndex = -1;
    std::function<void(int index, std::function<void()> done)> OnCellClicked;
};
