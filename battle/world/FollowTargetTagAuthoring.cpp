/*
 * Here TargetEntity is a template path; the entity referenced for it replaces the one in the
 * copied value.
 */
#include "battle/world/FollowTargetTagAuthoring.h"

void FollowTargetTagAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    FollowTargetTag converted = value;
    converted.TargetEntity = conversion.ReferenceTemplate(TargetEntity);
    conversion.Manager().Add(entity, converted);
}
