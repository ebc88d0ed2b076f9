// What a skeleton can play: its animations by name, each with a duration in
// seconds and key events at set times. Read from the small JSON file
// "Skeletons/<name>" under the resources:
//   {"animations": {"Idle": {"duration": 1.0},
//                   "Attack": {"duration": 0.6, "events": [{"name": "hit", "time": 0.3}],
//                              "motion": "lean"}}}
// "motion" says how the stand-in figure moves while the animation plays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AnimEvent {
    std::string name;
    float time = 0;
};

// How a stand-in figure moves while an animation plays.
enum class Motion { None, Bob, Lean, Flash, Glow, Fade, Pulse };

struct AnimationInfo {
    std::string name;
    float duration = 0;
    std::vector<AnimEvent> events;  // by time
    Motion motion = Motion::None;
};

// The figure's look at `phase` (0..1 through the animation) under `motion`:
// an offset in units of the figure's height, a scale, a lean in radians, a
// brightness (1 unchanged) and an alpha.
struct MotionPose {
    float dy = 0, scale = 1, lean = 0, bright = 1, alpha = 1;
};
MotionPose PoseOf(Motion motion, float phase);

class SkeletonData {
public:
    // The data of the named skeleton, read once and shared; null (and an
    // error on the log) when the file is missing or malformed.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    static void ForgetLoaded();  // tests that swap resource roots
    // Absent, with `error` set, when the text is not a valid skeleton file.
    static std::optional<SkeletonData> Parse(std::string_view name, std::string_view json,
                                             std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const AnimationInfo* Find(std::string_view animation) const;
    const std::vector<AnimationInfo>& Animations() const { return animations_; }

private:
    std::string name_;
    std::vector<AnimationInfo> animations_;
};

}  // namespace eng
