/*
 * Supplies the login code and token of one install. Each of the two texts is looked up in the
 * settings first; failing that, it comes from a pair read from a file in the user data folder and
 * cached for the process. When the file yields no complete pair, a random one is made and written
 * back, so that later runs log in as the same install.
 */
#include "engine/host/DeviceLogin.h"

#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/res/Res.h"
#include "engine/res/Settings.h"
#include "engine/text/Utf.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

namespace eng {
namespace {

struct Pair {
    std::string code, token;
};

std::optional<Pair>& Cached() {
    static std::optional<Pair> cached;
    return cached;
}

// Each random byte gives two digits, high half first: 0xA7 becomes "a7", so 8 bytes make 16
// characters.
std::string RandomHex(int bytes) {
    std::random_device rd;
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        unsigned v = rd() & 0xFF;
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

const Pair& Load() {
    if (Cached()) return *Cached();
    const auto file = App::UserDataFolder() / "device_login";
    Pair p;
    if (auto text = ReadFileText(file)) {
        if (IsValidUtf8(*text)) {
            std::istringstream in(*text);
            std::getline(in, p.code);
            std::getline(in, p.token);
        } else {
            // The server refuses such a code on every login: keep the file for a
            // look and let this install start over with a new code.
            const std::string kept = KeptAsideName(file);
            std::error_code ec;
            std::filesystem::rename(file, kept, ec);
            if (ec)
                Log::Error(fmt::format("device login: {} is not UTF-8 and cannot be moved aside ({}); made anew",
                                       file.string(), ec.message()));
            else
                Log::Warn(
                    fmt::format("device login: {} is not UTF-8; kept as {}, a new login made", file.string(), kept));
        }
    }
    // If either line is empty both are replaced, so a code is never joined with a token from
    // another login.
    if (p.code.empty() || p.token.empty()) {
        p.code = "dev-" + RandomHex(8);
        p.token = RandomHex(16);
        std::error_code ec;
        // Opening the stream would not create a missing folder.
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream(file, std::ios::trunc) << p.code << '\n' << p.token << '\n';
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ec);
        if (ec) Log::Warn("device login: cannot restrict the permissions of its file");
    }
    Cached() = p;
    return *Cached();
}

}  // namespace

std::string DeviceLogin::Code() {
    // With the setting present, Load is not called, so no file is read or made for it.
    return Settings::Has("login.code") ? Settings::Get("login.code", "") : Load().code;
}

std::string DeviceLogin::Token() {
    return Settings::Has("login.token") ? Settings::Get("login.token", "") : Load().token;
}

// The file stays, so with the same data folder the next Load brings the same pair back.
void DeviceLogin::Forget() { Cached().reset(); }

}  // namespace eng
