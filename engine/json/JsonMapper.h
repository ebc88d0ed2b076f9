// JsonMapper: reads a reply text into a fresh record (see Record.h) and writes
// a record back as JSON.
//
// Reading rules: each key of an object sets the member of that name; a key that
// names no member is skipped; a missing or null key leaves the member at its
// default (nested records and lists stay absent). Values are converted to the
// member's type where that loses nothing: an integral number or a numeric
// string into an integer, a number into a string. A scalar that cannot be
// converted (3.9 or "abc" into an integer, a number into a bool) leaves the
// member at its default with one warning line.
//
// The read fails, with a reason and no record, when the text is not JSON, is
// not an object, a number does not fit its member (no silent wrap), or the
// shape is wrong (a list where a record is expected, or the other way round).
// A failed read never hands out a partly filled record, so a cached record is
// only ever replaced by a complete one. No exception leaves Read.
#pragma once

#include "engine/json/Record.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

template <class T>
concept JsonRecord = requires {
    T::RecordName();
};

template <class T>
struct JsonRead {
    Shared<T> record;   // the new record; empty when the text could not be read
    std::string error;  // why, when record is empty
    int skipped = 0;    // values left at their defaults because of their type
    bool ok() const { return record != nullptr; }
};

namespace json_detail {

// The state of one read: where in the text it is (for messages), whether it
// has failed, and how many values it skipped.
class Filler {
public:
    explicit Filler(const char* root) : root_(root) {}

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    int Skipped() const { return skipped_; }

    void Fill(const nlohmann::json& j, int32_t& out);
    void Fill(const nlohmann::json& j, int64_t& out);
    void Fill(const nlohmann::json& j, bool& out);
    void Fill(const nlohmann::json& j, std::string& out);

    template <JsonRecord R>
    void Fill(const nlohmann::json& j, Shared<R>& out) {
        if (j.is_null()) return;
        if (!j.is_object()) return Fail("expected an object", j);
        auto record = std::make_shared<R>();
        FillMembers(j, *record);
        if (!failed_) out = std::move(record);
    }

    template <class E>
    void Fill(const nlohmann::json& j, List<E>& out) {
        if (j.is_null()) return;
        if (!j.is_array()) return Fail("expected a list", j);
        auto list = std::make_shared<std::vector<E>>();
        list->reserve(j.size());
        for (std::size_t i = 0; i < j.size() && !failed_; ++i) {
            PushIndex(i);
            E element{};
            if (j[i].is_null()) {
                // Keep the positions: a null entry reads as a default one.
                Skip("null entry", j[i]);
                element = MakeDefault<E>();
            } else {
                Fill(j[i], element);
            }
            Pop();
            list->push_back(std::move(element));
        }
        if (!failed_) out = std::move(list);
    }

    template <JsonRecord R>
    void FillMembers(const nlohmann::json& object, R& record) {
        R::VisitMembers(record, [&](const char* key, auto& member) {
            if (failed_) return;
            const auto it = object.find(key);
            if (it == object.end()) return;
            PushKey(key);
            Fill(*it, member);
            Pop();
        });
    }

    void Fail(std::string_view what, const nlohmann::json& got);
    void Fail(std::string_view what);

private:
    struct Step {
        const char* key;
        std::size_t index;
    };

    template <class E>
    static E MakeDefault() {
        if constexpr (requires { typename E::element_type; }) {
            return std::make_shared<typename E::element_type>();
        } else {
            return E{};
        }
    }

    void PushKey(const char* key) { path_.push_back({key, 0}); }
    void PushIndex(std::size_t index) { path_.push_back({nullptr, index}); }
    void Pop() { path_.pop_back(); }
    void Skip(std::string_view what, const nlohmann::json& got);
    void FillInteger(const nlohmann::json& j, int64_t min, int64_t max, const char* typeName, int64_t& out);
    std::string Path() const;

    const char* root_;
    std::vector<Step> path_;
    bool failed_ = false;
    std::string error_;
    int skipped_ = 0;
};

// Parses text into a tree; on failure returns false with the reason (never
// quoting the text, which may hold tokens).
bool ParseText(std::string_view text, nlohmann::json& out, std::string& error);
void LogFailure(const char* recordName, const std::string& error);

class Writer {
public:
    static nlohmann::json Value(int32_t v) { return v; }
    static nlohmann::json Value(int64_t v) { return v; }
    static nlohmann::json Value(bool v) { return v; }
    static nlohmann::json Value(const std::string& v) { return v; }

    template <JsonRecord R>
    static nlohmann::json Value(const Shared<R>& v) {
        return v ? Object(*v) : nlohmann::json();
    }

    template <class E>
    static nlohmann::json Value(const List<E>& v) {
        if (!v) return nlohmann::json();
        nlohmann::json array = nlohmann::json::array();
        for (const E& element : *v) array.push_back(Value(element));
        return array;
    }

    template <JsonRecord R>
    static nlohmann::json Object(const R& record) {
        nlohmann::json object = nlohmann::json::object();
        R::VisitMembers(record, [&](const char* key, const auto& member) {
            nlohmann::json value = Value(member);
            if (!value.is_null()) object[key] = std::move(value);  // absent members are left out
        });
        return object;
    }
};

}  // namespace json_detail

class JsonMapper {
public:
    // A new record filled from text, or the reason it could not be read
    // (also written to the log).
    template <JsonRecord T>
    static JsonRead<T> Read(std::string_view text) {
        JsonRead<T> result;
        try {
            nlohmann::json tree;
            if (!json_detail::ParseText(text, tree, result.error)) {
                json_detail::LogFailure(T::RecordName(), result.error);
                return result;
            }
            return FromTree<T>(tree);
        } catch (const std::exception& e) {
            result.record.reset();
            result.error = std::string("unexpected error: ") + e.what();
            json_detail::LogFailure(T::RecordName(), result.error);
            return result;
        }
    }

    // The same from a parsed tree.
    template <JsonRecord T>
    static JsonRead<T> FromTree(const nlohmann::json& tree) {
        JsonRead<T> result;
        json_detail::Filler filler(T::RecordName());
        if (!tree.is_object()) {
            filler.Fail("expected an object", tree);
        } else {
            auto record = std::make_shared<T>();
            filler.FillMembers(tree, *record);
            if (!filler.Failed()) result.record = std::move(record);
        }
        result.error = filler.Error();
        result.skipped = filler.Skipped();
        if (!result.ok()) json_detail::LogFailure(T::RecordName(), result.error);
        return result;
    }

    // The record as a JSON object; absent members are left out.
    template <JsonRecord T>
    static nlohmann::json ToTree(const T& record) {
        return json_detail::Writer::Object(record);
    }

    template <JsonRecord T>
    static std::string Write(const T& record) {
        return ToTree(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

}  // namespace eng
