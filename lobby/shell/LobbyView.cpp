#include "lobby/shell/LobbyView.h"

#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"

LobbyView* LobbyView::Build(eng::SceneObject& view) {
    auto* rect = view.GetComp<eng::RectNode>();
    if (!rect) rect = view.AddComp<eng::RectNode>();
    rect->Stretch();
    eng::RectNode* map = eng::RectNode::Create("MapIcon", &view);
    map->SetSizeDelta({640, 640});
    map->SetAnchoredPosition({0, 120});
    auto* picture = map->Owner().AddComp<eng::Image>();
    picture->SetSprite(eng::Sprite::LoadOrPlaceholder("MapIcon/1", {640, 640}));
    picture->SetRaycastTarget(false);
    eng::RectNode* nameRect = eng::RectNode::Create("LevelName", &view);
    nameRect->SetSizeDelta({900, 100});
    nameRect->SetAnchoredPosition({0, -300});
    auto* name = nameRect->Owner().AddComp<eng::Label>();
    name->SetFontSize(60);
    name->SetAlignment(eng::TextAnchor::MiddleCenter);
    name->SetRaycastTarget(false);
    LobbyView* home = view.AddComp<LobbyView>();
    home->levelName = name;
    home->BuildLevelMap(view);
    return home;
}
