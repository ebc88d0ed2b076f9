/*
 * Loads the tutorials, decides whether a requested step is due, and records progress. OnCreate
 * parses the data file into AllGuides, and Init indexes that list by name. A lobby request then
 * passes through GuideStepAction, which checks the finished flags, to StartGuide, which compares
 * step indexes and hands the step to GuideMask. Progress lives in two places: the next step in
 * Prefs, and completion in PlayerData::NoviceGuide, which CompleteGuide sets once the server has
 * accepted it.
 */
#include "lobby/shell/GuideManager.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/AnalysisManager.h"
#include "core/services/GameDebug.h"
#include "engine/json/JsonDocument.h"
#include "engine/prefs/Prefs.h"
#include "engine/res/Res.h"
#include "engine/scene/SceneObject.h"
#include "lobby/shell/GuideMask.h"
#include "server/http/AccountManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <type_traits>

eng::Ref<GuideManager> GuideManager::Self;

namespace {

using Json = nlohmann::json;

// Reads one optional field of a step; false when it is there with the wrong type.
template <class T>
bool Read(const Json& step, const char* key, T& out) {
    const auto it = step.find(key);
    // An absent key counts as success and leaves the default from GuideData in place.
    if (it == step.end()) return true;
    bool typed = false;
    // The type is tested first because get throws on a mismatch. An int field refuses 1.5 instead
    // of cutting it to 1, while a float field takes both 1 and 1.5.
    if constexpr (std::is_same_v<T, bool>)
        typed = it->is_boolean();
    else if constexpr (std::is_same_v<T, int>)
        typed = it->is_number_integer();
    else if constexpr (std::is_same_v<T, float>)
        typed = it->is_number();
    else
        typed = it->is_string();
    if (!typed) return false;
    out = it->get<T>();
    return true;
}
// A vector is a list of its numbers.
template <std::size_t N>
bool ReadNumbers(const Json& step, const char* key, float (&out)[N]) {
    const auto it = step.find(key);
    if (it == step.end()) return true;
    // The length must match exactly: a list of three numbers is refused for a Vec2.
    if (!it->is_array() || it->size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}
template <>
bool Read(const Json& step, const char* key, eng::Vec2& out) {
    // Reads into a copy, since ReadNumbers may have written some elements before it meets a bad
    // one; the vector changes only when the whole list is good.
    float v[2] = {out.x, out.y};
    if (!ReadNumbers(step, key, v)) return false;
    out = {v[0], v[1]};
    return true;
}
template <>
bool Read(const Json& step, const char* key, eng::Vec3& out) {
    float v[3] = {out.x, out.y, out.z};
    if (!ReadNumbers(step, key, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// The first field that is missing or mistyped, or null when the step reads whole.
const char* ReadStep(const Json& json, GuideManager::GuideData& step) {
    if (!json.is_object()) return "the step";
    // Read lets an absent key pass, so a required field needs its own test. For targetTraPath the
    // test for an empty string does that job.
    if (!json.contains("index")) return "index";
    if (!Read(json, "index", step.index)) return "index";
    if (!Read(json, "CanSave", step.CanSave)) return "CanSave";
    if (!Read(json, "IsGetChlid", step.IsGetChlid)) return "IsGetChlid";
    if (!Read(json, "ChlidIndex", step.ChlidIndex)) return "ChlidIndex";
    if (!Read(json, "targetTraPath", step.targetTraPath) || step.targetTraPath.empty()) return "targetTraPath";
    if (!Read(json, "OpenTip", step.OpenTip)) return "OpenTip";
    if (!Read(json, "TipLanguageID", step.TipLanguageID)) return "TipLanguageID";
    if (!Read(json, "tipClickOffset", step.tipClickOffset)) return "tipClickOffset";
    if (!Read(json, "tipClickRotation", step.tipClickRotation)) return "tipClickRotation";
    if (!Read(json, "tipClickScale", step.tipClickScale)) return "tipClickScale";
    if (!Read(json, "tipRootOffset", step.tipRootOffset)) return "tipRootOffset";
    if (!Read(json, "MaskOffset", step.MaskOffset)) return "MaskOffset";
    return nullptr;
}

}  // namespace

std::optional<std::vector<GuideManager::Guides>> GuideManager::ParseGuides(std::string_view json,
                                                                           std::vector<std::string>* errors) {
    // Callers may pass null for errors; the bad entries are then skipped silently.
    auto fail = [errors](std::string why) {
        if (errors) errors->push_back(std::move(why));
    };
    const auto doc = eng::JsonDocument::Parse(json);
    if (!doc || !doc->Root().is_array()) {
        fail("the tutorials are not a list");
        return std::nullopt;
    }
    std::vector<Guides> all;
    for (const Json& entry : doc->Root()) {
        // An entry that is not an object gets a blank iterator, which must not be compared. The
        // is_object test comes first in the condition below and short-circuits before that.
        const auto name = entry.is_object() ? entry.find("Name") : Json::const_iterator{};
        if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            fail("a tutorial without a name");
            continue;
        }
        Guides guides;
        guides.Name = name->get<std::string>();
        const auto steps = entry.find("GuideDatas");
        if (steps == entry.end() || !steps->is_array()) {
            fail(guides.Name + ": no list of steps");
            continue;
        }
        // A bad step costs only itself: the tutorial keeps its other steps and is listed even if
        // none remain. The number in the message is the position in the list, which can differ
        // from the step's own index.
        for (std::size_t i = 0; i < steps->size(); ++i) {
            GuideData step;
            if (const char* bad = ReadStep((*steps)[i], step))
                fail(fmt::format("{} step {}: {} is missing or not the right type", guides.Name, i, bad));
            else
                guides.GuideDatas.push_back(std::move(step));
        }
        all.push_back(std::move(guides));
    }
    return all;
}

int GuideManager::StoredStep(const std::string& guideName) { return eng::Prefs::GetInt(guideName, 0); }

void GuideManager::OnCreate() {
    if (const auto text = eng::Res::Text(kDataPath)) {
        std::vector<std::string> errors;
        // AllGuides is replaced only when the file parsed as a list, but the errors are logged
        // either way.
        if (auto guides = ParseGuides(*text, &errors)) AllGuides = std::move(*guides);
        for (const std::string& error : errors) GameDebug::LogError("tutorials: " + error);
    } else {
        GameDebug::LogError(std::string("tutorials: no data file ") + kDataPath);
    }
    // Runs even when no data was loaded, so that Self is set and CompleteGuide can still report to
    // the server.
    Init();
    Owner().KeepAcrossLoads();
}

void GuideManager::Init() {
    Self = this;
    // Emptied first so that a repeated Init reflects the current AllGuides, as emplace would not
    // overwrite old entries.
    DicGuides.clear();
    for (const Guides& guides : AllGuides) DicGuides.emplace(guides.Name, guides);
}

void GuideManager::GuideStepAction(const std::string& guideName, int step) {
    if (!Self) return;
    const auto flag = PlayerData::NoviceGuide.find(guideName);
    // The name must already have an entry in NoviceGuide, and a value other than 0 there means
    // finished.
    if (flag == PlayerData::NoviceGuide.end()) {
        GameDebug::LogError("tutorials: no tutorial " + guideName);
        return;
    }
    if (flag->second != 0) return;
    // With 2 stored, a request for step 2 shows it, while a request for step 1 just closes the
    // mask.
    Self->StartGuide(guideName, StoredStep(guideName), step);
}

void GuideManager::StartGuide(const std::string& guideName, int index, int thisIndex) {
    // The battle has no mask: no step shows there and nothing is stored.
    if (!GuideMask::Self) return;
    GuideMask::Self->Close();
    if (index != thisIndex) return;
    const auto guides = DicGuides.find(guideName);
    if (guides == DicGuides.end()) return;
    const GuideData* step = nullptr;
    // The loop does not stop at a match, so the last step carrying a repeated index is the one
    // used.
    for (const GuideData& data : guides->second.GuideDatas)
        if (data.index == index) step = &data;
    if (!step) return;
    AnalysisManager::Instance()->Analysis("gt_guide", {{"level_int", std::to_string(GameData::level_int)},
                                                       {"guide_id", fmt::format("{}_{}", guideName, index)}});
    GuideMask::Self->Play(*step);
    // After step 2 is shown, 3 is stored and step 2 is no longer due. With CanSave false the
    // stored index stays, so the same step can show again.
    if (step->CanSave) eng::Prefs::SetInt(guideName, index + 1);
}

void GuideManager::CompleteGuide(const std::string& step, std::function<void()> done,
                                 std::function<void()> failed) {
    if (!Self) {
        if (failed) failed();
        return;
    }
    const auto flag = PlayerData::NoviceGuide.find(step);
    // A name without an entry is not treated as finished and goes on to the server.
    if (flag != PlayerData::NoviceGuide.end() && flag->second != 0) {
        if (done) done();
        return;
    }
    if (GuideMask::Self) GuideMask::Self->Close();
    // The callbacks hold copies of the name and of done or failed, so they do not depend on this
    // call's arguments still existing when the answer comes.
    AccountManager::Instance()->NoviceGuide(
        step,
        [step, done] {
            // Set only on success, so a refused tutorial can still be started or completed later.
            // The index operator adds the entry if the name had none.
            PlayerData::NoviceGuide[step] = 1;
            GameDebug::LogShowy("tutorial finished: " + step);
            if (done) done();
        },
        [step, failed] {
            GameDebug::LogError("tutorials: the server did not take the end of " + step);
            if (failed) failed();
        });
}
