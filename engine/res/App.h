// What the host tells the game about the application and the device: version
// text, quitting, device language, screen size and safe area, the user data
// folder. Settable so headless runs and tests can pose as any device.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class App {
public:
    static std::string Version();
    static void SetVersion(std::string version);

    // Quitting is a request the host loop honours at the end of the frame.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    // Device language as a culture name ("en-US", "zh-CN", "zh-TW").
    static std::string DeviceLanguage();
    static void SetDeviceLanguage(std::string culture);

    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);  // width 0 means the whole screen

    static std::filesystem::path UserDataFolder();
    static void SetUserDataFolder(std::filesystem::path dir);

    static bool Headless();
    static void SetHeadless(bool headless);

    // Whether the device may dim and lock the screen while the game runs (on
    // by default); the window honours a change at its next frame.
    static bool ScreenSleep();
    static void SetScreenSleep(bool allowed);
};

}  // namespace eng
