/*
 * Passes named events straight to the attribution SDK and starts that SDK with the key from
 * settings.
 */
#include "core/services/AnalysisManager.h"

#include "engine/host/Attribution.h"
#include "engine/res/Settings.h"

std::string AnalysisManager::DeveloperKey() { return eng::Settings::Get("analytics.dev_key", "Hq3mWdRzLp8NbVcXs2TfGe"); }

void AnalysisManager::OnCreate() {
    ZarnSingleton<AnalysisManager>::OnCreate();
    // The base step may leave this object dead or about to be destroyed; only a surviving one is
    // kept across scene loads.
    if (Alive() && !Owner().DestroyPending()) Owner().KeepAcrossLoads();
}

void AnalysisManager::Analysis(const std::string& eventName, const eng::TextPairs& extraInfos) {
    eng::Attribution::SendEvent(eventName, extraInfos);
}

void AnalysisManager::initAnalysic() {
    // The key must be set before the SDK starts.
    eng::Attribution::Init(DeveloperKey(), "");
    eng::Attribution::Start();
}
