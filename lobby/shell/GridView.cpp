#include "lobby/shell/GridView.h"

#include "core/services/GameDebug.h"

#include <string>

void GridView::SetStartAxisCellCount(int count) {
    if (count < 1) {
        GameDebug::LogError("grid: " + std::to_string(count) + " cells per row; keeping " +
                            std::to_string(startAxisCellCount_));
        return;
    }
    startAxisCellCount_ = count;
}
