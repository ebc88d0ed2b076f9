// The editor's converter of `TemplateTag`: adds a copy holding the editor's reference.
#pragma once

#include "battle/world/ManagedAuthoring.h"
#include "battle/world/TemplateTag.h"

class TemplateTagAuthoring : public ManagedAuthoring<TemplateTag> {};
