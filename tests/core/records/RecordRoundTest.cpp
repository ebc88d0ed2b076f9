// Every reply record class through the mapper: default, full, empty and
// unknown-key objects. The class lists come from the records' own header, so
// a new record is covered without writing its test again.
#include "core/records/ReplyRecords.h"
#include "engine/json/JsonMapper.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace {

template <class F>
void ForEachRecord(F&& f) {
#define QM_VISIT_RECORD(T) f.template operator()<T>();
    QM_ALL_RECORDS(QM_VISIT_RECORD)
#undef QM_VISIT_RECORD
}

// Sets every member, at every depth, to a distinct value that is not its default.
struct FillAll {
    int next = 1;
    void operator()(const char*, int32_t& v) { v = next++; }
    void operator()(const char*, int64_t& v) { v = (int64_t{1} << 40) + next++; }
    void operator()(const char*, bool& v) { v = true; }
    void operator()(const char*, std::string& v) { v = fmt::format("s{}", next++); }
    template <class R>
    void operator()(const char*, eng::Shared<R>& v) {
        v = std::make_shared<R>();
        R::VisitMembers(*v, *this);
    }
    template <class E>
    void operator()(const char* key, eng::List<E>& v) {
        v = std::make_shared<std::vector<E>>(2);
        for (E& e : *v) (*this)(key, e);
    }
};

// Every nested record and list of a record, at every depth, is absent.
struct AllAbsent {
    bool absent = true;
    template <class M>
    void operator()(const char*, const M& m) {
        if constexpr (requires { m.get(); }) absent = absent && !m;
    }
};

template <class T>
int MemberCount() {
    int n = 0;
    const T record{};
    T::VisitMembers(record, [&](const char*, const auto&) { ++n; });
    return n;
}

// Adds keys that name no member to every object of a tree.
void AddUnknownKeys(nlohmann::json& j) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) AddUnknownKeys(value);
        j["zzUnknown"] = nlohmann::json::parse(R"({"a":[1,{"b":null}],"c":"d"})");
        j["ZZ"] = 12345678901234;
    } else if (j.is_array()) {
        for (auto& value : j) AddUnknownKeys(value);
    }
}

// A record of T with every member set, as a tree.
template <class T>
nlohmann::json FullTree() {
    T record{};
    FillAll fill;
    T::VisitMembers(record, fill);
    return eng::JsonMapper::ToTree(record);
}

template <class T>
void ExpectReadsAs(const nlohmann::json& input, const nlohmann::json& expected) {
    const auto back = eng::JsonMapper::Read<T>(input.dump());
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.skipped, 0);
    EXPECT_EQ(eng::JsonMapper::ToTree(*back.record), expected);
}

// A reply that cannot be read is logged under its own class's name, so the
// line says which reply was bad.
template <class T>
void ExpectFailureNames(const std::string& className) {
    SCOPED_TRACE(className);
    eng::LogCapture log;
    EXPECT_FALSE(eng::JsonMapper::Read<T>("[]").ok());
    EXPECT_TRUE(log.Contains("cannot read " + className + ":")) << testing::PrintToString(log.Lines());
}

TEST(ReplyRecords, AFailedReadNamesItsRecord) {
#define QM_EXPECT_FAILURE_NAMES(T) ExpectFailureNames<T>(#T);
    QM_ALL_RECORDS(QM_EXPECT_FAILURE_NAMES)
#undef QM_EXPECT_FAILURE_NAMES
}

TEST(ReplyRecords, DefaultObjectWritesAndReadsBackUnchanged) {
    ForEachRecord([]<class T>() {
        SCOPED_TRACE(T::RecordName());
        const T record{};
        AllAbsent check;
        T::VisitMembers(record, check);
        EXPECT_TRUE(check.absent) << "a constructor fills nothing";
        const auto back = eng::JsonMapper::Read<T>(eng::JsonMapper::Write(record));
        ASSERT_TRUE(back.ok()) << back.error;
        EXPECT_EQ(eng::JsonMapper::ToTree(*back.record), eng::JsonMapper::ToTree(record));
    });
}

TEST(ReplyRecords, FullObjectRoundsThroughTheMapper) {
    ForEachRecord([]<class T>() {
        SCOPED_TRACE(T::RecordName());
        const nlohmann::json tree = FullTree<T>();
        EXPECT_EQ(static_cast<int>(tree.size()), MemberCount<T>()) << "every member is written";
        ExpectReadsAs<T>(tree, tree);
    });
}

TEST(ReplyRecords, EmptyObjectLeavesEveryMemberAtItsDefault) {
    ForEachRecord([]<class T>() {
        SCOPED_TRACE(T::RecordName());
        const auto read = eng::JsonMapper::Read<T>("{}");
        ASSERT_TRUE(read.ok()) << read.error;
        AllAbsent check;
        T::VisitMembers(*read.record, check);
        EXPECT_TRUE(check.absent);
        EXPECT_EQ(eng::JsonMapper::ToTree(*read.record), eng::JsonMapper::ToTree(T{}));
    });
}

TEST(ReplyRecords, UnknownKeysAtAnyDepthAreSkipped) {
    ForEachRecord([]<class T>() {
        SCOPED_TRACE(T::RecordName());
        const nlohmann::json tree = FullTree<T>();
        nlohmann::json noisy = tree;
        AddUnknownKeys(noisy);
        ExpectReadsAs<T>(noisy, tree);
    });
}

}  // namespace
