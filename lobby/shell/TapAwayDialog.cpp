/*
 * Creates the parts shared by closable dialogs and hands them back; the caller adds its component
 * and the click listener.
 */
#include "lobby/shell/TapAwayDialog.h"

#include "battle/flow/HudWidgets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

TapAwayDialog::Parts TapAwayDialog::Build(eng::SceneObject& panel, const std::string& closeName,
                                          const std::string& tipName, eng::Vec2 frameAt, eng::Vec2 frameSize) {
    using W = HudWidgets;
    W::Backdrop(panel, {0, 0, 0, 0.6f});
    Parts parts;
    // Fully transparent, yet as a raycast target it still receives taps. It is created before the
    // frame, which therefore lies over it and becomes child 1, the index SettingPanel::OpenPanel
    // animates.
    eng::Image* shade = W::Picture(closeName, &panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0});
    shade->SetRaycastTarget(true);
    parts.close = shade->Owner().AddComp<eng::Button>();
    parts.closeTip = &W::Text(tipName, &shade->Owner(), {0, -700}, {900, 70}, 36, "Tap to close")->Owner();
    parts.frame = &W::Picture("Body", &panel, frameAt, frameSize, {0.14f, 0.17f, 0.26f, 1})->Owner();
    return parts;
}
