// The channel login of this install on the desktop: a unique code and a token
// generated once and kept in the user data folder (owner-only permissions),
// unless settings login.code / login.token give them.
#pragma once

#include <string>

namespace eng {

class DeviceLogin {
public:
    static std::string Code();
    static std::string Token();
    static void Forget();  // drops the cached values (tests switch data folders)
};

}  // namespace eng
