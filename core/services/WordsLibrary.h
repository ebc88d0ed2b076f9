// WordsLibrary: the forbidden-word list for player-entered names, read from
// "sensitive_words.txt" in the read-only data folder and kept as a character
// tree. Characters are UTF-16 code units, compared exactly.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WordsLibrary {
public:
    struct ItemTree {
        char16_t Item = 0;
        bool IsEnd = false;
        std::unique_ptr<std::vector<ItemTree>> Child;  // absent on a node with none

        const ItemTree* Find(char16_t c) const;
        ItemTree* Find(char16_t c);
        bool HasChildren() const { return Child && !Child->empty(); }
    };

    static std::vector<std::string> s_filters;
    static std::vector<std::u16string> Words;
    static std::shared_ptr<ItemTree> Library;  // absent until Init

    // Reads the word list and builds the tree; a missing file is logged and
    // treated as an empty list, so every text passes.
    static void Init(const std::function<void()>& action = nullptr);
    // Builds from a given list text (the file's content); Init calls it.
    static void InitFromText(const std::string& text);
    static void Reset();

    static std::vector<ItemTree> CreateTree(const std::vector<std::u16string>& words);
    static void AddChildTree(ItemTree& childTree, const std::u16string& word);
    static ItemTree CreateSingleTree(const std::u16string& word);
};
