#include "core/services/ContentCheck.h"

#include "core/services/GameDebug.h"
#include "engine/text/Utf.h"

#include <algorithm>

namespace {

constexpr const char* kNoLibrary = "敏感词库未初始化";
constexpr const char* kNullText = "检测文本不能为null";
constexpr const char* kNoTree = "未设置敏感词库 词树";
constexpr const char* kNoText = "未设置检测文本";

void Record(ContentCheck::Found& found, std::vector<int>& pending, const std::u16string& text) {
    for (int p : pending) found[p] = text[p];
    pending.clear();
}

}  // namespace

ContentCheck::ContentCheck() {
    if (!WordsLibrary::Library)
        error_ = kNoLibrary;
    else
        Library = WordsLibrary::Library;
}

ContentCheck::ContentCheck(const std::string* text) {
    if (!text)
        error_ = kNullText;
    else
        Text = *text;
}

std::optional<ContentCheck::Found> ContentCheck::WordsCheck(const std::string& utf8, std::string* error) const {
    if (!Library) {
        if (error) *error = kNoTree;
        return std::nullopt;
    }
    const std::u16string text = eng::Utf8ToUtf16(utf8);
    const int n = static_cast<int>(text.size());
    const WordsLibrary::ItemTree* root = Library.get();
    const WordsLibrary::ItemTree* node = root;
    Found found;
    std::vector<int> pending;
    int start = 0;
    int i = 0;
    while (i < n) {
        const WordsLibrary::ItemTree* child = node->Find(text[i]);
        if (!child) {
            pending.clear();
            if (node == root) {
                ++i;
            } else {
                // Resume just after the failed attempt's first character.
                node = root;
                i = start + 1;
            }
            continue;
        }
        if (node == root) start = i;
        pending.push_back(i);
        if (!child->IsEnd && child->HasChildren()) {
            node = child;
        } else if (child->IsEnd && child->HasChildren() && i + 1 < n && child->Find(text[i + 1])) {
            node = child;  // prefer the longer word
        } else {
            Record(found, pending, text);
            node = root;
        }
        ++i;
    }
    return found;
}

ContentCheck::Words ContentCheck::FindSensitiveWords(const std::string* text, bool /*test*/) {
    ContentCheck check(text);
    if (!check.error_.empty()) return {check.error_, std::nullopt};
    return check.FindSensitiveWords();
}

ContentCheck::Words ContentCheck::FindSensitiveWords() const {
    if (!Text) return {kNoText, std::nullopt};
    return FindSensitiveWords(*Text);
}

ContentCheck::Words ContentCheck::FindSensitiveWords(const std::string& text) const {
    ContentCheck scanner;
    if (!scanner.error_.empty()) return {scanner.error_, std::nullopt};
    std::string error;
    auto found = scanner.WordsCheck(text, &error);
    if (!found) return {error, std::nullopt};
    if (found->empty()) return {};
    GameDebug::LogShowy("进啦了", LogKind::MainThread);
    std::vector<std::string> words;
    std::u16string current;
    int previous = -2;
    auto flush = [&] {
        if (current.empty()) return;
        std::string w = eng::Utf16ToUtf8(current);
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(std::move(w));
        current.clear();
    };
    for (const auto& [pos, ch] : *found) {
        if (pos != previous + 1) flush();
        current += ch;
        previous = pos;
    }
    flush();
    return {"", std::move(words)};
}

ContentCheck::Replaced ContentCheck::SensitiveWordsReplace(const std::string& text, char16_t newChar) {
    ContentCheck scanner;
    if (!scanner.error_.empty()) return {scanner.error_, text};
    std::string error;
    auto found = scanner.WordsCheck(text, &error);
    if (!found) return {error, text};
    if (found->empty()) return {"", text};
    std::u16string wide = eng::Utf8ToUtf16(text);
    for (const auto& [pos, ch] : *found) wide[pos] = newChar;
    return {"", eng::Utf16ToUtf8(wide)};
}

ContentCheck::Replaced ContentCheck::SensitiveWordsReplace(char16_t newChar) const {
    if (!Text) return {kNoText, ""};
    return SensitiveWordsReplace(*Text, newChar);
}
