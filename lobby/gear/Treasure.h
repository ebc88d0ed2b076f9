// Treasure: one equipped artifact (type 1 weapon card, 2 passive card).
#pragma once

#include <cstdint>
#include <string>

struct Treasure {
    Treasure(int id, int level, int type, std::string charId)
        : id(id), level(level), type(type), charId(std::move(charId)) {}

    int32_t id;
    int32_t level;
    int32_t type;
    std::string charId;
};
