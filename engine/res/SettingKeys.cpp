/*
 * Holds a fixed table of setting names and tests a key against it by exact, case-sensitive
 * comparison.
 */
#include "engine/res/SettingKeys.h"

#include <algorithm>
#include <iterator>

namespace eng {
namespace {

constexpr std::string_view kKeys[] = {
    "ads.code_id",
    "ads.delay",
    "ads.outcome",
    "ads.start",
    "ads.user_id",
    "analytics.dev_key",
    "bridge.receiver",
    "dev.battle_end_after",
    "dev.debug_keys",
    "dev.il_binding_code_path",
    "dev.result_ok_after",
    "http.timeout_ms",
    "log.debug",
    "login.answer",
    "login.code",
    "login.text",
    "login.timeout",
    "login.token",
    "net.gzip_max_bytes",
    "net.packet_max_data_bytes",
    "net.tcp_max_message_bytes",
    "net_service.host",
    "net_service.port",
    "pay.answer",
    "pay.result",
    "random.seed",
    "server.url",
    "socketio.token_header",
    "socketio.token_in_query",
    "socketio.url",
    "ui.font",
    "ui.font.face",
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const std::string_view> SettingKeys::All() { return kKeys; }

// A linear scan, so nothing relies on the table being sorted and a key added out of place is still
// found.
bool SettingKeys::IsKnown(std::string_view key) {
    return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

}  // namespace eng
