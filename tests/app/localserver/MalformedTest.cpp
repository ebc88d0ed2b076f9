/*
 * Sends the local server requests with missing, unparsable or hostile input and checks both the
 * answer and the player it leaves behind. One test runs a table of bad calls through the harness,
 * then uses a plain HTTP client for odd uids, paths and bodies, and ends by comparing a fresh
 * login reply with one taken at the start. The other pushes byte sequences through the nickname
 * route and reads the stored name back after each. Cases within a test share one player, so
 * whatever an accepted case changes carries over to the next.
 */
#include "ServerHarness.h"

#include "app/localserver/ReplyCode.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// `loggedIn` picks the sender: true goes through Call, false through Post, which here stands for a
// request from nobody logged in.
struct BadCase {
    const char* what;
    const char* route;
    ServerHarness::Fields fields;
    bool loggedIn;
    int32_t code;
};

TEST(LocalServerMalformed, BadRequestsGetANonZeroCodeAndChangeNothing) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // The whole reply is kept because the last check compares every field of its body, so a
    // refused request that still altered something in it shows up there.
    const std::string loginBefore = h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}}).body;

    // An absent field gives MissingField, while one that is present but empty, unparsable or out
    // of range gives BadField. For example, level 99999999999 is all digits but exceeds the 32-bit
    // maximum of 2147483647. The SQL row is the one expected to succeed, and the final comparison
    // allows for its effects.
    const BadCase cases[] = {
        {"missing field", "startGame", {{"gameType", "1"}}, true, ReplyCode::MissingField},
        {"text for a number", "startGame", {{"gameType", "one"}, {"level", "1"}}, true, ReplyCode::BadField},
        {"fraction for a number", "startGame", {{"gameType", "1.5"}, {"level", "1"}}, true, ReplyCode::BadField},
        {"number too large", "startGame", {{"gameType", "1"}, {"level", "99999999999"}}, true, ReplyCode::BadField},
        {"out of range", "startGame", {{"gameType", "9"}, {"level", "1"}}, true, ReplyCode::BadField},
        {"no uid", "getStoreData", {}, false, ReplyCode::NotLoggedIn},
        {"login without token", "platformLogin", {{"uniqueCode", "x"}}, false, ReplyCode::MissingField},
        {"login with empty code", "platformLogin", {{"uniqueCode", ""}, {"token", "t"}}, false, ReplyCode::BadField},
        {"unknown route", "deleteEverything", {}, true, ReplyCode::UnknownRoute},
        {"not UTF-8", "renameNickname", {{"nickname", "\xff\xfe"}}, true, ReplyCode::BadField},
        {"SQL in a field", "renameNickname", {{"nickname", "x'); DROP TABLE players; --"}}, true, ReplyCode::Ok},
        {"bad merge list", "complex", {{"complexType", "1"}, {"ids", "1,abc"}}, true, ReplyCode::BadField},
        {"bad artifact report", "updateArtifactProgress", {{"artifactProgress", "1;2"}}, true, ReplyCode::BadField},
    };
    for (const BadCase& c : cases) {
        const auto reply = c.loggedIn ? h.Call(c.route, c.fields) : h.Post(c.route, c.fields);
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(reply.code, c.code) << c.what << ": " << reply.body;
        if (c.code != 0) {
            EXPECT_FALSE(reply.json["header"]["msg"].get<std::string>().empty()) << c.what;
        }
    }
    // Unknown and malformed uids.
    EXPECT_EQ(h.PostAs(987654321, "getStoreData").code, ReplyCode::NotLoggedIn);
    httplib::Client raw("127.0.0.1", h.Server().Port());
    // "1 OR 1=1" must not pass as uid 1, which is what a parser that stops at the first non-digit
    // would read.
    for (const char* uid : {"abc", "-1", "", "1 OR 1=1"}) {
        const auto res =
            raw.Post("/game/getStoreData", httplib::Headers{{"uid", uid}}, "", "application/x-www-form-urlencoded");
        ASSERT_TRUE(res) << uid;
        // This matches the raw text, so it depends on the number itself and on the JSON having no
        // space after the colon.
        EXPECT_NE(res->body.find("\"code\":1004"), std::string::npos) << uid << ": " << res->body;
    }
    // The wrong prefix, another method, a body that is not a form.
    for (const auto& res :
         {raw.Post("/game/platformLogin", "uniqueCode=a&token=b", "application/x-www-form-urlencoded"),
          raw.Get("/user/platformLogin"), raw.Post("/", "", "text/plain")}) {
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_NE(res->body.find("\"code\":1001"), std::string::npos) << res->body;
    }
    // The explicit length of 13 is needed: the body begins with a zero byte, and without the
    // length the string would end there and be empty.
    const auto junk = raw.Post("/game/startGame", httplib::Headers{{"uid", std::to_string(h.Uid())}},
                               std::string("\0\x01garbage=%%%", 13), "application/x-www-form-urlencoded");
    ASSERT_TRUE(junk);
    // Any reply code will do here; what counts is that the server still answers.
    EXPECT_EQ(junk->status, 200);

    // The nickname with quotes was stored as text and paid for; nothing else changed.
    const auto after = h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}});
    EXPECT_EQ(after.json["body"]["user"]["nickName"], "x'); DROP TABLE players; --");
    auto expected = nlohmann::json::parse(loginBefore);
    expected["body"]["user"]["nickName"] = after.json["body"]["user"]["nickName"];
    expected["body"]["wallet"]["curDiamond"] = expected["body"]["wallet"]["curDiamond"].get<int>() - 100;
    // The header is copied over whole, so only the body is really compared.
    expected["header"] = after.json["header"];
    EXPECT_EQ(after.json, expected);
}

struct TextCase {
    const char* what;
    std::string text;
    bool valid;
};

// Each form goes into a nickname; a refused one leaves the stored name as it was.
TEST(LocalServerMalformed, TextFieldsAcceptOnlyStrictUtf8) {
    ServerHarness h;
    ASSERT_TRUE(h.Start());
    ASSERT_NE(h.Login(), 0);
    // Each accepted name costs 100 gems.
    ASSERT_TRUE(h.EditProfile([](PlayerProfile& p) { p.diamond = 100000; }));
    // The cases sit on the edges of the valid ranges. ED 9F BF is U+D7FF and is accepted, while ED
    // A0 80 would be U+D800, a surrogate, and is refused. C0 AF would decode to 2F, a plain slash
    // that fits in one byte, so it is overlong.
    const TextCase cases[] = {
        {"1 byte", "Quill", true},
        {"2 bytes", "caf\xC3\xA9", true},
        {"3 bytes", "\xE4\xB8\xAD\xE6\x96\x87", true},
        {"4 bytes", "\xF0\x9F\x98\x80", true},
        {"last before surrogates", "\xED\x9F\xBF", true},
        {"first after surrogates", "\xEE\x80\x80", true},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"high surrogate", "\xED\xA0\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"overlong 2 bytes", "\xC0\xAF", false},
        {"overlong 2 bytes C1", "\xC1\xBF", false},
        {"overlong 3 bytes", "\xE0\x80\xAF", false},
        {"overlong 3 bytes top", "\xE0\x9F\xBF", false},
        {"overlong 4 bytes", "\xF0\x80\x80\xAF", false},
        {"overlong 4 bytes top", "\xF0\x8F\xBF\xBF", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead F5", "\xF5\x80\x80\x80", false},
        {"lone continuation", "a\x80", false},
        {"cut short", "\xE4\xB8", false},
        {"bad continuation", "\xE4\x28\xAD", false},
    };
    for (const TextCase& c : cases) {
        // Read afresh in every round, because a refused name must leave the last accepted one in
        // place, not the name from the start of the test.
        const std::string before = h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}})
                                       .json["body"]["user"]["nickName"]
                                       .dump();
        const auto reply = h.Call("renameNickname", {{"nickname", c.text}});
        EXPECT_EQ(reply.code, c.valid ? ReplyCode::Ok : ReplyCode::BadField) << c.what << ": " << reply.body;
        const auto after = h.Post("platformLogin", {{"uniqueCode", "player-1"}, {"token", "token-1"}});
        if (c.valid)
            EXPECT_EQ(after.json["body"]["user"]["nickName"], c.text) << c.what;
        else
            EXPECT_EQ(after.json["body"]["user"]["nickName"].dump(), before) << c.what;
    }
}

}  // namespace
