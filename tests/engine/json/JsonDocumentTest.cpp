/*
 * Checks that a parsed document gives the value at a key path as text, or nothing when the path
 * does not end at a scalar, and that unreadable text yields no document and a log line.
 */
#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonDocument, ReadsAValueAsText) {
    struct Case {
        const char* json;
        std::optional<std::string> code;
    };
    // An explicit null, a container at the end of the path and a list met halfway all read the
    // same as a missing key.
    const Case cases[] = {
        {R"({"header":{"code":44587,"msg":"x"},"body":{}})", "44587"},
        {R"({"header":{"code":"44587"}})", "44587"},
        {R"({"header":{"code":-1}})", "-1"},
        {R"({"header":{"code":true}})", "true"},
        {R"({"header":{"code":null}})", std::nullopt},
        {R"({"header":{"code":{}}})", std::nullopt},
        {R"({"header":{}})", std::nullopt},
        {R"({"header":[1]})", std::nullopt},
        {R"({"body":{}})", std::nullopt},
        {R"([])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto doc = eng::JsonDocument::Parse(c.json);
        ASSERT_TRUE(doc);
        EXPECT_EQ(doc->TextAt({"header", "code"}), c.code);
    }
}

TEST(JsonDocument, MalformedTextIsNoDocument) {
    eng::LogCapture log;
    EXPECT_FALSE(eng::JsonDocument::Parse(R"({"header":{"code":4)"));
    EXPECT_FALSE(eng::JsonDocument::Parse(""));
    EXPECT_TRUE(log.Contains("cannot read document"));
}

}  // namespace
