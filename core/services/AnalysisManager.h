// AnalysisManager: sends the game's named analytics events, each with text
// pairs, to the attribution SDK, and starts that SDK. Lives for the whole run.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "engine/host/TextPairs.h"

#include <string>

class AnalysisManager : public ZarnSingleton<AnalysisManager> {
public:
    // Setting "analytics.dev_key"; never written to the log.
    static std::string DeveloperKey();

    // The pairs go out in the order given: Analysis("drawbox", {{"box", "3"}, {"level_int", "7"}}).
    void Analysis(const std::string& eventName, const eng::TextPairs& extraInfos);
    void initAnalysic();

protected:
    void OnCreate() override;
};
