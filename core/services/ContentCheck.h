// ContentCheck: scans a player's text against the WordsLibrary tree, listing
// the forbidden words found or masking their characters. Failures (tree not
// built, no text) come back as an error message, never as an exception.
#pragma once

#include "core/services/WordsLibrary.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ContentCheck {
public:
    // Found positions (UTF-16 index) with their characters, ascending.
    using Found = std::map<int, char16_t>;

    struct Words {
        std::string error;                                // set on failure
        std::optional<std::vector<std::string>> words;    // absent: nothing found
        bool Failed() const { return !error.empty(); }
    };
    struct Replaced {
        std::string error;
        std::string text;
        bool Failed() const { return !error.empty(); }
    };

    ContentCheck();                               // takes the library's root
    explicit ContentCheck(const std::string* text);  // takes the text, no root

    const std::string& Error() const { return error_; }
    std::optional<std::string> Text;
    std::shared_ptr<WordsLibrary::ItemTree> Library;

    // The scan; fails when this object has no tree.
    std::optional<Found> WordsCheck(const std::string& text, std::string* error) const;

    static Words FindSensitiveWords(const std::string* text, bool test = false);
    Words FindSensitiveWords() const;
    Words FindSensitiveWords(const std::string& text) const;

    static Replaced SensitiveWordsReplace(const std::string& text, char16_t newChar);
    Replaced SensitiveWordsReplace(char16_t newChar) const;

private:
    std::string error_;
};
