#include "core/services/ContentCheck.h"
#include "core/services/WordsLibrary.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct Case {
    const char* list;   // word list file content
    const char* text;
    Words expected;     // empty: nothing found
};

class WordFilterTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { WordsLibrary::Reset(); }
};

TEST_P(WordFilterTest, FindsTheWordsOfTheScan) {
    const Case& c = GetParam();
    WordsLibrary::InitFromText(c.list);
    std::string text = c.text;
    auto result = ContentCheck::FindSensitiveWords(&text);
    ASSERT_FALSE(result.Failed()) << result.error;
    if (c.expected.empty()) {
        EXPECT_FALSE(result.words.has_value());
    } else {
        ASSERT_TRUE(result.words.has_value());
        EXPECT_EQ(*result.words, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scan, WordFilterTest,
    ::testing::Values(
        // A failed attempt resumes one past its first character.
        Case{"ax、bc", "abc", {"bc"}}, Case{"ax、bc", "zabc", {"bc"}},
        // The longer word is preferred by a one-character look-ahead.
        Case{"ab、abcd", "abcx", {}}, Case{"ab、abcd", "abd", {"ab"}}, Case{"ab、abcd", "abcd", {"abcd"}},
        // Adjacent finds join into one word; separated ones stay apart.
        Case{"ab、cd", "abcd", {"abcd"}}, Case{"ab、cd", "ab-cd", {"ab", "cd"}},
        // A word found twice is listed once.
        Case{"ab", "ab ab", {"ab"}},
        // One-character words, CJK words, case-sensitivity.
        Case{"x、傻瓜", "ax傻瓜", {"x傻瓜"}}, Case{"ab", "AB", {}},
        // An empty list, or separators only, passes every text.
        Case{"", "anything", {}}, Case{"、、", "a、b", {}},
        // Invalid UTF-8 in list or text does not break the scan.
        Case{"a\xff" "b", "xa\xff" "b", {"a\xef\xbf\xbd" "b"}}));

TEST(WordFilter, ChecksBeforeInitFailWithTheirMessages) {
    WordsLibrary::Reset();
    std::string text = "abc";
    auto words = ContentCheck::FindSensitiveWords(&text);
    EXPECT_EQ(words.error, "敏感词库未初始化");
    EXPECT_EQ(ContentCheck::FindSensitiveWords(nullptr).error, "检测文本不能为null");
    ContentCheck withoutText;
    EXPECT_EQ(withoutText.FindSensitiveWords().error, "未设置检测文本");
}

TEST(WordFilter, ReplaceMasksEveryFoundCharacter) {
    WordsLibrary::InitFromText("ab、笨蛋");
    EXPECT_EQ(ContentCheck::SensitiveWordsReplace("xab笨蛋y", u'*').text, "x****y");
    EXPECT_EQ(ContentCheck::SensitiveWordsReplace("clean", u'*').text, "clean");
    WordsLibrary::Reset();
}

TEST(WordFilter, HugeListBuildsAndScans) {
    std::string list;
    for (int i = 0; i < 20000; ++i) {
        list += 'w';
        list += std::to_string(i);
        list += "、";
    }
    WordsLibrary::InitFromText(list);
    std::string text = "say w19999 now";
    auto result = ContentCheck::FindSensitiveWords(&text);
    ASSERT_TRUE(result.words.has_value());
    // w1, w19, w199... are words too, but the longer one wins.
    EXPECT_EQ(*result.words, Words{"w19999"});
    WordsLibrary::Reset();
}

TEST(WordFilter, InitReadsTheShippedListAndLogs) {
    eng::LogCapture log;
    WordsLibrary::Init();
    EXPECT_TRUE(log.Contains("zarn:WordsLibrary.Init--->finish"));
    std::string text = "我是管理员";
    auto result = ContentCheck::FindSensitiveWords(&text);
    ASSERT_TRUE(result.words.has_value());
    EXPECT_EQ(*result.words, Words{"管理员"});
    WordsLibrary::Reset();
}

}  // namespace
