// TestReflectionClass: the static table the developer's reflection test fills.
#pragma once

#include <map>
#include <string>

class TestReflectionClass {
public:
    static inline std::map<int, std::string> Tables;
};
