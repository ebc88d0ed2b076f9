#include "battle/world/WeaponComponentAuthoring.h"

void WeaponComponentAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    WeaponComponent converted = value;
    converted.self = conversion.Reference(self);
    converted.target = conversion.Reference(target);
    converted.snowEntity = conversion.Reference(snowEntity);
    converted.hitFxEntity = conversion.Reference(hitFxEntity);
    conversion.Manager().Add(entity, converted);
}
