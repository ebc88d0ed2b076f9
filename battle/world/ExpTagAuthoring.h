// The editor's converter of `ExpTag`: adds it with the editor's values, its
// entity fields (`expFxEntity`) taken from the templates
// at the paths below, which are converted too (an empty path gives the null entity).
#pragma once

#include <string>

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/ExpTag.h"

class ExpTagAuthoring : public ComponentAuthoring<ExpTag> {
public:
    std::string expFxEntity;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
