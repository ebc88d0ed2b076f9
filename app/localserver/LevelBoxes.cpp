#include "app/localserver/LevelBoxes.h"

std::vector<char> LevelBoxes::States(const std::string& text) {
    std::vector<char> out;
    for (char c : text)
        if (c != ',' && c != '[' && c != ']' && out.size() < 3) out.push_back(c);
    out.resize(3, '0');
    return out;
}

std::string LevelBoxes::Text(const std::vector<char>& states) {
    std::string out = "[";
    for (std::size_t i = 0; i < 3; ++i) {
        if (i) out += ',';
        out += i < states.size() ? states[i] : '0';
    }
    return out + "]";
}
