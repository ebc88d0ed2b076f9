// CountingNumber: makes a number label count from the value it shows to a
// new one over a given time, along an even, slow-start or slow-end curve
// (chosen per component). Runs on scaled time and writes the label only
// when the shown number changes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "lobby/shell/ChangeTypeBase.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace eng {
class Label;
}  // namespace eng

enum class ChangeType { Linear = 0, Easein = 1, Easeout = 2 };

class CountingNumber : public eng::Component {
public:
    ChangeType changeType = ChangeType::Linear;
    eng::Ref<eng::Label> mText;
    int32_t startNum = 100;
    int32_t currTime = 0;  // the value last written during a count
    int32_t targetNum = 0;
    float duration = 0;
    bool isStartChange = false;
    float time = 0;
    std::unique_ptr<ChangeTypeBase> changeText;

    // Starts (or restarts) a count on `text`, from the integer it shows, else
    // from startNum.
    void ChangeTo(eng::Label* text, int32_t targetNum, float duration);
    // An optional '+' or '-' followed by at least one decimal digit, nothing else.
    static bool IsInt(std::string_view value);
    // One step of the running count.
    void UpdateText();

protected:
    void OnFrame() override { UpdateText(); }
};
