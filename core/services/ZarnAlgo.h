// ZarnAlgo: small stateless helpers over table texts, geometry and draws.
#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ZarnAlgo {
public:
    // Maximal runs of decimal digits, in order ("a12,3|-4" gives 12, 3, 4).
    // A run too long for an int saturates at INT32_MAX.
    static std::vector<int> GetNumListFromString(const std::string& str);
    // '|'-separated floats; absent (with an error line) when a part does not parse.
    static std::optional<std::vector<float>> GetFloatListFromString(const std::string& str);
    static std::optional<int> GetNumFromString(const std::string& str);
    static std::vector<std::string> GetStringListFromString(const std::string& str);
    // "k,v|k,v"; absent (with an error line) on a malformed pair or a repeated key.
    static std::optional<std::map<int, int>> ParseTableArray(const std::string& str);

    static std::string RemoveRichTextColor(const std::string& sourceText, bool isTextPro);
    static std::string ReplaceString(const std::string& s, int num, const std::string& repla);

    // Milliseconds since 1970 of a tick count (100 ns since year 1), no zone
    // conversion; absent stands for 1990-01-01.
    static std::int64_t DateToTicks(std::optional<std::int64_t> ticks);
    // Local date and time of 1970-01-01 UTC plus `timestamp` ms (to the second).
    static std::tm TicksToDate(std::int64_t timestamp);
    // TicksToDate of `timest`, formatted with strftime.
    static std::string TimestampToDateString(std::int64_t timest, const std::string& format);
    static bool TimeSpansDistance(std::int64_t newTs, std::int64_t oldTs, int mins);
    static bool IsInToday(std::int64_t newTs);

    static eng::Vec3 CalculateCrossPoint(eng::Vec3 lineAStart, eng::Vec3 lineAEnd, eng::Vec3 lineBStart,
                                         eng::Vec3 lineBEnd);
    static bool IsInsideLine(eng::Vec3 start, eng::Vec3 end, float x, float y);
    static float GetAngleFormTwoPoint(eng::Vec3 from_, eng::Vec3 to_);
    // `count` distinct integers from min to max inclusive; never more than the range holds.
    static std::vector<int> GetRandom(int minValue, int maxValue, int count, int type = 0);
    // World y of the screen's top edge and world x of its right edge, through
    // the main camera; 0 (with an error line) when the scene has no camera.
    static float GetScreenYPos();
    static float GetScreenXPos();
    static bool IsPointInHex(eng::Vec3 hexCenter, eng::Vec3 point, float size, float outerRadius, float sideLength);
    static bool HitHex(eng::Vec3 point, eng::Vec3 cellPoint, float sideLength);
};
