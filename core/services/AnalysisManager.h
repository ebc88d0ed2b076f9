// AnalysisManager: sends the game's named analytics events, each with text
// pairs, to the attribution SDK, and starts that SDK. Lives for the whole run.
#pragma once

#include "core/services/ZarnSingleton.h"

#include <map>
#include <string>

class AnalysisManager : public ZarnSingleton<AnalysisManager> {
public:
    // Setting "analytics.dev_key"; never written to the log.
    static std::string DeveloperKey();

    void Analysis(const std::string& eventName, const std::map<std::string, std::string>& extraInfos);
    void initAnalysic();

protected:
    void OnCreate() override;
};
