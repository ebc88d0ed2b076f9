/*
 * Keeps the application and device facts in one process-wide state that the static getters and
 * setters share. The language and the user data folder are worked out from the environment when
 * first asked for, unless they were set before.
 */
#include "engine/res/App.h"

#include <cstdlib>

namespace eng {
namespace {

struct AppState {
    std::string version = QM_APP_VERSION;
    bool quit = false;
    std::string language;
    int width = 720, height = 1280;
    ScreenRect safe;
    std::filesystem::path userData;
    bool headless = true;
    bool screenSleep = true;
};

// Built on first use, so a call made during another file's static initialisation finds it ready.
AppState& State() {
    static AppState s;
    return s;
}

std::string LanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    std::string v = lang ? lang : "";
    // These two are tested first because the plain "zh" prefix matches them too: "zh_TW.UTF-8"
    // gives zh-TW, "zh_SG" gives zh-CN, and an unset LANG gives en-US.
    if (v.rfind("zh_TW", 0) == 0 || v.rfind("zh_HK", 0) == 0) return "zh-TW";
    if (v.rfind("zh", 0) == 0) return "zh-CN";
    return "en-US";
}

std::filesystem::path DefaultUserData() {
    // An empty variable counts as unset. The folder is only named here, not created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quillmoor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quillmoor";
    return std::filesystem::temp_directory_path() / "quillmoor";
}

}  // namespace

std::string App::Version() { return State().version; }
void App::SetVersion(std::string version) { State().version = std::move(version); }
void App::Quit() { State().quit = true; }
bool App::QuitRequested() { return State().quit; }
void App::ClearQuit() { State().quit = false; }

std::string App::DeviceLanguage() {
    // Empty means not worked out yet, so setting an empty culture brings back the environment's.
    if (State().language.empty()) State().language = LanguageFromEnvironment();
    return State().language;
}
void App::SetDeviceLanguage(std::string culture) { State().language = std::move(culture); }

int App::ScreenWidth() { return State().width; }
int App::ScreenHeight() { return State().height; }
void App::SetScreenSize(int width, int height) {
    State().width = width;
    State().height = height;
}
ScreenRect App::SafeArea() {
    ScreenRect r = State().safe;
    // Worked out on each call, so an unset area follows later changes of the screen size.
    if (r.width <= 0 || r.height <= 0) return {0, 0, float(State().width), float(State().height)};
    return r;
}
void App::SetSafeArea(ScreenRect area) { State().safe = area; }

std::filesystem::path App::UserDataFolder() {
    if (State().userData.empty()) State().userData = DefaultUserData();
    return State().userData;
}
void App::SetUserDataFolder(std::filesystem::path dir) { State().userData = std::move(dir); }

bool App::Headless() { return State().headless; }
void App::SetHeadless(bool headless) { State().headless = headless; }

bool App::ScreenSleep() { return State().screenSleep; }
void App::SetScreenSleep(bool allowed) { State().screenSleep = allowed; }

}  // namespace eng
