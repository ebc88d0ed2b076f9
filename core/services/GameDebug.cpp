#include "core/services/GameDebug.h"

#include "engine/log/Log.h"

#include <cmath>
#include <cstdio>

bool GameDebug::showLog = true;
bool GameDebug::forceSwitch = false;
LogKind GameDebug::forceLog = LogKind::MainThread;

namespace {

const char* KindName(LogKind k) {
    switch (k) {
        case LogKind::MainThread: return "MainThread";
        case LogKind::Network: return "Network";
        case LogKind::Hotfix: return "Hotfix";
        case LogKind::ABPackage: return "ABPackage";
        case LogKind::ABLoader: return "ABLoader";
        case LogKind::Tab: return "Tab";
        case LogKind::IL: return "IL";
        case LogKind::Error: return "Error";
        case LogKind::Share: return "Share";
        case LogKind::Account: return "Account";
        case LogKind::HotUpdate: return "HotUpdate";
        case LogKind::Property: return "Property";
        case LogKind::Fight: return "Fight";
        case LogKind::Push: return "Push";
    }
    return nullptr;
}

}  // namespace

bool GameDebug::Passes(LogKind logKind) {
    if (!showLog) return false;
    return !(forceSwitch && logKind != forceLog);
}

void GameDebug::LogShowy(const std::string& logContent, LogKind logKind) {
    if (!Passes(logKind)) return;
    eng::Log::Info(PrefixLog(logKind) + ColorFormat(LogKindToColor(logKind), logContent));
}

void GameDebug::LogShowy(const std::string& logContent, eng::Color color) {
    if (!showLog) return;
    eng::Log::Info(ColorFormat(color, logContent));
}

void GameDebug::LogError(const std::string& logContent) { LogShowy(logContent, LogKind::Error); }

void GameDebug::LogIL(const std::string& logContent) {
    if (showLog) LogShowy(logContent, LogKind::HotUpdate);
}

void GameDebug::LogFlow(const std::string& logContent) {
    if (!showLog) return;
    eng::Log::Info("主流程 => " + ColorFormat(eng::Color(1, 0.92156863f, 0.015686275f, 1), logContent));
}

void GameDebug::LogProperty(const std::string& pName, const std::string& property, LogKind logKind) {
    if (!Passes(logKind)) return;
    eng::Log::Info(ColorFormat(LogKindToColor(logKind), "[" + pName + "  :   " + property + "]"));
}

std::string GameDebug::PrefixLog(LogKind logKind) {
    const char* name = KindName(logKind);
    std::string out = "[";
    out += name ? std::string(name) : std::to_string(static_cast<int>(logKind));
    out += "]---";
    return out;
}

eng::Color GameDebug::LogKindToColor(LogKind logKind) {
    switch (logKind) {
        case LogKind::MainThread: return {1, 0.85f, 1, 1};
        case LogKind::Network: return {0, 1, 0.5f, 1};
        case LogKind::Hotfix: return {0, 0.38f, 1, 1};
        case LogKind::ABPackage: return {0, 0.2f, 0.6f, 1};
        case LogKind::ABLoader: return {1, 0, 1, 1};
        case LogKind::Tab: return {0, 0.5f, 0, 1};
        case LogKind::IL: return {0.4f, 0, 0.1f, 1};
        case LogKind::Error: return {1, 0, 0, 1};
        case LogKind::Share: return {0.2f, 0, 0.2f, 1};
        case LogKind::Account: return {0.3f, 0, 0.3f, 1};
        case LogKind::HotUpdate: return {0.7f, 1, 0.7f, 1};
        case LogKind::Property: return {0, 0.7f, 0, 1};
        case LogKind::Fight: return {1, 0.3f, 0, 1};
        case LogKind::Push: return {1, 0.8f, 1, 1};
    }
    return {1, 1, 1, 1};
}

std::string GameDebug::ColorHex(eng::Color color) {
    auto channel = [](float v) {
        float c = std::nearbyint(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f);  // default mode: ties to even
        return static_cast<unsigned>(c);
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return buf;
}

std::string GameDebug::ColorFormat(eng::Color color, const std::string& text) {
    return "<color=#" + ColorHex(color) + ">" + text + "</color>";
}
