/*
 * Moves the shared pointer in, so the entry co-owns its record.
 */
#include "lobby/shell/EquipItemData.h"

#include <utility>

EquipItemData::EquipItemData(int index, std::shared_ptr<::BackpackItemData> record)
    : index_(index), BackpackItemData(std::move(record)) {}
