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
                if (!ev.is_object() || !ev.contains("name") || !ev["name"].is_string() ||
                    !ReadSeconds(ev, "time", event.time) || event.time > info.duration)
                    return fail("an event of \"" + animName + "\" needs a name and a time within the animation");
                event.name = ev["name"].get<std::string>();
                info.events.push_back(std::move(event));
            }
        }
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
    if (result) loaded.emplace(std::string(name), result);
    return result;
}

void SkeletonData::ForgetLoaded() { Loaded().clear(); }

const AnimationInfo* SkeletonData::Find(std::string_view animation) const {
    for (const AnimationInfo& info : animations_)
        if (info.name == animation) return &info;
    return nullptr;
}

}  // namespace eng
