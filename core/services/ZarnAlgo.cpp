/*
 * Parses numbers out of table texts, converts times, and answers geometry, random-draw and
 * screen-edge questions. The text parsers share the splitting and number helpers at the top, and
 * the strict ones give up the whole result when one part is bad. The geometry works on x and y
 * only. No call depends on an earlier one.
 */
#include "core/services/ZarnAlgo.h"

#include "core/services/GameDebug.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <regex>

namespace {

// Runs stay text, so leading zeros survive: "a007" gives "007". A minus sign only ends a run.
std::vector<std::string> DigitRuns(const std::string& str) {
    std::vector<std::string> runs;
    std::string cur;
    for (char c : str) {
        if (c >= '0' && c <= '9') {
            cur += c;
        } else if (!cur.empty()) {
            runs.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it is emptied before the next run.
            cur.clear();
        }
    }
    if (!cur.empty()) runs.push_back(std::move(cur));
    return runs;
}

// Expects digits only, so the one possible overflow is upwards. from_chars leaves v untouched on
// overflow, hence the explicit INT_MAX; an empty string gives 0.
int SaturatingParse(const std::string& digits) {
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return ec == std::errc::result_out_of_range ? INT_MAX : v;
}

// Yields one part more than there are separators. An empty text or a trailing separator therefore
// gives an empty part, which the strict parsers below reject.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

std::optional<float> ParseFloat(const std::string& s) {
    // Invariant number format: a point as the decimal separator, whatever the locale.
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    // from_chars accepts a leading minus but no plus, so the plus is stepped over.
    if (*first == '+') ++first;
    float v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    // Requiring p to reach the end rejects trailing text such as "1.5x", which from_chars alone
    // would read as 1.5.
    if (ec != std::errc() || p != last) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const char* first = s.data() + b;
    const char* last = s.data() + e + 1;
    if (*first == '+') ++first;
    int v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || p != last) return std::nullopt;
    return v;
}

// The bounds may come in either order, and both count as inside.
bool Between(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr std::int64_t kTicks1990 = 627667488000000000LL;  // 1990-01-01 00:00

}  // namespace

std::vector<int> ZarnAlgo::GetNumListFromString(const std::string& str) {
    std::vector<int> out;
    for (const auto& run : DigitRuns(str)) out.push_back(SaturatingParse(run));
    return out;
}

std::optional<std::vector<float>> ZarnAlgo::GetFloatListFromString(const std::string& str) {
    std::vector<float> out;
    for (const auto& part : Split(str, '|')) {
        auto v = ParseFloat(part);
        if (!v) {
            GameDebug::LogError("GetFloatListFromString: not a number: \"" + part + "\" in \"" + str + "\"");
            return std::nullopt;
        }
        out.push_back(*v);
    }
    return out;
}

// Joins all digits into one number, unlike GetNumListFromString: "a12b3" gives 123 here, not 12
// and 3. Absent when there is no digit.
std::optional<int> ZarnAlgo::GetNumFromString(const std::string& str) {
    std::string digits;
    for (char c : str)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return std::nullopt;
    return SaturatingParse(digits);
}

std::vector<std::string> ZarnAlgo::GetStringListFromString(const std::string& str) { return DigitRuns(str); }

std::optional<std::map<int, int>> ZarnAlgo::ParseTableArray(const std::string& str) {
    std::map<int, int> out;
    for (const auto& pair : Split(str, '|')) {
        auto kv = Split(pair, ',');
        std::optional<int> k = kv.size() == 2 ? ParseInt(kv[0]) : std::nullopt;
        std::optional<int> v = kv.size() == 2 ? ParseInt(kv[1]) : std::nullopt;
        // The order matters: k and v are dereferenced only once both are known to be present.
        // emplace reports false for a key already in the map, which is how repeats are caught.
        if (!k || !v || !out.emplace(*k, *v).second) {
            GameDebug::LogError("ParseTableArray: bad pair \"" + pair + "\" in \"" + str + "\"");
            return std::nullopt;
        }
    }
    return out;
}

std::string ZarnAlgo::RemoveRichTextColor(const std::string& sourceText, bool isTextPro) {
    // Static, so each pattern is compiled once, on the first call.
    static const std::regex quoted(R"((<color='#\w\w\w\w\w\w'>|</color>))");
    static const std::regex plain(R"((<color=#\w\w\w\w\w\w>|</color>))");
    std::string out = std::regex_replace(sourceText, quoted, "");
    if (isTextPro) out = std::regex_replace(out, plain, "");
    return out;
}

std::string ZarnAlgo::ReplaceString(const std::string& s, int num, const std::string& repla) {
    if (num < 0 || num >= static_cast<int>(s.size())) return s;
    std::string out = s;
    // Replaces exactly one byte with text of any length: "abc", 1, "XY" gives "aXYc", and an empty
    // repla deletes the byte.
    out.replace(static_cast<size_t>(num), 1, repla);
    return out;
}

std::int64_t ZarnAlgo::DateToTicks(std::optional<std::int64_t> ticks) {
    // There are 10000 ticks of 100 ns in a millisecond. The default gives 6311520000000000 / 10000
    // = 631152000000 ms.
    return (ticks.value_or(kTicks1990) - kTicksAtUnixEpoch) / 10000;
}

std::tm ZarnAlgo::TicksToDate(std::int64_t timestamp) {
    std::time_t t = static_cast<std::time_t>(timestamp / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string ZarnAlgo::TimestampToDateString(std::int64_t timest, const std::string& format) {
    const std::tm local = TicksToDate(timest);
    char buf[128];
    // strftime returns 0 when the text and its terminator do not fit the buffer, and the result is
    // then empty.
    size_t n = std::strftime(buf, sizeof buf, format.c_str(), &local);
    return std::string(buf, n);
}

bool ZarnAlgo::TimeSpansDistance(std::int64_t newTs, std::int64_t oldTs, int /*mins*/) {
    // The limit of 600000 ms is itself included; a newTs earlier than oldTs gives false.
    return newTs - oldTs >= 10LL * 60 * 1000;
}

bool ZarnAlgo::IsInToday(std::int64_t newTs) {
    std::time_t t = static_cast<std::time_t>(newTs / 1000);
    std::time_t now = std::time(nullptr);
    std::tm a{}, b{};
    localtime_r(&t, &a);
    localtime_r(&now, &b);
    // Compares local calendar days, not a 24-hour span: 23:59 yesterday is not today, even two
    // minutes later.
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

// Writes each line as y = k * x + b, solves for the shared x, then checks that the point lies on
// both segments. For (0,0)-(2,2) and (0,2)-(2,0), kA is 1 and kB is -1, so x = (0 - 2) / (-1 - 1)
// = 1 and y = 1. A zero vector stands for no crossing.
eng::Vec3 ZarnAlgo::CalculateCrossPoint(eng::Vec3 a1, eng::Vec3 a2, eng::Vec3 b1, eng::Vec3 b2) {
    const bool aVertical = a1.x == a2.x;
    const bool bVertical = b1.x == b2.x;
    if ((aVertical && bVertical) || (a1.y == a2.y && b1.y == b2.y)) return {0, 0, 0};
    float x = 0, y = 0;
    // A vertical line has no finite slope, so its x is taken directly and only the other line's
    // slope is computed.
    if (aVertical) {
        const float kB = (b2.y - b1.y) / (b2.x - b1.x);
        x = a1.x;
        y = kB * x + (b1.y - b1.x * kB);
    } else {
        const float kA = (a2.y - a1.y) / (a2.x - a1.x);
        if (bVertical) {
            x = b1.x;
            y = kA * x + (a1.y - a1.x * kA);
        } else {
            const float kB = (b2.y - b1.y) / (b2.x - b1.x);
            x = ((a1.y - a1.x * kA) - (b1.y - b1.x * kB)) / (kB - kA);
            y = kB * x + (b1.y - b1.x * kB);
        }
    }
    // Slanted parallel lines have kA equal to kB, and the division by zero above ends here as an
    // infinity or NaN.
    if (!std::isfinite(x) || !std::isfinite(y)) return {0, 0, 0};
    if (Between(x, a1.x, a2.x) && Between(y, a1.y, a2.y) && Between(x, b1.x, b2.x) && Between(y, b1.y, b2.y))
        return {x, y, 0};
    return {0, 0, 0};
}

// Checks only the box spanned by the two ends: (0,1) counts for a line from (0,0) to (2,2).
bool ZarnAlgo::IsInsideLine(eng::Vec3 start, eng::Vec3 end, float x, float y) {
    return Between(x, start.x, end.x) && Between(y, start.y, end.y);
}

// Gives the direction from to_ towards from_ in degrees, measured from the positive x axis: from_
// (0,1) and to_ (0,0) give 90, and swapping them gives -90.
float ZarnAlgo::GetAngleFormTwoPoint(eng::Vec3 from_, eng::Vec3 to_) {
    const float dx = from_.x - to_.x;
    const float dy = from_.y - to_.y;
    if (dy == 0 && dx < 0) return 180.0f;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return 0.0f;  // same point: no direction
    float angle = std::acos(dx / length) * 180.0f / 3.1415927f;
    // acos covers only 0 to 180, so the sign of dy supplies the lower half.
    return dy < 0 ? -angle : angle;
}

// Draws without replacement by removing each pick from a pool of the whole range. A reversed range
// or a count of zero or less gives an empty list.
std::vector<int> ZarnAlgo::GetRandom(int minValue, int maxValue, int count, int /*type*/) {
    // Widened before subtracting, since the difference of two ints can overflow. The limit keeps
    // the pool to at most 1048577 numbers.
    if (static_cast<long long>(maxValue) - minValue > (1 << 20)) {
        GameDebug::LogError("GetRandom: range too large to draw from");
        return {};
    }
    std::vector<int> pool;
    // The wide counter lets the loop end even when maxValue is the largest int.
    for (long long v = minValue; v <= maxValue; ++v) pool.push_back(static_cast<int>(v));
    std::vector<int> result;
    const int n = std::min<int>(count, static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i) {
        int at = eng::Random::Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return result;
}

namespace {

// The world point under a screen point, through the main camera.
std::optional<eng::Vec3> ScreenToWorld(eng::Vec3 screen) {
    const eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        GameDebug::LogError("ZarnAlgo: no main camera for a screen edge");
        return std::nullopt;
    }
    return camera->ScreenToWorld(screen);
}

}  // namespace

float ZarnAlgo::GetScreenYPos() {
    const auto top = ScreenToWorld({0, eng::Camera::ScreenSize().y, 0});
    return top ? top->y : 0.0f;
}

float ZarnAlgo::GetScreenXPos() {
    const auto right = ScreenToWorld({eng::Camera::ScreenSize().x, 0, 0});
    return right ? right->x : 0.0f;
}

// q is the half-height allowed at horizontal offset dx: constant up to s / 2, then falling in a
// straight line to 0 at s, and negative beyond, so nothing matches there. With s 2 and sideLength
// 1, dx 1 allows 1 and dx 1.5 allows 0.5. Points on the border are outside.
bool ZarnAlgo::IsPointInHex(eng::Vec3 hexCenter, eng::Vec3 point, float size, float outerRadius, float sideLength) {
    const float s = size * outerRadius;
    const float dx = std::fabs(point.x - hexCenter.x);
    const float q = (s - std::max(dx, s / 2)) / sideLength;
    return std::fabs(point.y - hexCenter.y) < q;
}

// Here the hexagon has corners at top and bottom. The first two tests bound its height and width,
// and the last cuts off the slanted corners: with side 10 and dx 5, dy must stay below about 7.11,
// so 7 hits and 8 misses.
bool ZarnAlgo::HitHex(eng::Vec3 point, eng::Vec3 cellPoint, float sideLength) {
    const float dy = std::fabs(point.y - cellPoint.y);
    const float dx = std::fabs(point.x - cellPoint.x);
    return dy <= sideLength && dx < sideLength * 0.866f && sideLength - dy > dx / 1.732f;
}
