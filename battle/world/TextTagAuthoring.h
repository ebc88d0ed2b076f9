// The editor's converter of `TextTag`: adds it with the editor's values.
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/TextTag.h"

class TextTagAuthoring : public ComponentAuthoring<TextTag> {};
