#include "lobby/activities/PatrolPanel.h"

#include "battle/flow/HudWidgets.h"
#include "core/services/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"

PatrolPanel* PatrolPanel::Build(eng::SceneObject& panel) {
    RwardItem::Register();
    if (!panel.GetComp<eng::RectNode>()) panel.AddComp<eng::RectNode>()->Stretch();
    HudWidgets::Picture("Shade", &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.6f});
    eng::SceneObject* body =
        &HudWidgets::Picture("Body", &panel, {0, 0}, {760, 900}, {0.14f, 0.17f, 0.24f, 1})->Owner();
    eng::Button* close = HudWidgets::Button("Button_close", body, {0, -340}, {260, 90}, "OK");
    auto* p = panel.AddComp<PatrolPanel>();
    p->Button_close = &close->Owner();
    close->OnClickEvent().AddListener([p] { p->ClosePanel(); });
    return p;
}

void PatrolPanel::ClosePanel() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(33);
    Owner().SetActive(false);
}

void PatrolPanel::OpenPanel() {
    // The patrol unlock tip takes the close away for the patrol's tutorial;
    // until that tutorial exists nothing would give it back.
    if (Button_close)
        if (auto* close = Button_close->GetComp<eng::Button>()) close->SetEnabled(true);
    Owner().SetActive(true);
}
