// The editor's converter of `ExpTag`: adds it with the editor's values, its
// entity fields (`expFxEntity`) taken from the templates
// referenced below, which are converted too (an empty reference gives the null entity).
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/ExpTag.h"

class ExpTagAuthoring : public ComponentAuthoring<ExpTag> {
public:
    const eng::TemplateDescription* expFxEntity = nullptr;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
