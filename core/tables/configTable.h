// Holder of a config table keyed by text: the decimal text of the row's first
// field, so row 21 is found under "21".
#pragma once

#include "core/tables/TabHolder.h"

#include <string>

template <class T>
class configTable : public TabHolder<std::string, T> {};
