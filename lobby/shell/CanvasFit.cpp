/*
 * Sets the canvas scale once from the screen width, leaving iPad-like devices alone.
 */
#include "lobby/shell/CanvasFit.h"

#include "core/services/DeviceInfo.h"
#include "core/services/GameDebug.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <string>

void CanvasFit::OnFirstFrame() {
    if (DeviceInfo::isIpad()) return;
    if (!canvasScaler) canvasScaler = eng::Ref<eng::Canvas>(GetComp<eng::Canvas>());
    if (!canvasScaler) {
        GameDebug::LogError("CanvasFit: no canvas to scale");
        return;
    }
    // A 1440 wide screen gives 1.33 and a 720 wide one 0.67; the cast keeps the division from
    // being cut to a whole number.
    const float factor = float(eng::App::ScreenWidth()) / kReferenceWidth;
    canvasScaler->SetScaleFactor(factor);
    eng::Log::Info("canvas scale factor " + std::to_string(factor));
}
