/*
 * Counts a label from its shown number to a target. ChangeTo fixes the start, the target and the
 * curve; UpdateText then advances the time each frame and writes start plus curve offset until the
 * duration is over, when it writes the exact target and drops the curve.
 */
#include "lobby/shell/CountingNumber.h"

#include "core/services/GameDebug.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "lobby/shell/EaseinType.h"
#include "lobby/shell/EaseoutType.h"
#include "lobby/shell/LinearType.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// The label's number when it holds a 32-bit integer.
std::optional<int32_t> ShownNumber(const std::string& text) {
    if (!CountingNumber::IsInt(text)) return std::nullopt;
    // std::from_chars accepts a leading '-' but no '+', so "+25" is parsed from the '2'.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // IsInt does not limit the length: "3000000000" passes it and is turned away here as out of
    // range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::unique_ptr<ChangeTypeBase> MakeCurve(ChangeType type, int32_t start, int32_t target, float duration) {
    switch (type) {
        case ChangeType::Easein:
            return std::make_unique<EaseinType>(start, target, duration);
        case ChangeType::Easeout:
            return std::make_unique<EaseoutType>(start, target, duration);
        case ChangeType::Linear:
            break;
    }
    return std::make_unique<LinearType>(start, target, duration);
}

}  // namespace

bool CountingNumber::IsInt(std::string_view value) {
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
    if (value.empty()) return false;
    for (char c : value)
        if (c < '0' || c > '9') return false;
    return true;
}

void CountingNumber::ChangeTo(eng::Label* text, int32_t target, float length) {
    if (!text) {
        GameDebug::LogError("CountingNumber: no label to count on");
        return;
    }
    mText = eng::Ref<eng::Label>(text);
    // A label without a usable number keeps startNum, which is 100 at first and the last finished
    // count's target later.
    if (const auto shown = ShownNumber(text->Text())) startNum = *shown;
    currTime = startNum;
    targetNum = target;
    duration = length;
    time = 0;
    isStartChange = true;
    changeText = MakeCurve(changeType, startNum, targetNum, duration);
}

void CountingNumber::UpdateText() {
    if (!isStartChange) return;
    time += eng::Time::Delta();
    // Also ends a count of a NaN duration.
    if (!(time < duration)) {
        if (mText) mText->SetText(std::to_string(targetNum));
        changeText.reset();
        startNum = targetNum;
        time = 0;
        isStartChange = false;
        return;
    }
    // Added in 64 bits, because the offset alone can exceed the 32-bit range.
    const int32_t v = int32_t(int64_t{startNum} + changeText->ChangeText(time));
    if (v == currTime) return;
    currTime = v;
    if (mText) mText->SetText(std::to_string(v));
}
