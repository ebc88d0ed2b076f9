// Treasure: one equipped artifact (type 1 weapon card, 2 passive card).
#pragma once

#include <cstdint>
#include <string>

struct Treasure {
    Treasure(int id, int level, int type, std::string charId)
        : Id(id), Level(level), Type(type), CharId(std::move(charId)) {}

    int32_t Id;
    int32_t Level;
    int32_t Type;
    std::string CharId;
};
