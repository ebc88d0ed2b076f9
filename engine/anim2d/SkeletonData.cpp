/*
 * Turns skeleton JSON into an immutable SkeletonData and shares one copy per name. Load looks in
 * the cache first, then reads the resource and passes its text to Parse, which stops at the first
 * fault, so one bad animation rejects the whole file. Events leave Parse sorted by time, and
 * playback in SkeletonState relies on that. PoseOf stands apart: it maps a motion and a phase to a
 * pose and keeps no state.
 */
#include "engine/anim2d/SkeletonData.h"

#include "engine/log/Log.h"
#include "engine/res/Res.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    return loaded;
}

// False for a missing key, a non-number, a negative or a non-finite value; zero passes. With a
// value such as -1, out has been written even though the answer is false.
bool ReadSeconds(const nlohmann::json& obj, const char* key, float& out) {
    if (!obj.contains(key) || !obj[key].is_number()) return false;
    out = obj[key].get<float>();
    return std::isfinite(out) && out >= 0;
}

}  // namespace

std::optional<SkeletonData> SkeletonData::Parse(std::string_view name, std::string_view json, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<SkeletonData> {
        if (error) *error = "skeleton " + std::string(name) + ": " + why;
        return std::nullopt;
    };
    // The false turns parse exceptions off, so bad text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("not JSON");
    if (!doc.is_object() || !doc.contains("animations") || !doc["animations"].is_object())
        return fail("no \"animations\" object");

    SkeletonData data;
    data.name_ = std::string(name);
    for (const auto& [animName, anim] : doc["animations"].items()) {
        AnimationInfo info;
        info.name = animName;
        if (!anim.is_object() || !ReadSeconds(anim, "duration", info.duration))
            return fail("animation \"" + animName + "\" has no duration of zero or more seconds");
        if (anim.contains("events")) {
            if (!anim["events"].is_array()) return fail("events of \"" + animName + "\" are not a list");
            for (const auto& ev : anim["events"]) {
                AnimEvent event;
                // ReadSeconds fills event.time before it is compared with the duration, so the
                // order of these tests matters. A time equal to the duration is accepted.
                if (!ev.is_object() || !ev.contains("name") || !ev["name"].is_string() ||
                    !ReadSeconds(ev, "time", event.time) || event.time > info.duration)
                    return fail("an event of \"" + animName + "\" needs a name and a time within the animation");
                event.name = ev["name"].get<std::string>();
                info.events.push_back(std::move(event));
            }
        }
        if (anim.contains("motion")) {
            static const std::pair<const char*, Motion> kMotions[] = {
                {"none", Motion::None}, {"bob", Motion::Bob},   {"lean", Motion::Lean},  {"flash", Motion::Flash},
                {"glow", Motion::Glow}, {"fade", Motion::Fade}, {"pulse", Motion::Pulse}};
            const auto& m = anim["motion"];
            const auto* found = std::find_if(std::begin(kMotions), std::end(kMotions), [&](const auto& k) {
                return m.is_string() && m.get<std::string>() == k.first;
            });
            if (found == std::end(kMotions))
                return fail("motion of \"" + animName + "\" is not one of none, bob, lean, flash, glow, fade, pulse");
            info.motion = found->second;
        }
        // Stable, so events at the same time keep their order in the file: times 0.4, 0.1, 0.4
        // become 0.1, the first 0.4, the second 0.4.
        std::stable_sort(info.events.begin(), info.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        data.animations_.push_back(std::move(info));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view name) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(name); it != loaded.end()) return it->second;
    std::shared_ptr<const SkeletonData> result;
    if (auto text = Res::Text("Skeletons/" + std::string(name))) {
        std::string error;
        if (auto data = Parse(name, *text, &error))
            result = std::make_shared<const SkeletonData>(std::move(*data));
        else
            Log::Error(error);
    } else {
        Log::Error("skeleton " + std::string(name) + ": no file Skeletons/" + std::string(name));
    }
    // Failures are not cached: the next Load of that name reads the file again, and logs again if
    // it still fails.
    if (result) loaded.emplace(std::string(name), result);
    return result;
}

// Data already handed out lives on through its shared pointers.
void SkeletonData::ForgetLoaded() { Loaded().clear(); }

// The pointer leads into animations_, so it is good only while this data lives.
const AnimationInfo* SkeletonData::Find(std::string_view animation) const {
    for (const AnimationInfo& info : animations_)
        if (info.name == animation) return &info;
    return nullptr;
}

MotionPose PoseOf(Motion motion, float phase) {
    constexpr float kTau = 6.2831853f;
    const float wave = std::sin(phase * kTau);
    MotionPose p;
    switch (motion) {
        case Motion::None:
            break;
        case Motion::Bob:  // breathing up and down
            p.dy = 0.04f * wave;
            p.scale = 1 + 0.02f * wave;
            break;
        case Motion::Lean:  // a stride: tilting side to side with a hop
            p.lean = 0.12f * wave;
            // The absolute value gives two hops per cycle, at phase 0.25 and 0.75, while the
            // figure tilts once to each side.
            p.dy = 0.05f * std::fabs(wave);
            break;
        case Motion::Flash:  // a strike: a lunge and a bright flash at its middle
            // Half a turn of the sine, so the pose starts and ends unchanged; at phase 0.5 scale
            // is 1.12 and brightness 1.8.
            p.scale = 1 + 0.12f * std::sin(phase * kTau / 2);
            p.bright = 1 + 0.8f * std::sin(phase * kTau / 2);
            break;
        case Motion::Glow:  // a skill: swelling and glowing
            p.scale = 1 + 0.18f * std::sin(phase * kTau / 2);
            p.bright = 1 + 0.5f * std::sin(phase * kTau / 2);
            break;
        case Motion::Fade:  // dying: shrinking and fading out
            // Clamped so that a phase past 1 holds the end pose, scale 0.4 and alpha 0; halfway
            // they are 0.7 and 0.5.
            p.scale = 1 - 0.6f * std::clamp(phase, 0.0f, 1.0f);
            p.alpha = 1 - std::clamp(phase, 0.0f, 1.0f);
            break;
        case Motion::Pulse:  // showing off: a slow, large pulse
            p.scale = 1 + 0.08f * wave;
            p.bright = 1 + 0.2f * std::fabs(wave);
            break;
    }
    return p;
}

}  // namespace eng
