// GameDebug: the game's channel logger. One coloured line per message on the
// engine's log, "[Channel]---<color=#RRGGBB>text</color>", with a global
// switch and a forced-channel switch.
#pragma once

#include "core/services/LogKind.h"
#include "engine/scene/Math.h"

#include <string>

class GameDebug {
public:
    static bool showLog;
    static bool forceSwitch;
    static LogKind forceLog;

    static bool ForceSwitch() { return forceSwitch; }
    static void SetForceSwitch(bool v) { forceSwitch = v; }
    static LogKind ForceLog() { return forceLog; }
    static void SetForceLog(LogKind v) { forceLog = v; }

    static void LogShowy(const std::string& logContent, LogKind logKind = LogKind::MainThread);
    static void LogShowy(const std::string& logContent, eng::Color color);
    static void LogError(const std::string& logContent);
    static void LogIL(const std::string& logContent);
    static void LogFlow(const std::string& logContent);
    static void LogProperty(const std::string& pName, const std::string& property, LogKind logKind);

    static std::string PrefixLog(LogKind logKind);
    static eng::Color LogKindToColor(LogKind logKind);
    // "RRGGBB": each component times 255, rounded half to even.
    static std::string ColorHex(eng::Color color);
    static std::string ColorFormat(eng::Color color, const std::string& text);

private:
    static bool Passes(LogKind logKind);
};
