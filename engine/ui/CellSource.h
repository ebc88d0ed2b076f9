// Where a recycling view gets new cells from: a template path (Templates),
// or a function that builds one under a parent.
#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>

namespace eng {

class SceneObject;

class CellSource {
public:
    void SetTemplate(std::string path);
    void SetFactory(std::function<SceneObject*(SceneObject& parent)> factory);
    bool Ready() const { return factory_ || !path_.empty(); }
    // A new cell object under `parent`, or null (with an error line).
    SceneObject* Make(SceneObject& parent) const;

    // A new cell of type TCell (on the new object's root), with its context
    // given and initialised, hidden; null (logged) when none can be made.
    template <class TCell, class TContext>
    TCell* MakeCell(SceneObject& parent, TContext* context) const {
        SceneObject* o = Ready() ? Make(parent) : nullptr;
        TCell* cell = o ? o->GetComp<TCell>() : nullptr;
        if (!cell) {
            if (o) {
                LogMissingCell();
                SceneObject::DestroyNow(o);
            }
            return nullptr;
        }
        cell->SetContext(context);
        cell->Initialize();
        cell->SetVisible(false);
        return cell;
    }

private:
    static void LogMissingCell();
    std::string path_;
    std::function<SceneObject*(SceneObject& parent)> factory_;
};

}  // namespace eng
