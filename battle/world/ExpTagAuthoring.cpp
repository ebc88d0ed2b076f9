/*
 * Fills a copy of the editor's values, swapping the template path for an entity reference before
 * adding it.
 */
#include "battle/world/ExpTagAuthoring.h"

void ExpTagAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    ExpTag converted = value;
    converted.expFxEntity = conversion.ReferenceTemplate(expFxEntity);
    conversion.Manager().Add(entity, converted);
}
