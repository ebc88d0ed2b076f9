// The settings something in the game reads. A `--set` of any other key is a
// typo or a stale name and gets a warning; a new Settings read adds its key here.
#pragma once

#include <span>
#include <string_view>

namespace eng {

class SettingKeys {
public:
    static std::span<const std::string_view> All();
    static bool IsKnown(std::string_view key);
};

}  // namespace eng
