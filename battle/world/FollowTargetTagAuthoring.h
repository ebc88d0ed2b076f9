// The editor's converter of `FollowTargetTag`: adds it with the editor's values, its
// entity fields (`TargetEntity`) taken from the templates
// at the paths below, which are converted too (an empty path gives the null entity).
#pragma once

#include <string>

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/FollowTargetTag.h"

class FollowTargetTagAuthoring : public ComponentAuthoring<FollowTargetTag> {
public:
    std::string TargetEntity;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
