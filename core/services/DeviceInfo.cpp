#include "core/services/DeviceInfo.h"

#include "engine/res/App.h"

#include <algorithm>
#include <utility>

namespace {

using Size = std::pair<int, int>;

template <size_t N>
bool OneOf(const Size (&sizes)[N], int w, int h) {
    return std::find(std::begin(sizes), std::end(sizes), Size{w, h}) != std::end(sizes);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

bool DeviceInfo::IsNotch() {
    const eng::ScreenRect safe = eng::App::SafeArea();
    return safe.y + safe.height < static_cast<float>(eng::App::ScreenHeight());
}

bool DeviceInfo::isIpad() {
    const int w = eng::App::ScreenWidth();
    return w > 0 && eng::App::ScreenHeight() / w < 2;
}

float DeviceInfo::GetScalerMatch() {
    const float h = static_cast<float>(eng::App::ScreenHeight());
    return h > 0 && static_cast<float>(eng::App::ScreenWidth()) / h >= 0.5625f ? 1.0f : 0.0f;
}

bool DeviceInfo::CheckAndroidLiuHai(int w, int h) {
    static const Size sizes[] = {{1440, 2960}, {1644, 3840}, {1440, 3040}, {1080, 2280},
                                 {720, 1560},  {1080, 2340}, {1080, 2376}};
    return OneOf(sizes, w, h);
}

bool DeviceInfo::EditorCheckIsIphoneX(int w, int h) {
    static const Size sizes[] = {{1125, 2436}, {1170, 2532}};
    return OneOf(sizes, w, h);
}

bool DeviceInfo::EditorCheckIsIpad(int w, int h) {
    static const Size sizes[] = {{1536, 2048}, {2048, 2732}, {1668, 2224}, {2048, 1536}};
    return OneOf(sizes, w, h);
}

bool DeviceInfo::CheckIsIphoneX(const std::string& m) {
    return m == "iPhone10,3" || m == "iPhone10,6" || StartsWith(m, "iPhone11") || StartsWith(m, "iPhone12");
}

bool DeviceInfo::CheckIsIphoneXR(const std::string& m) { return m == "iPhone11,8"; }
bool DeviceInfo::CheckIsIphone6S(const std::string& m) { return m == "iPhone8,1"; }
bool DeviceInfo::CheckIsIpad(const std::string& m) { return StartsWith(m, "iPad"); }
