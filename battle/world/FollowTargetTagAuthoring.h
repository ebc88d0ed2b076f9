// The editor's converter of `FollowTargetTag`: adds it with the editor's values, its
// entity fields (`TargetEntity`) taken from the templates
// referenced below, which are converted too (an empty reference gives the null entity).
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/FollowTargetTag.h"

class FollowTargetTagAuthoring : public ComponentAuthoring<FollowTargetTag> {
public:
    const eng::TemplateDescription* TargetEntity = nullptr;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
