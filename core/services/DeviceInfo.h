// DeviceInfo: screen-shape tests used by the UI-fitting components.
#pragma once

#include <string>

class DeviceInfo {
public:
    static bool IsNotch();   // the safe area's top lies below the screen's top
    static bool isIpad();    // height / width (in integers) below 2
    static float GetScalerMatch();

    static bool CheckAndroidLiuHai(int width, int height);
    static bool EditorCheckIsIphoneX(int width, int height);
    static bool EditorCheckIsIpad(int width, int height);
    static bool CheckIsIphoneX(const std::string& model);
    static bool CheckIsIphoneXR(const std::string& model);
    static bool CheckIsIphone6S(const std::string& model);
    static bool CheckIsIpad(const std::string& model);
};
