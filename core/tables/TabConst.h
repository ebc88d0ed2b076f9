// TabConst: a text-to-text map of table constants, created empty; nothing
// fills or reads it yet.
#pragma once

#include <map>
#include <string>

class TabConst {
public:
    static inline std::map<std::string, std::string> ConstDict;
};
