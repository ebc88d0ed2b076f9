/*
 * Supplies table bytes from the resources and reads single packed values out of a byte span. Each
 * value reader runs a fresh TabReader from the caller's position and moves that position only on
 * success, so calls can be chained over one span. The static members are shared by the whole
 * program.
 */
#include "core/tables/StaticDataManager.h"

#include "core/tables/TabManager.h"
#include "engine/res/Res.h"

#include <chrono>
#include <ctime>

// LoadData calls through this variable, so assigning another function changes where tables come
// from; an empty one makes LoadData report the table as not existing.
StaticDataManager::TabFileReader StaticDataManager::ReadTabFile = &StaticDataManager::ReadTabResource;

std::optional<std::vector<std::uint8_t>> StaticDataManager::ReadTabResource(const std::string& name) {
    GameDebug::LogShowy("read: " + name, LogKind::MainThread);
    auto bytes = eng::Res::Bytes("Tabs/" + name);
    if (!bytes) GameDebug::LogError(name + " not exist");
    return bytes;
}

std::string StaticDataManager::GetReadOnlyPath(const std::string& fileName) {
    return (eng::Res::DataFolder() / fileName).string();
}

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 719,162 days from the start of year 1 to 1970, times 86,400 seconds, times 10,000,000 ticks.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000LL;

TabDateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // A microsecond is 10 ticks. The zone offset is in seconds, so two hours east of UTC adds
    // 7,200 * 10,000,000 ticks.
    return TabDateTime{kTicksAtUnixEpoch + sinceEpoch * 10 + std::int64_t(local.tm_gmtoff) * kTicksPerSecond};
}

template <class T, T (TabReader::*Read)()>
std::optional<T> ReadAt(std::span<const std::uint8_t> bytes, std::size_t& pos) {
    // Taking a subspan from beyond the end is undefined, so this test comes first; pos equal to
    // the size passes and leaves the reader no bytes.
    if (pos > bytes.size()) return std::nullopt;
    TabReader in(bytes.subspan(pos));
    T value = (in.*Read)();
    if (in.Failed()) return std::nullopt;
    // Position() counts from the subspan's start, so it is added: pos 10 and a 4-byte read give
    // 14.
    pos += in.Position();
    return value;
}

template <class T>
std::optional<StaticDataManager::Value> AsValue(std::optional<T> v) {
    if (!v) return std::nullopt;
    return StaticDataManager::Value(std::move(*v));
}

}  // namespace

std::function<TabDateTime()> StaticDataManager::GetTime = &LocalNow;
std::optional<std::mt19937> StaticDataManager::Random = std::mt19937(std::random_device{}());
bool StaticDataManager::inited = false;
int StaticDataManager::DataCount = 0;
int StaticDataManager::LoadedCount = 0;

using Bytes = std::span<const std::uint8_t>;

// Each packed type's reader and its generic-value form.
#define QM_TAB_READER(Name, Type)                                                                     \
    std::optional<Type> StaticDataManager::Name(Bytes b, std::size_t& pos) {                          \
        return ReadAt<Type, &TabReader::Name>(b, pos);                                                \
    }                                                                                                 \
    std::optional<StaticDataManager::Value> StaticDataManager::Name##Obj(Bytes b, std::size_t& pos) { \
        return AsValue(Name(b, pos));                                                                 \
    }
// Name must also be the TabReader method's name. ReadString is written out below because it has no
// Obj form.
QM_TAB_READER(ReadInt, std::int32_t)
QM_TAB_READER(ReadShort, std::int16_t)
QM_TAB_READER(ReadByte, std::uint8_t)
QM_TAB_READER(ReadLong, std::int64_t)
QM_TAB_READER(ReadFloat, float)
QM_TAB_READER(ReadDouble, double)
QM_TAB_READER(ReadTime, TabDateTime)
#undef QM_TAB_READER

std::optional<std::string> StaticDataManager::ReadString(Bytes b, std::size_t& pos) {
    return ReadAt<std::string, &TabReader::ReadString>(b, pos);
}

bool StaticDataManager::Init() {
    if (Random) return false;
    // Filled before loading, so a later call stops at the test above even if the load fails.
    Random = std::mt19937(std::random_device{}());
    inited = TabManager::ThreadLoad(nullptr);
    return inited;
}
