/*
 * Converts parsed JSON values into record members and keeps the account of what went wrong. Null
 * leaves a member alone, a value of an unsuitable type goes through Skip, which lets the read
 * continue, and an integer out of range goes through Fail, after which the header's templates fill
 * no further members. Both build their message from the path that those templates push and pop
 * around each nested value.
 */
#include "engine/json/JsonMapper.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace eng::json_detail {

namespace {

// Warnings per read beyond which only a count is kept, so a hostile reply
// cannot flood the log.
constexpr int kMaxSkipLines = 8;

const char* KindName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "object";
        case nlohmann::json::value_t::array:
            return "list";
        case nlohmann::json::value_t::string:
            return "string";
        case nlohmann::json::value_t::boolean:
            return "bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "integer";
        case nlohmann::json::value_t::number_float:
            return "number";
        default:
            return "other";
    }
}

enum class IntRead { Ok, WrongType, OutOfRange };

// Leaves out untouched unless it returns Ok, which lets callers keep the member's old value.
IntRead ReadInteger(const nlohmann::json& j, int64_t min, int64_t max, int64_t& out) {
    switch (j.type()) {
        case nlohmann::json::value_t::number_integer: {
            const int64_t v = j.get<int64_t>();
            if (v < min || v > max) return IntRead::OutOfRange;
            out = v;
            return IntRead::Ok;
        }
        case nlohmann::json::value_t::number_unsigned: {
            const uint64_t v = j.get<uint64_t>();
            // Only max is tested, since an unsigned value cannot be below the callers' negative
            // minimums. Comparing as uint64_t keeps 9223372036854775808 from wrapping to a
            // negative number.
            if (v > static_cast<uint64_t>(max)) return IntRead::OutOfRange;
            out = static_cast<int64_t>(v);
            return IntRead::Ok;
        }
        case nlohmann::json::value_t::number_float: {
            const double d = j.get<double>();
            // For int64_t, max rounds up to 2^63 as a double and adding 1.0 changes nothing, so >=
            // rejects 2^63, whose cast would be undefined. For int32_t, 2147483647.5 passes here
            // and then fails the whole-number test as WrongType.
            if (!std::isfinite(d) || d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0)
                return IntRead::OutOfRange;
            if (d != std::trunc(d)) return IntRead::WrongType;  // 3.9 is not an integer; never truncate
            out = static_cast<int64_t>(d);
            return IntRead::Ok;
        }
        case nlohmann::json::value_t::string: {
            const std::string& s = j.get_ref<const std::string&>();
            int64_t v = 0;
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc::result_out_of_range) return IntRead::OutOfRange;
            // from_chars stops at the first character it cannot use, so "12abc" and "3.0" leave
            // end short of the string's end and are refused, although the number 3.0 is accepted.
            if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return IntRead::WrongType;
            if (v < min || v > max) return IntRead::OutOfRange;
            out = v;
            return IntRead::Ok;
        }
        default:
            return IntRead::WrongType;
    }
}

}  // namespace

void Filler::FillInteger(const nlohmann::json& j, int64_t min, int64_t max, const char* typeName, int64_t& out) {
    if (j.is_null()) return;
    switch (ReadInteger(j, min, max, out)) {
        case IntRead::Ok:
            return;
        case IntRead::WrongType:
            return Skip(fmt::format("expected {}", typeName), j);
        case IntRead::OutOfRange:
            return Fail(fmt::format("number out of range for {}", typeName), j);
    }
}

void Filler::Fill(const nlohmann::json& j, int32_t& out) {
    // Starting from the member's current value means a null, skipped or failed read writes the
    // same value back.
    int64_t v = out;
    FillInteger(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "int32", v);
    out = static_cast<int32_t>(v);
}

void Filler::Fill(const nlohmann::json& j, int64_t& out) {
    FillInteger(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "int64", out);
}

void Filler::Fill(const nlohmann::json& j, bool& out) {
    if (j.is_null()) return;
    if (!j.is_boolean()) return Skip("expected bool", j);
    out = j.get<bool>();
}

void Filler::Fill(const nlohmann::json& j, std::string& out) {
    if (j.is_null()) return;
    if (j.is_string()) {
        out = j.get_ref<const std::string&>();
    } else if (j.is_number()) {
        // dump writes the parsed number, not its source text: 1.50 becomes "1.5".
        out = j.dump();
    } else {
        Skip("expected string", j);
    }
}

void Filler::Fail(std::string_view what, const nlohmann::json& got) {
    Fail(fmt::format("{}, got {}", what, KindName(got)));
}

void Filler::Fail(std::string_view what) {
    // The first failure is kept; a later one would hide the cause.
    if (failed_) return;
    failed_ = true;
    error_ = fmt::format("{}: {}", Path(), what);
}

void Filler::Skip(std::string_view what, const nlohmann::json& got) {
    ++skipped_;
    // With 20 bad values, the first eight get a line each, the ninth gets the summary and the rest
    // only raise skipped_.
    if (skipped_ <= kMaxSkipLines) {
        Log::Warn(fmt::format("json: {}: {}, got {}; left at its default", Path(), what, KindName(got)));
    } else if (skipped_ == kMaxSkipLines + 1) {
        Log::Warn(fmt::format("json: {}: more values of the wrong type; not listed", root_));
    }
}

std::string Filler::Path() const {
    std::string path = root_;
    for (const Step& step : path_) {
        // A null key marks a list step, so root Reward with steps backpack and 2 gives
        // "Reward.backpack[2]".
        if (step.key) {
            path += '.';
            path += step.key;
        } else {
            path += fmt::format("[{}]", step.index);
        }
    }
    return path;
}

bool ParseText(std::string_view text, nlohmann::json& out, std::string& error) {
    if (text.empty()) {
        error = "empty reply";
        return false;
    }
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // Only the position: the text itself may hold a token.
        error = fmt::format("malformed JSON at byte {}", e.byte);
        return false;
    }
}

void LogFailure(const char* recordName, const std::string& error) {
    Log::Warn(fmt::format("json: cannot read {}: {}", recordName, error));
}

}  // namespace eng::json_detail
