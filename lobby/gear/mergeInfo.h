// mergeInfo: the merge views' tip bubble naming what the main needs. Its
// "Open" state slides it in and out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <utility>

namespace eng {
class Label;
class Tween;
}  // namespace eng

class mergeInfo : public eng::Component {
public:
    static mergeInfo* Build(eng::SceneObject& bubble);
    eng::Ref<eng::Label> Text_tip;
    void Open(const std::string& tip);
    void Close();
    void Show();
    bool IsOpen() const { return open_; }

private:
    void Slide();
    bool open_ = false;
    std::shared_ptr<eng::Tween> slide_;
};
