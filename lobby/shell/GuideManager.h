// GuideManager: the lobby's tutorials. Each tutorial is a named list of steps
// (res/Data/guides.json); lobby screens ask for a step at the moment it may
// begin and the manager shows it only while the tutorial is not done and the
// step index stored on the device (under the tutorial's name) is that step.
// Showing a step stores the next index; the server's list of finished
// tutorials is the only lasting record of completion. Made once per run in
// the first scene and kept across scene loads, so the first battle of a new
// player already has it; the battle reports its tutorials through
// CompleteGuide and shows no steps (there is no mask there).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "lobby/shell/GuideData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GuideManager : public eng::Component {
public:
    static constexpr const char* kDataPath = "Data/guides";

    using GuideData = ::GuideData;
    class Guides {
    public:
        std::string Name;
        std::vector<GuideData> GuideDatas;
    };

    static eng::Ref<GuideManager> Self;

    std::map<std::string, Guides> DicGuides;
    std::vector<Guides> AllGuides;

    // The tutorials of a guides file. A step with a missing or mistyped field
    // is left out with a line in `errors`; a file that is no list of
    // tutorials gives nothing.
    static std::optional<std::vector<Guides>> ParseGuides(std::string_view json, std::vector<std::string>* errors);
    // The next step index stored for `guideName`, 0 when none.
    static int StoredStep(const std::string& guideName);

    // Becomes Self and indexes AllGuides by name (the first of a name wins).
    void Init();

    // Nothing without a manager; a finished tutorial runs `done` at once.
    // Otherwise the server is told, and `done` runs once it has answered;
    // a refusal leaves the tutorial unfinished and `done` unrun (`failed`
    // runs instead, as it does without a manager).
    static void CompleteGuide(const std::string& step, std::function<void()> done,
                              std::function<void()> failed = nullptr);
    // Shows `step` of the tutorial `guideName` when it is the tutorial's stored step.
    static void GuideStepAction(const std::string& guideName, int step);
    // Closes the mask; shows step `index` when it is `thisIndex`.
    void StartGuide(const std::string& guideName, int index, int thisIndex);

protected:
    void OnCreate() override;
};
