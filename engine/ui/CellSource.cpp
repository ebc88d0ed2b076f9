/*
 * Holds one source of cells at a time, a template path or a factory: setting one clears the other.
 */
#include "engine/ui/CellSource.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace eng {

void CellSource::SetTemplate(std::string path) {
    path_ = std::move(path);
    factory_ = nullptr;
}

void CellSource::SetFactory(std::function<SceneObject*(SceneObject& parent)> factory) {
    // An empty function leaves no source at all, and Ready turns false.
    factory_ = std::move(factory);
    path_.clear();
}

SceneObject* CellSource::Make(SceneObject& parent) const {
    // The factory's result is passed on as it is, null included.
    if (factory_) return factory_(parent);
    if (path_.empty()) {
        Log::Error("recycling view: no cell template");
        return nullptr;
    }
    return Templates::Instantiate(path_, &parent);
}

void CellSource::LogMissingCell() { Log::Error("recycling view: the cell template has no cell of the view's kind"); }

}  // namespace eng
