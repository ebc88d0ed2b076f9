#include "battle/flow/ReconnectionData.h"

#include "core/player/GlabolData.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/prefs/Prefs.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr std::size_t kMaxPerKind = 6;

std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// "W001".."W018", "J001".."J019", "F001".."F013": the top level of the card, 0 when unknown.
int TopLevelOf(std::string_view id) {
    if (id.size() != 4) return 0;
    const auto n = ParseInt(id.substr(1));
    if (!n) return 0;
    switch (id[0]) {
        case 'W': return (*n >= 1 && *n <= 18) ? 6 : 0;
        case 'J': return (*n >= 1 && *n <= 19) ? 6 : 0;
        case 'F': return (*n >= 1 && *n <= 13) ? 5 : 0;
        default: return 0;
    }
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

}  // namespace

int ReconnectionData::GetValue(ReconnectEnum member) { return eng::Prefs::GetInt(ReconnectKey(member), 0); }

std::string ReconnectionData::GetValueString(ReconnectEnum member) {
    return eng::Prefs::GetString(ReconnectKey(member), "");
}

void ReconnectionData::SetValue(ReconnectEnum member, int val) { eng::Prefs::SetInt(ReconnectKey(member), val); }

void ReconnectionData::SetValueString(ReconnectEnum member, std::string_view val) {
    eng::Prefs::SetString(ReconnectKey(member), val);
}

bool ReconnectionData::ChooseReconnect() {
    if (GlabolData::CurMapKind != 1 || GetValue(ReconnectEnum::ReConnect) != 1) return false;
    if (!checked_) {
        checked_ = true;
        valid_ = SnapshotValid();
        if (!valid_) {
            GameDebug::LogError("续关数据无效, 已丢弃");
            CancleReconnect();
        }
    }
    return valid_;
}

void ReconnectionData::CancleReconnect() {
    SetValue(ReconnectEnum::ReConnect, 0);
    SetValue(ReconnectEnum::ReConnectTimes, 0);
}

void ReconnectionData::BeginBattle() {
    checked_ = false;
    valid_ = false;
}

std::optional<ReconnectionData::Cards> ReconnectionData::ParseCards(std::string_view text) {
    Cards cards;
    for (std::string_view part : Split(text, ':')) {
        if (part.empty()) continue;
        const std::vector<std::string_view> fields = Split(part, '-');
        if (fields.size() != 3) return std::nullopt;
        const int top = TopLevelOf(fields[0]);
        const auto lv = ParseInt(fields[1]);
        const auto total = ParseInt(fields[2]);
        if (top == 0 || !lv || !total || *lv < 1 || *lv > top || *total < 0) return std::nullopt;
        const std::string id(fields[0]);
        auto& list = id[0] == 'F' ? cards.buffs : cards.weapons;
        for (const auto& owned : list)
            if (owned->WeaponID == id) return std::nullopt;  // each card is owned once
        if (list.size() == kMaxPerKind) return std::nullopt;
        list.push_back(std::make_shared<LvupItem>(id, *lv, id[0] == 'F' ? 0 : *total));
    }
    return cards;
}

bool ReconnectionData::SnapshotValid() {
    const int level = GetValue(ReconnectEnum::ReLevel);
    const int levels = static_cast<int>(Template::static_level_info::Tables.Count());
    if (level < 1 || (levels > 0 && level > levels)) {
        GameDebug::LogError(fmt::format("续关数据: 关卡 {} 不在范围内", level));
        return false;
    }
    for (ReconnectEnum counter : {ReconnectEnum::ReHeroLevel, ReconnectEnum::ReCurHp, ReconnectEnum::ReCurExp,
                                  ReconnectEnum::ReNextExp, ReconnectEnum::ReCurEnergy, ReconnectEnum::ReBossIndex,
                                  ReconnectEnum::ReCurWave, ReconnectEnum::ReEnemyDeadCount,
                                  ReconnectEnum::ReKillBossTimes, ReconnectEnum::ReWavingIndex}) {
        if (GetValue(counter) < 0) {
            GameDebug::LogError(fmt::format("续关数据: {} 为负数", ReconnectKey(counter)));
            return false;
        }
    }
    if (!ParseCards(GetValueString(ReconnectEnum::ReRWeapons))) {
        GameDebug::LogError("续关数据: 卡牌数据格式错误");
        return false;
    }
    return true;
}
