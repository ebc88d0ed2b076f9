// The settings dialog and the avatar grid drawn in a real GL window over the
// lobby and read back: the knobs, tracks and switch icons where the UI tree
// puts them (a knob that slid away leaves the track's colour behind), the
// marked language, the grid's faces, locks and highlight, and no labelled
// placeholder in view. Skipped where no GL window opens (run under xvfb-run,
// or with SDL_VIDEODRIVER=offscreen).
#include "Info38Fixture.h"
#include "LobbyWindowFixture.h"
#include "tests/battle/flow/WindowPicture.h"
#include "tests/fixtures/OffscreenWindow.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Toggle.h"
#include "lobby/shell/AvatarItem.h"
#include "lobby/shell/PlayerInfoPanel.h"
#include "lobby/shell/SettingPanel.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

using battletest::Near;
using battletest::WindowPicture;
using info38test::InfoTest;

class Info38Window : public lobbywindow::LobbyWindow<InfoTest> {
protected:
    // The colour at the centre of an object, moved by a fraction of its box.
    static std::array<int, 3> At(const WindowPicture& p, const eng::SceneObject& o, eng::Vec2 offset = {0, 0}) {
        return battletest::AtObject(p, o, offset);
    }
    // The pixels of an object's box near `colour`.
    static int Pixels(const WindowPicture& p, const eng::SceneObject& o, eng::Color colour, int tolerance = 40) {
        return lobbywindow::PixelsNear(p, o, colour, tolerance);
    }
    void NoPlaceholders() {
        std::string names;
        for (const auto& n : battletest::UiPlaceholdersInView(window.Get().Width(), window.Get().Height()))
            names += "\n  " + n;
        EXPECT_TRUE(names.empty()) << "placeholders in view:" << names;
    }
};

TEST_F(Info38Window, TheSettingsDialogShowsItsSwitchesAndTheMarkedLanguage) {
    if (!window.IsOpen()) GTEST_SKIP();
    SettingPanel& s = *hub->SettingPanel->GetComp<SettingPanel>();
    s.OpenPanel();
    WindowPicture p = Draw(30, "qm_settings.png");
    NoPlaceholders();
    const eng::Color body = s.Owner().Child(1)->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(At(p, *s.Owner().Child(1), {0.45f, 0.45f}), body)) << "the dialog's frame";
    const eng::Color knobOn = battletest::MostlyShown(*s.spriteBtn1);
    for (const auto& knob : {s.img_sound, s.img_music, s.img_joy}) {
        SCOPED_TRACE(knob->Owner().Name());
        EXPECT_GT(Pixels(p, knob->Owner(), knobOn), 100) << "the on knob";
        EXPECT_FALSE(Near(At(p, knob->Owner()), body)) << "drawn over the frame";
    }
    const eng::Color icon = battletest::MostlyShown(*s.spriteSound1);
    EXPECT_GT(Pixels(p, s.img_soundicon->Owner(), icon), 100) << "the sound icon";

    // Music off: its knob slides to the left end; where it stood, the track shows.
    const eng::Vec2 wasAt = eng::UiDriver::ScreenCentre(s.img_music->Owner());
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/SettingPanel/Body/tog_music"));
    WindowPicture off = Draw(20, "qm_settings_music_off.png");
    const eng::Color track = s.tog_music->Owner().GetComp<eng::Image>()->GetColor();
    const auto [x, y] = off.Pixel(wasAt);
    EXPECT_TRUE(Near(off.At(x, y), track)) << "the knob left its place";
    EXPECT_LT(eng::UiDriver::ScreenCentre(s.img_music->Owner()).x, wasAt.x);
    EXPECT_GT(Pixels(off, s.img_music->Owner(), battletest::MostlyShown(*s.spriteBtn2)), 100) << "the off knob";

    // The language layer: the current language's button carries the mark.
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/SettingPanel/Body/btn_language"));
    WindowPicture lang = Draw(20, "qm_settings_language.png");
    NoPlaceholders();
    ASSERT_TRUE(s.langBG->ActiveInHierarchy());
    const eng::Color mark = battletest::MostlyShown(*s.sprite_select);
    const auto marked = [&](const eng::Ref<eng::Button>& b) {
        int n = 0;
        for (float fx = -0.45f; fx <= 0.46f; fx += 0.05f)
            for (float fy = -0.4f; fy <= 0.41f; fy += 0.1f) n += Near(At(lang, b->Owner(), {fx, fy}), mark, 40);
        return n;
    };
    EXPECT_GT(marked(s.btn_changeEN), marked(s.btn_changeCN) + 5) << "English, the current language";
    EXPECT_EQ(marked(s.btn_changeCN), marked(s.btn_changeCNA));
}

TEST_F(Info38Window, TheAvatarGridShowsFacesLocksAndTheHighlight) {
    if (!window.IsOpen()) GTEST_SKIP();
    // The player's codex: the starter hero only.
    auto& list = *AccountManager::Instance()->CharacterMapData->body->characterMap;
    std::erase_if(list, [](const auto& e) { return !e || e->itemId != "C018"; });
    PlayerInfoPanel& info = *hub->PlayerInfoPanel->GetComp<PlayerInfoPanel>();
    info.OpenPanel();
    WindowPicture p = Draw(30, "qm_avatar_grid.png");
    NoPlaceholders();

    // The UI tree: every cell in the grid, five to a row, the first one the starter.
    std::vector<AvatarItem*> cells;
    for (eng::SceneObject* o : info.Content->Children()) cells.push_back(o->GetComp<AvatarItem>());
    ASSERT_EQ(cells.size(), 17u);
    std::set<int> columns, rows;
    for (AvatarItem* c : cells) {
        const eng::Vec2 at = eng::UiDriver::ScreenCentre(c->Owner());
        columns.insert(int(at.x));
        rows.insert(int(at.y));
    }
    EXPECT_EQ(columns.size(), 5u);
    EXPECT_EQ(rows.size(), 4u);
    ASSERT_EQ(cells[0]->CharId, "C018");

    // The starter's face shows; a locked face lies under the lock; the highlight frames the first cell.
    const eng::Color face = battletest::MostlyShown(*cells[0]->img_Icon->GetSprite());
    int facePixels = 0;
    for (float fx = -0.35f; fx <= 0.36f; fx += 0.07f)
        for (float fy = -0.35f; fy <= 0.36f; fy += 0.07f) facePixels += Near(At(p, cells[0]->Owner(), {fx, fy}), face);
    EXPECT_GT(facePixels, 5) << "the starter's face";
    const eng::Color lock = battletest::MostlyShown(*cells[1]->obj_Lock->GetComp<eng::Image>()->GetSprite());
    EXPECT_FALSE(cells[0]->obj_Lock->ActiveSelf());
    EXPECT_TRUE(cells[1]->obj_Lock->ActiveSelf());
    int lockPixels = 0;
    for (float fx = -0.2f; fx <= 0.21f; fx += 0.05f)
        for (float fy = -0.2f; fy <= 0.21f; fy += 0.05f) lockPixels += Near(At(p, cells[1]->Owner(), {fx, fy}), lock);
    EXPECT_GT(lockPixels, 5) << "the lock over a hero not in the codex";
    const eng::Color gold = cells[0]->obj_Select->Child(0)->GetComp<eng::Image>()->GetColor();
    EXPECT_TRUE(Near(At(p, *cells[0]->obj_Select->Child(0)), gold)) << "the highlight";
    EXPECT_FALSE(Near(At(p, *cells[1]->obj_Select->Child(0)), gold)) << "only on the first cell";
    EXPECT_TRUE(Near(At(p, *cells[0]->obj_RedPoint), cells[0]->obj_RedPoint->GetComp<eng::Image>()->GetColor()))
        << "the unseen avatar's dot";
}

}  // namespace
