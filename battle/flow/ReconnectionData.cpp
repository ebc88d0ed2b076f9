/*
 * Packs a battle's state into one preferences transaction and turns it back into a checked record.
 * Write commits the values with a checksum; Load reads them and compares that checksum; Check then
 * weighs the record against the level's waves, the hero and the card tables. ChooseReconnect runs
 * this chain once for a battle and keeps the outcome in resumed_ until BeginBattle clears it.
 * OfferResume runs the chain for the lobby without touching that cache, and AcceptResume sets the
 * map globals that ChooseReconnect later compares with the snapshot.
 */
#include "battle/flow/ReconnectionData.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"
#include "core/player/PlayerData.h"
#include "core/services/CRC32.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/prefs/Prefs.h"

#include <charconv>
#include <climits>

#include <fmt/format.h>

namespace {

using R = ReconnectEnum;

// Weapons and buffs are counted apart, so one text can hold up to twelve cards.
constexpr std::size_t kMaxPerKind = 6;
// Compared with ReConnectTimes in OfferResume: a count of 3 is still offered, 4 is refused.
constexpr int kMaxResumes = 3;

// The integer members in the order the battle has always written them; the
// card text follows ReBossIndex, ReConnect is written last.
constexpr R kIntsInWriteOrder[] = {R::ReLevel,        R::ReMapKind,        R::ReConnectTimes, R::ReTime,
                                   R::ReCurWave,      R::ReEnemyDeadCount, R::ReHeroLevel,    R::ReCurHp,
                                   R::ReCurExp,       R::ReNextExp,        R::ReMonsterLevel, R::ReCurEnergy,
                                   R::ReIsInBossFight, R::ReKillBossTimes, R::ReBossIndex,    R::ReWavingIndex,
                                   R::ReWaveTime};

// The whole text must be one number: "12x" stops at the x and gives nothing, as do an empty text
// and a value too large for int. A leading minus is accepted, so callers check the range
// themselves.
std::optional<int> ParseInt(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// The top level of a card with a table row: 6 for "W" and "J", 5 for "F"; 0
// for anything else.
int TopLevelOf(std::string_view id) {
    // This tests the shape only; "F-12" passes it, since -12 parses, and is then turned away by
    // the table search.
    if (id.size() != 4 || !ParseInt(id.substr(1))) return 0;
    if (id[0] == 'W' || id[0] == 'J') {
        for (const auto& row : Template::static_weapon_attribute::Tables.Rows())
            if (row.WeaponId == id) return 6;
    } else if (id[0] == 'F') {
        for (const auto& row : Template::static_buff_data::Tables.Rows())
            if (row.WeaponId == id) return 5;
    }
    return 0;
}

// Empty pieces are kept, so "a:" gives "a" and "". The loop runs one step past the last character
// to push the final piece. The pieces are views into `s` and must not outlive its text.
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

// Accepts a null `reason`. The callers that return an optional discard the false result and return
// nullopt themselves.
bool Fail(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

}  // namespace

// --- the raw store ----------------------------------------------------------------------

int ReconnectionData::GetValue(ReconnectEnum member) { return eng::Prefs::GetInt(ReconnectKey(member), 0); }

std::string ReconnectionData::GetValueString(ReconnectEnum member) {
    return eng::Prefs::GetString(ReconnectKey(member), "");
}

// Writes one key without renewing ReCheck, so changing a value this way makes the next Load fail
// on the checksum.
void ReconnectionData::SetValue(ReconnectEnum member, int val) { eng::Prefs::SetInt(ReconnectKey(member), val); }

void ReconnectionData::SetValueString(ReconnectEnum member, std::string_view val) {
    eng::Prefs::SetString(ReconnectKey(member), val);
}

// --- one snapshot -----------------------------------------------------------------------

int ReconnectionData::Snapshot::Checksum() const {
    // The text is one "name=value" line for each member in enum order, such as "ReConnect=1" then
    // "ReConnectTimes=2". Changing a name, the order or the format makes snapshots already stored
    // fail in Load.
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto m = static_cast<R>(i);
        // ReIsWaving has no stored value to cover, and ReCheck can't be part of its own sum.
        if (m == R::ReIsWaving || m == R::ReCheck) continue;
        text += ReconnectKey(m);
        text += '=';
        text += m == R::ReRWeapons ? cards : std::to_string(values[i]);
        text += '\n';
    }
    const std::uint32_t crc = CRC32::GetCRC32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return static_cast<int>(crc);  // stored bit for bit in a 32-bit int
}

bool ReconnectionData::Write(const Snapshot& s) {
    eng::Prefs::Batch batch;
    for (R m : kIntsInWriteOrder) {
        batch.SetInt(ReconnectKey(m), s.Get(m));
        if (m == R::ReBossIndex) batch.SetString(ReconnectKey(R::ReRWeapons), s.cards);
    }
    // The checksum covers ReConnect, which is stored as 1 whatever `s` holds. Summing a copy with
    // the flag set keeps ReCheck equal to what Load will compute.
    Snapshot stored = s;
    stored.Set(R::ReConnect, 1);
    batch.SetInt(ReconnectKey(R::ReCheck), stored.Checksum());
    batch.SetInt(ReconnectKey(R::ReConnect), 1);
    if (eng::Prefs::Commit(batch)) return true;
    GameDebug::LogError("续关数据写入失败, 保留上一份");
    return false;
}

std::optional<ReconnectionData::Snapshot> ReconnectionData::Load(std::string* reason) {
    Snapshot s;
    for (std::size_t i = 0; i < s.values.size(); ++i) {
        const auto m = static_cast<R>(i);
        // ReIsWaving isn't written, so requiring its key would reject every snapshot.
        if (m == R::ReIsWaving) continue;
        const std::string_view key = ReconnectKey(m);
        if (!eng::Prefs::HasKey(key)) {
            Fail(reason, fmt::format("{} 缺失", key));
            return std::nullopt;
        }
        if (m == R::ReRWeapons) {
            // A text under another type reads as either fallback.
            const std::string a = eng::Prefs::GetString(key, "\x01");
            // One read isn't proof, because the stored text could itself be "\x01". Such a text
            // comes back unchanged from the second read too, while a wrong type gives "\x02".
            if (a == "\x01" && eng::Prefs::GetString(key, "\x02") == "\x02") {
                Fail(reason, fmt::format("{} 不是文本", key));
                return std::nullopt;
            }
            s.cards = a;
            continue;
        }
        // The same two-fallback test for integers: a stored INT_MIN is returned by both reads and
        // accepted.
        const int a = eng::Prefs::GetInt(key, INT_MIN);
        if (a == INT_MIN && eng::Prefs::GetInt(key, INT_MAX) == INT_MAX) {
            Fail(reason, fmt::format("{} 不是整数", key));
            return std::nullopt;
        }
        s.values[i] = a;
    }
    if (s.Get(R::ReCheck) != s.Checksum()) {
        Fail(reason, "ReCheck 校验不符");
        return std::nullopt;
    }
    return s;
}

// Returns nothing when the snapshot is fit, else the first reason found. The order matters: the
// map is checked before its waves are fetched, and the wave number before it bounds the loop over
// them.
std::optional<std::string> ReconnectionData::Check(const Snapshot& s, int mapKind, int mapId) {
    const auto bad = [](std::string text) { return std::optional<std::string>(std::move(text)); };
    if (s.Get(R::ReConnect) != 1) return bad("ReConnect 不是 1");
    if (s.Get(R::ReMapKind) != mapKind || s.Get(R::ReLevel) != mapId)
        return bad(fmt::format("关卡 {}/{} 不是要开始的 {}/{}", s.Get(R::ReMapKind), s.Get(R::ReLevel), mapKind, mapId));
    if (auto wrong = CheckBattle(mapKind, mapId)) return wrong;
    if (s.Get(R::ReConnectTimes) < 1) return bad(fmt::format("ReConnectTimes {} 小于 1", s.Get(R::ReConnectTimes)));

    // The wave and what came before it.
    const std::vector<LogKeeper> waves = LevelManager::WavesOf(mapKind, mapId);
    const int wave = s.Get(R::ReCurWave);
    // With 10 waves, 1 to 9 pass. Wave 0 is refused, and the upper bound keeps the loop below
    // inside the list.
    if (wave < 1 || wave >= static_cast<int>(waves.size()))
        return bad(fmt::format("波次 {} 不在关卡的 {} 波内", wave, waves.size()));
    // Recounts the events of waves 0 to wave - 1. If their eventWave values are 0, 1, -1 and the
    // wave is 3, the snapshot must hold ReBossIndex 1 and ReWavingIndex 1.
    int bosses = 0;
    int zoomOuts = 0;
    for (int i = 0; i < wave; ++i) {
        bosses += waves[static_cast<std::size_t>(i)].eventWave >= 1 ? 1 : 0;
        zoomOuts += waves[static_cast<std::size_t>(i)].eventWave == -1 ? 1 : 0;
    }
    if (s.Get(R::ReBossIndex) != bosses)
        return bad(fmt::format("ReBossIndex {} 不是波次 {} 前的 {} 个Boss", s.Get(R::ReBossIndex), wave, bosses));
    if (s.Get(R::ReWavingIndex) != zoomOuts)
        return bad(fmt::format("ReWavingIndex {} 不是波次 {} 前的 {} 次拉远", s.Get(R::ReWavingIndex), wave, zoomOuts));
    if (s.Get(R::ReMonsterLevel) < 0 || s.Get(R::ReMonsterLevel) > wave + 1)
        return bad(fmt::format("ReMonsterLevel {} 不在 0..{}", s.Get(R::ReMonsterLevel), wave + 1));
    // The times must keep the order 0 <= ReWaveTime <= ReTime <= GameTotalTime.
    if (s.Get(R::ReWaveTime) < 0 || s.Get(R::ReWaveTime) > s.Get(R::ReTime) ||
        s.Get(R::ReTime) > GameManager::GameTotalTime)
        return bad(fmt::format("时间 {}/{} 不合理", s.Get(R::ReWaveTime), s.Get(R::ReTime)));
    for (R counter : {R::ReEnemyDeadCount, R::ReKillBossTimes, R::ReCurEnergy, R::ReHeroLevel})
        if (s.Get(counter) < 0) return bad(fmt::format("{} 为负数", ReconnectKey(counter)));

    // Exp and HP of the hero that will play.
    if (s.Get(R::ReNextExp) < 1 || s.Get(R::ReCurExp) < 0 || s.Get(R::ReCurExp) >= s.Get(R::ReNextExp))
        return bad(fmt::format("经验 {}/{} 不合理", s.Get(R::ReCurExp), s.Get(R::ReNextExp)));
    std::string reason;
    const std::optional<Cards> cards = ParseCards(s.cards, &reason);
    if (!cards) return bad("卡牌数据: " + reason);
    const auto* hero = Template::static_character_attribute::GetTable(GameManager::HeroToPlay(), false);
    if (!hero) return bad("英雄无数据");
    const auto* weaponRow = Template::static_weapon_attribute::GetTable(hero->Weapon, false);
    // Without a weapon row the name stays empty, and then any "J" card is refused below. "W" cards
    // aren't tied to the hero.
    const std::string ownWeapon = weaponRow ? weaponRow->WeaponId : std::string();
    int mushroom = 0;
    for (const auto& card : cards->weapons)
        if (card->WeaponID[0] == 'J' && card->WeaponID != ownWeapon)
            return bad(fmt::format("{} 不是英雄的武器 {}", card->WeaponID, ownWeapon));
    for (const auto& card : cards->buffs)
        if (card->WeaponID == "F012") mushroom = card->Lv;
    // PlayerData::HP wins over the table's Hp unless it is zero, so the bound depends on player
    // data being loaded first. Card F012 raises it through the same Spawner function at the card's
    // level; level 0 here means the card isn't owned.
    const int baseHp = PlayerData::HP != 0 ? PlayerData::HP : hero->Hp;
    const int maxHp = mushroom > 0 ? Spawner::MushroomMaxHp(baseHp, mushroom) : baseHp;
    if (s.Get(R::ReCurHp) < 1 || s.Get(R::ReCurHp) > maxHp)
        return bad(fmt::format("生命 {} 不在 1..{}", s.Get(R::ReCurHp), maxHp));
    return std::nullopt;
}

std::optional<std::string> ReconnectionData::CheckBattle(int mapKind, int mapId) {
    if (mapKind < 1 || mapKind > 3) return fmt::format("关卡类型 {} 不在 1..3", mapKind);
    if (mapKind == 1) {
        if (!Template::static_level_info::GetTable(mapId, false)) return fmt::format("关卡 {} 无数据", mapId);
        // The level equal to LockLevelCount is itself allowed: with a count of 5, level 5 passes
        // and 6 doesn't.
        if (mapId > PlayerData::LockLevelCount)
            return fmt::format("关卡 {} 高于已解锁的 {}", mapId, PlayerData::LockLevelCount);
    } else if (LevelManager::WavesOf(mapKind, mapId).empty()) {
        // Elite levels have no waves to resume into.
        return fmt::format("关卡 {}/{} 无数据", mapKind, mapId);
    }
    return std::nullopt;
}

// "W003-2-150:F011-3-0:" gives weapon W003 at level 2 with total 150 and buff F011 at level 3. An
// empty text is valid and gives no cards.
std::optional<ReconnectionData::Cards> ReconnectionData::ParseCards(std::string_view text, std::string* reason) {
    Cards cards;
    for (std::string_view part : Split(text, ':')) {
        // The closing colon leaves an empty last piece, which isn't an error.
        if (part.empty()) continue;
        const std::vector<std::string_view> fields = Split(part, '-');
        // A negative total fails here already: "W003-2--5" splits into four fields.
        if (fields.size() != 3) return Fail(reason, fmt::format("{} 不是 id-等级-伤害", part)), std::nullopt;
        const int top = TopLevelOf(fields[0]);
        const auto lv = ParseInt(fields[1]);
        const auto total = ParseInt(fields[2]);
        if (top == 0) return Fail(reason, fmt::format("未知卡牌 {}", fields[0])), std::nullopt;
        if (!lv || !total || *total < 0) return Fail(reason, fmt::format("{} 的数值不是数字", part)), std::nullopt;
        if (*lv < 1 || *lv > top)
            return Fail(reason, fmt::format("{} 的等级 {} 不在 1..{}", fields[0], *lv, top)), std::nullopt;
        const std::string id(fields[0]);
        auto& list = id[0] == 'F' ? cards.buffs : cards.weapons;
        for (const auto& owned : list)
            if (owned->WeaponID == id) return Fail(reason, fmt::format("{} 重复", id)), std::nullopt;
        // Tested before the push, so the sixth card of a kind is accepted and the seventh refused.
        if (list.size() == kMaxPerKind) return Fail(reason, "同类卡牌超过六张"), std::nullopt;
        // A buff's total must parse but is then replaced by 0.
        list.push_back(std::make_shared<LvupItem>(id, *lv, id[0] == 'F' ? 0 : *total));
    }
    return cards;
}

// --- the battle's reads -----------------------------------------------------------------

void ReconnectionData::Drop(const std::string& reason) {
    // Clearing the flag as well as logging stops the same bad snapshot from being tried again.
    GameDebug::LogError(fmt::format("续关数据无效, 已丢弃: {}", reason));
    CancleReconnect();
}

bool ReconnectionData::ChooseReconnect() {
    // Leaves before the cache is touched, so a call under another map kind doesn't use up the one
    // check.
    if (GlabolData::CurMapKind != 1) return false;
    if (!checked_) {
        // Set before the work, so a rejected snapshot is read and logged once and later calls just
        // return false.
        checked_ = true;
        resumed_.reset();
        if (GetValue(R::ReConnect) != 1) return false;
        std::string reason;
        std::optional<Snapshot> s = Load(&reason);
        if (s) {
            if (auto bad = Check(*s, GlabolData::CurMapKind, GlabolData::CurMapID)) {
                reason = *bad;
                s.reset();
            }
        }
        if (s)
            resumed_ = std::move(s);
        else
            Drop(reason);
    }
    return resumed_.has_value();
}

// The pointer refers to the static cache and is valid until BeginBattle resets it.
const ReconnectionData::Snapshot* ReconnectionData::Resumed() {
    return ChooseReconnect() ? &*resumed_ : nullptr;
}

// A 0 can mean no resume or a stored zero. ReRWeapons also reads as 0 here, since its text is held
// in the snapshot's `cards`.
int ReconnectionData::Resumed(ReconnectEnum member) {
    const Snapshot* s = Resumed();
    return s ? s->Get(member) : 0;
}

// Clears the flag and the count in one commit and leaves the other keys in the store; readers test
// the flag first. The cached resumed_ stays, so a battle already resumed keeps its values.
void ReconnectionData::CancleReconnect() {
    eng::Prefs::Batch batch;
    batch.SetInt(ReconnectKey(R::ReConnect), 0);
    batch.SetInt(ReconnectKey(R::ReConnectTimes), 0);
    if (!eng::Prefs::Commit(batch)) GameDebug::LogError("续关数据清除失败");
}

void ReconnectionData::BeginBattle() {
    checked_ = false;
    resumed_.reset();
}

// --- the lobby's offer ------------------------------------------------------------------

std::optional<ReconnectionData::Snapshot> ReconnectionData::OfferResume() {
    std::optional<Snapshot> s;
    if (GetValue(R::ReConnect) == 1) {
        std::string reason;
        s = Load(&reason);
        // The HP bound counts the max-HP artifact, as the battle will.
        MuseumData::InitMuseumData();
        // The count is tested before Check, so a sound snapshot that has run out of resumes gets a
        // notice instead of an error. The number logged is one less than the count: 4 is reported
        // as 3 resumes.
        if (s && s->Get(R::ReConnectTimes) > kMaxResumes) {
            GameDebug::LogShowy(fmt::format("已续关 {} 次, 不再续关", s->Get(R::ReConnectTimes) - 1));
        } else {
            if (s) {
                // A gold challenge is offered too; it restarts from its beginning.
                const int kind = s->Get(R::ReMapKind);
                // The snapshot's own kind and level are passed in, so the comparison with the
                // requested map holds by itself and the remaining checks decide.
                if (auto bad = Check(*s, kind, s->Get(R::ReLevel)))
                    reason = *bad;
                else
                    return s;
            }
            GameDebug::LogError(fmt::format("续关数据无效, 已丢弃: {}", reason));
        }
    }
    // Reached on each path that offers nothing, including when no snapshot was pending.
    CancleReconnect();
    eng::Prefs::SetInt("TryHERO", 0);
    return std::nullopt;
}

// Writing 1 to ReConnect agrees with the checksum, which was taken with that value. For a map kind
// other than 1, ChooseReconnect will return false, so that battle starts afresh.
void ReconnectionData::AcceptResume(const Snapshot& s) {
    SetValue(R::ReConnect, 1);
    PlayerData::NowSelectLevel = s.Get(R::ReLevel);
    GlabolData::CurMapID = s.Get(R::ReLevel);
    GlabolData::CurMapKind = s.Get(R::ReMapKind);
}

// The remaining values stay in the store until the next Write replaces them.
void ReconnectionData::DeclineResume() { CancleReconnect(); }
