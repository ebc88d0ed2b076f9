// The three record-box states of a main level as the level record holds them:
// "[a,b,c]", each '0' not reached, '1' claimable, '2' claimed. Records stored
// before this form read "a,b,c"; a short text reads '0' for what it lacks.
#pragma once

#include <string>
#include <vector>

class LevelBoxes {
public:
    static std::vector<char> States(const std::string& text);
    static std::string Text(const std::vector<char>& states);
    // The text in the "[a,b,c]" form, whatever form it was stored in.
    static std::string Normalised(const std::string& text) { return Text(States(text)); }
};
