/*
 * Turns the word-list text into a tree of UTF-16 characters under an empty root, in which words
 * with the same beginning share nodes. Init reads the file and passes its text to InitFromText,
 * which fills s_filters, Words and Library in that order. CreateTree then either starts a new
 * chain for a word or extends the one that begins with the same character.
 */
#include "core/services/WordsLibrary.h"

#include "core/services/GameDebug.h"
#include "engine/res/Res.h"
#include "engine/text/Utf.h"

std::vector<std::string> WordsLibrary::s_filters;
std::vector<std::u16string> WordsLibrary::Words;
std::shared_ptr<WordsLibrary::ItemTree> WordsLibrary::Library;

namespace {

constexpr const char* kWordListFile = "sensitive_words.txt";
constexpr std::string_view kSeparator = "、";

// Empty pieces are kept, so an empty text gives one empty string; CreateTree passes over them.
std::vector<std::string> SplitOn(const std::string& text, std::string_view sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + sep.size();
    }
}

}  // namespace

const WordsLibrary::ItemTree* WordsLibrary::ItemTree::Find(char16_t c) const {
    if (!Child) return nullptr;
    for (const ItemTree& n : *Child)
        if (n.Item == c) return &n;
    return nullptr;
}

WordsLibrary::ItemTree* WordsLibrary::ItemTree::Find(char16_t c) {
    // The const was added only for this call, so it may be taken off the result again.
    return const_cast<ItemTree*>(static_cast<const ItemTree*>(this)->Find(c));
}

void WordsLibrary::Init(const std::function<void()>& action) {
    auto text = eng::Res::DataText(kWordListFile);
    if (!text) GameDebug::LogError(std::string("WordsLibrary: cannot read ") + kWordListFile + "; no words loaded");
    InitFromText(text.value_or(""));
    GameDebug::LogShowy("zarn:WordsLibrary.Init--->finish", LogKind::MainThread);
    // Runs after a failed read too, so a caller waiting on it still continues.
    if (action) action();
}

void WordsLibrary::InitFromText(const std::string& text) {
    s_filters = SplitOn(text, kSeparator);
    Words.clear();
    Words.reserve(s_filters.size());
    for (const auto& w : s_filters) Words.push_back(eng::Utf8ToUtf16(w));
    auto root = std::make_shared<ItemTree>();
    root->Child = std::make_unique<std::vector<ItemTree>>(CreateTree(Words));
    // The finished tree replaces the old one in one step; a holder of the old shared_ptr keeps
    // that tree alive.
    Library = std::move(root);
}

void WordsLibrary::Reset() {
    s_filters.clear();
    Words.clear();
    Library.reset();
}

std::vector<WordsLibrary::ItemTree> WordsLibrary::CreateTree(const std::vector<std::u16string>& words) {
    std::vector<ItemTree> list;
    for (const auto& word : words) {
        // The look-up of word[0] below and CreateSingleTree's word.back() both need at least one
        // character.
        if (word.empty()) continue;
        ItemTree* top = nullptr;
        for (ItemTree& n : list)
            if (n.Item == word[0]) top = &n;
        if (top)
            AddChildTree(*top, word);
        else
            list.push_back(CreateSingleTree(word));
    }
    return list;
}

// childTree must already hold word[0], so matching starts at the second character. Adding "acd" to
// a tree holding "ab" reuses a and hangs c, then d, beside b.
void WordsLibrary::AddChildTree(ItemTree& childTree, const std::u16string& word) {
    ItemTree* node = &childTree;
    for (size_t i = 1; i < word.size(); ++i) {
        ItemTree* next = node->Find(word[i]);
        if (!next) {
            if (!node->Child) node->Child = std::make_unique<std::vector<ItemTree>>();
            node->Child->push_back(ItemTree{word[i], false, nullptr});
            // This pointer stays valid because the next push_back goes into this node's own Child,
            // not into the vector that holds it.
            next = &node->Child->back();
        }
        node = next;
    }
    // When the word is the start of a longer one, this flag is the only change: "ab" after "abc"
    // just marks b. A repeated word changes nothing.
    node->IsEnd = true;
}

WordsLibrary::ItemTree WordsLibrary::CreateSingleTree(const std::u16string& word) {
    // Built from the last character back, so each node owns the chain after it.
    ItemTree last{word.back(), true, nullptr};
    // The test reads i before lowering it, so the unsigned index stops at 0 without wrapping: for
    // "abc" the body sees 1, then 0. A one-character word skips the loop.
    for (size_t i = word.size() - 1; i-- > 0;) {
        ItemTree parent{word[i], false, std::make_unique<std::vector<ItemTree>>()};
        parent.Child->push_back(std::move(last));
        last = std::move(parent);
    }
    return last;
}
