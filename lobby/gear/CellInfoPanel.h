// CellInfoPanel: what the hero and equipment detail panels share in their
// least form: the panel opens over the lobby for a cell, shows the cell's
// picture and tells the opener when it closes. Reward cells open it through
// OpenFrom, which keeps the cell's button disabled until that close, so one
// cell never opens two panels.
#pragma once

#include "battle/flow/HudWidgets.h"
#include "core/services/UIConst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

#include <functional>
#include <utility>

template <class Cell>
class CellInfoPanel : public eng::Component {
public:
    eng::Ref<eng::SceneObject> body;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Button> btn_close;

    // Shows the panel for the cell; onClose runs once, when it closes.
    void OpenPanel(const Cell& cell, std::function<void()> onClose) {
        onClose_ = std::move(onClose);
        if constexpr (requires { cell.img_equipIcon; }) {
            if (icon && cell.img_equipIcon) icon->SetSprite(cell.img_equipIcon->GetSprite());
        } else {
            if (icon && cell.icon) icon->SetSprite(cell.icon->GetSprite());
        }
        Owner().SetActive(true);
        if (body) UIConst::PopupAni(body->GetTransform(), nullptr);
    }
    void ClosePanel() {
        Owner().SetActive(false);
        if (auto done = std::exchange(onClose_, nullptr)) done();
    }

    // Opens `panel` for `cell` from `button`, which stays disabled until the
    // panel closes. Nothing happens without a panel.
    static void OpenFrom(CellInfoPanel* panel, const eng::Ref<Cell>& cell, const eng::Ref<eng::Button>& button) {
        if (!panel || !cell || !button) return;
        button->SetInteractable(false);
        panel->OpenPanel(*cell, [button] {
            if (button) button->SetInteractable(true);
        });
    }
    // A tap on `button` (its listeners replaced) opens the lobby's `Panel` for `cell`.
    template <class Panel>
    static void OpenOnTap(Cell& cell, const eng::Ref<eng::Button>& button) {
        if (!button) return;
        button->OnClickEvent().RemoveAllListeners();
        button->OnClickEvent().AddListener([self = eng::Ref<Cell>(&cell), button] { Panel::OpenFrom(self, button); });
    }

protected:
    // Lays the panel out under its (hidden) object and adds the component.
    template <class Panel>
    static Panel* BuildAs(eng::SceneObject& panel) {
        if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
        HudWidgets::Picture("Shade", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
        eng::SceneObject* frame =
            &HudWidgets::Picture("Body", &panel, {0, 0}, {760, 900}, {0.14f, 0.17f, 0.24f, 1})->Owner();
        eng::Image* picture = HudWidgets::Picture("Icon", frame, {0, 150}, {240, 240});
        eng::Button* close = HudWidgets::Button("Button_close", frame, {0, -340}, {260, 90}, "OK");
        auto* p = panel.AddComp<Panel>();
        p->body = frame;
        p->icon = picture;
        p->btn_close = close;
        close->OnClickEvent().AddListener([p] { p->ClosePanel(); });
        return p;
    }

private:
    std::function<void()> onClose_;
};
