#include "engine/ecs/Conversion.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace eng {

Entity Conversion::Convert(const TemplateDescription& source) {
    if (depth_ == 0) made_.clear();
    return Make(source);
}

Entity Conversion::Reference(const TemplateDescription* referenced) {
    if (!referenced) return kNullEntity;
    if (const auto it = made_.find(referenced); it != made_.end()) return it->second;
    return Make(*referenced);
}

Entity Conversion::Make(const TemplateDescription& source) {
    const Entity e = manager_.Create();
    if (e.IsNull()) return e;
    made_[&source] = e;
    manager_.Add(e, Prototype{});
    manager_.Add(e, Translation{source.position});
    const float half = source.eulerZ * glm::pi<float>() / 360.0f;
    manager_.Add(e, Rotation{Quat(std::cos(half), 0, 0, std::sin(half))});
    manager_.Add(e, Scale{source.scale});
    ++depth_;
    for (const EntityConverter* converter : source.converters)
        if (converter) converter->Convert(e, *this);
    --depth_;
    return e;
}

}  // namespace eng
