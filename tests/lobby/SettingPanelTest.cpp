// The settings dialog in the real lobby, tapped as a finger would: the
// switches read once without firing (a fresh install has all three on), each
// tap stores its key at once and slides the knob in 0.15 s while a second tap
// does nothing, music off empties the music source and on restarts track 2,
// sound off silences the dialog's own close; the language layer switches the
// lobby's texts on screen and marks exactly the current language. Beside it
// the rating prompt and the quit tip.
#include "Info38Fixture.h"

#include "core/services/MultilingualManager.h"
#include "core/services/SoundManager.h"
#include "core/tables/TabGet.h"
#include "engine/audio/SoundSource.h"
#include "engine/log/Log.h"
#include "engine/res/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Toggle.h"
#include "lobby/shell/GameScorePanel.h"
#include "lobby/shell/ItemData.h"
#include "lobby/shell/LobbyView.h"
#include "lobby/shell/QuickTipPanel.h"
#include "lobby/shell/SettingPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using info38test::InfoTest;

// Taps the settings dialog by scene path in a loaded lobby and compares its fields with the stored
// preferences, the played clips and the texts on screen. Each test first fills hub from
// IntoTheLobby, as Settings() goes through it, then opens the dialog and lets Frames carry the
// pop-up and the knob slides to their end before the next tap. Preferences a test wants the dialog
// to start with are written before it is opened. Language, preferences and the recorded clips live
// outside the dialog, so they are checked there and not only in its widgets.
constexpr const char* kBody = "Canvas/SettingPanel/Body/";

class SettingTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // Recording lets the tests count clips by path; the list is emptied so plays from an
        // earlier test are not counted.
        eng::SoundSource::SetRecording(true);
        eng::SoundSource::ClearPlayed();
    }
    void TearDown() override {
        // The language belongs to a shared manager, so a test that switched to Chinese would
        // otherwise pass it on to the next one.
        MultilingualManager::Instance()->SwitchLanguage(LanguageKind::ENGLLISH);
        eng::SoundSource::SetRecording(false);
        InfoTest::TearDown();
    }
    // Valid only once hub is set, since it is dereferenced without a check.
    SettingPanel& Settings() { return *hub->SettingPanel->GetComp<SettingPanel>(); }
    // Opens the dialog and lets its pop-up play out.
    void Open() {
        Settings().OpenPanel();
        // The close button does not respond until the pop-up is done, so a test that taps it has
        // to wait this long first.
        Frames(0.5f);
    }
    static float KnobX(const eng::Ref<eng::Image>& knob) {
        return knob->Owner().GetComp<eng::RectNode>()->AnchoredPosition().x;
    }
    static bool Tap(const std::string& path) { return eng::UiDriver::Tap(path); }
    // Counts each play since recording was cleared, the lobby's own included, so tests compare a
    // count taken before a tap with one taken after.
    static int Plays(const std::string& clip) {
        const auto played = eng::SoundSource::Played();
        return int(std::count(played.begin(), played.end(), clip));
    }

    // Null until the test assigns it; the assignment inside ASSERT_TRUE also ends the test when
    // the lobby does not load.
    LobbyUIController* hub = nullptr;
};

TEST_F(SettingTest, AFreshInstallShowsAllThreeSwitchesOnAndStoresNothingUntilATap) {
    ASSERT_TRUE(hub = IntoTheLobby());
    Settings().OpenPanel();
    // One frame is enough for the pop-up to have started but not finished.
    eng::Loop::RunFrames(1);
    EXPECT_FALSE(Settings().btn_close->Interactable()) << "until the pop-up is done";
    Frames(0.5f);
    EXPECT_TRUE(Settings().btn_close->Interactable());
    const struct {
        const char* key;
        eng::Ref<eng::Toggle> toggle;
        eng::Ref<eng::Image> knob, icon;
        eng::SpriteRef on;
    } rows[] = {
        {"soundSetting", Settings().tog_sound, Settings().img_sound, Settings().img_soundicon, Settings().spriteSound1},
        {"musicSetting", Settings().tog_music, Settings().img_music, Settings().img_musicicon, Settings().spriteMusic1},
        {"joySetting", Settings().tog_joy, Settings().img_joy, Settings().img_joyicon, Settings().spriteJoy1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(r.toggle->IsOn());
        EXPECT_FLOAT_EQ(KnobX(r.knob), SettingPanel::kKnobOn);
        EXPECT_EQ(r.knob->GetSprite(), Settings().spriteBtn1);
        EXPECT_EQ(r.icon->GetSprite(), r.on);
        // A tap on a switch writes its key, so a key that is still missing shows that setting the
        // toggle did not run the same handler.
        EXPECT_FALSE(eng::Prefs::HasKey(r.key)) << "set without firing";
    }
    EXPECT_EQ(Settings().text_id->Text(),
              MultilingualManager::GetValue(721) + std::to_string(AccountManager::Instance()->GetUid()));
}

TEST_F(SettingTest, StoredSwitchesAreShownOffWithoutFiring) {
    // Only two keys are stored; the sound switch has none and must therefore come up on.
    eng::Prefs::SetInt("musicSetting", 0);
    eng::Prefs::SetInt("joySetting", 0);
    ASSERT_TRUE(hub = IntoTheLobby());
    // Taken before the dialog opens, because the music switch's handler changes the clip and a
    // later reading could not show that.
    const std::string music = SoundManager::Instance->audioSource->ClipPath();
    Open();
    EXPECT_TRUE(Settings().tog_sound->IsOn());
    EXPECT_FALSE(Settings().tog_music->IsOn());
    EXPECT_FALSE(Settings().tog_joy->IsOn());
    EXPECT_FLOAT_EQ(KnobX(Settings().img_music), SettingPanel::kKnobOff);
    EXPECT_FLOAT_EQ(KnobX(Settings().img_joy), SettingPanel::kKnobOff);
    EXPECT_EQ(Settings().img_music->GetSprite(), Settings().spriteBtn2);
    EXPECT_EQ(Settings().img_musicicon->GetSprite(), Settings().spriteMusic2);
    EXPECT_EQ(SoundManager::Instance->audioSource->ClipPath(), music) << "no change event ran";
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", 1), 0);
}

TEST_F(SettingTest, MusicOffEmptiesTheSourceAndOnRestartsTrackTwoWhileTheKnobSlides) {
    ASSERT_TRUE(hub = IntoTheLobby());
    Open();
    eng::SoundSource& source = *SoundManager::Instance->audioSource;
    const std::string track2 = SoundManager::Instance->bgmClips.at(2);
    const std::string toggle = std::string(kBody) + "tog_music";

    ASSERT_TRUE(Tap(toggle));
    // The fallback is the opposite of the expected value here and below, so a key that was never
    // written fails the check.
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", 1), 0) << "stored at once";
    EXPECT_EQ(source.ClipPath(), "") << "no music plays";
    // The switch is locked while its knob slides, which is what makes the second tap below do
    // nothing.
    EXPECT_FALSE(Settings().tog_music->Interactable());
    EXPECT_EQ(Settings().img_musicicon->GetSprite(), Settings().spriteMusic2);
    EXPECT_EQ(Settings().img_music->GetSprite(), Settings().spriteBtn2);
    // A third of the way through the 0.15 s slide; the knob only has to be strictly between its
    // two ends, so the curve of the motion is left open.
    Frames(0.05f);
    const float halfway = KnobX(Settings().img_music);
    EXPECT_LT(halfway, SettingPanel::kKnobOn);
    EXPECT_GT(halfway, SettingPanel::kKnobOff);
    // The result is not asserted, since this tap is meant to have no effect.
    Tap(toggle);
    EXPECT_FALSE(Settings().tog_music->IsOn()) << "a second tap does nothing";
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", 1), 0);
    // Together with the 0.05 s above this makes 0.2 s, past the end of the slide.
    Frames(0.15f);
    EXPECT_FLOAT_EQ(KnobX(Settings().img_music), SettingPanel::kKnobOff);
    EXPECT_TRUE(Settings().tog_music->Interactable());

    // The track may have played on the way into the lobby, so only the difference counts.
    const int before = Plays(track2);
    ASSERT_TRUE(Tap(toggle));
    EXPECT_EQ(eng::Prefs::GetInt("musicSetting", 0), 1);
    EXPECT_EQ(source.ClipPath(), track2);
    EXPECT_EQ(Plays(track2), before + 1) << "played from its beginning";
    Frames(0.2f);
    EXPECT_FLOAT_EQ(KnobX(Settings().img_music), SettingPanel::kKnobOn);
}

TEST_F(SettingTest, SoundOffSilencesTheDialogsOwnClose) {
    ASSERT_TRUE(hub = IntoTheLobby());
    const std::string close = SoundManager::ClipOf(33);
    // With an empty path the silence checked below would prove nothing.
    ASSERT_FALSE(close.empty());
    Open();
    ASSERT_TRUE(Tap(std::string(kBody) + "tog_sound"));
    EXPECT_EQ(eng::Prefs::GetInt("soundSetting", 1), 0);
    Frames(0.2f);
    const int before = Plays(close);
    ASSERT_TRUE(Tap("Canvas/SettingPanel/btn_close"));
    EXPECT_FALSE(Shown("Canvas/SettingPanel"));
    EXPECT_FALSE(Settings().btn_close->Interactable()) << "until the next pop-up";
    EXPECT_EQ(Plays(close), before);

    // Turned on through the preference and not the switch; the second close then has to be heard,
    // which shows that the count does react to this clip.
    eng::Prefs::SetInt("soundSetting", 1);
    Open();
    ASSERT_TRUE(Tap("Canvas/SettingPanel/btn_close"));
    EXPECT_EQ(Plays(close), before + 1);
}

TEST_F(SettingTest, SimplifiedChineseChangesTheLobbysTextsAndTheMarksFollowTheLanguage) {
    ASSERT_TRUE(hub = IntoTheLobby());
    Open();
    // One digit each for English, Simplified Chinese and the third button, 1 where the selected
    // sprite is shown; "010" thus rules out two marks at once as well as a wrong one.
    const auto marked = [this] {
        std::string m;
        for (const auto& b : {Settings().btn_changeEN, Settings().btn_changeCN, Settings().btn_changeCNA})
            m += b->Owner().GetComp<eng::Image>()->GetSprite() == Settings().sprite_select ? '1' : '0';
        return m;
    };
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kBody) + "btn_language/Text"), "English");
    EXPECT_EQ(marked(), "100");

    ASSERT_TRUE(Tap(std::string(kBody) + "btn_language"));
    Frames(0.2f);
    ASSERT_TRUE(Shown(std::string(kBody) + "langBG"));
    // A map entry left with a stale caption is written again in the new language.
    auto entry = std::make_shared<ItemData>(1);
    // No real caption reads like this, so finding the level_1 text later means the language switch
    // rewrote the entry.
    entry->LevelName = "stale";
    PlayerData::AllLevelMap.push_back(entry);
    eng::LogCapture log;
    ASSERT_TRUE(Tap(std::string(kBody) + "langBG/btn_changeCN"));
    Frames(0.2f);
    EXPECT_EQ(MultilingualManager::Instance()->CurLanguage, LanguageKind::CHINESE);
    EXPECT_EQ(eng::Prefs::GetInt("Language", -1), 1);
    EXPECT_EQ(eng::UiDriver::TextOf(std::string(kBody) + "btn_language/Text"), "简体中文");
    EXPECT_TRUE(log.Contains("简体中文"));
    EXPECT_EQ(marked(), "010");
    EXPECT_TRUE(Shown(std::string(kBody) + "langBG")) << "the layer stays open";
    EXPECT_EQ(Settings().text_id->Text(),
              MultilingualManager::GetValue(721) + std::to_string(AccountManager::Instance()->GetUid()));
    EXPECT_EQ(entry->LevelName, MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID("level_1")));
    // The map list is shared player data, so the added entry is taken off again.
    PlayerData::AllLevelMap.pop_back();

    // The same language again still refreshes and logs.
    log.Clear();
    // The log was cleared just before, so the line found next can only come from this second tap.
    ASSERT_TRUE(Tap(std::string(kBody) + "langBG/btn_changeCN"));
    Frames(0.2f);
    EXPECT_TRUE(log.Contains("简体中文"));

    // Leaves the language layer but not the dialog, whose own close button is tapped next.
    ASSERT_TRUE(Tap(std::string(kBody) + "langBG/btn_exitLang"));
    Frames(0.2f);
    EXPECT_FALSE(Shown(std::string(kBody) + "langBG"));
    ASSERT_TRUE(Tap("Canvas/SettingPanel/btn_close"));
    // Reopening must start with the layer hidden while the marks still follow the current
    // language.
    Open();
    EXPECT_EQ(marked(), "010") << "opened again";
    EXPECT_FALSE(Shown(std::string(kBody) + "langBG"));
}

// The tab captions and the map's caption follow the language on screen.
TEST_F(SettingTest, SimplifiedChineseChangesTheTabLabelsOnScreen) {
    ASSERT_TRUE(hub = IntoTheLobby());
    const struct {
        const char* path;
        const char* row;
    } tabs[] = {{"Canvas/DownBtns/Btns/Shop/BtnShop/Text", "sys_1"},
                {"Canvas/DownBtns/Btns/Equip/BtnEquip/Text", "sys_9"},
                {"Canvas/DownBtns/Btns/Base/BtnBase/Text", "sys_2"},
                {"Canvas/DownBtns/Btns/Talent/BtnTalent/Text", "sys_3"}};
    eng::Label* map = hub->LobbyView->text_NowMap.Get();
    ASSERT_NE(map, nullptr);
    const int shown = hub->LobbyView->NowShownMapIndex;
    // The index is checked before it is used to read the list.
    ASSERT_TRUE(shown >= 0 && shown < int(PlayerData::AllLevelMap.size()));
    const int levelId = PlayerData::AllLevelMap[shown]->LevelId;
    // The caption is the level's number, a dot and its name: level 1 reads "1. " followed by the
    // text of row level_1.
    const std::string level = std::to_string(levelId) + ". ";
    const std::string levelRow = "level_" + std::to_string(levelId);
    // Looks the row up in whatever language is current when called, so the same helper gives the
    // English texts now and the Chinese ones after the switch.
    const auto inLanguage = [](const std::string& row) {
        return MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row));
    };
    // Kept in the order of tabs, so the second loop can compare by index.
    std::vector<std::string> english;
    for (const auto& tab : tabs) {
        english.push_back(eng::UiDriver::TextOf(tab.path));
        EXPECT_EQ(english.back(), inLanguage(tab.row)) << tab.path;
    }
    const std::string englishMap = map->Text();
    EXPECT_EQ(englishMap, level + inLanguage(levelRow));

    Open();
    ASSERT_TRUE(Tap(std::string(kBody) + "btn_language"));
    Frames(0.2f);
    ASSERT_TRUE(Tap(std::string(kBody) + "langBG/btn_changeCN"));
    Frames(0.2f);
    ASSERT_EQ(MultilingualManager::Instance()->CurLanguage, LanguageKind::CHINESE);
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        SCOPED_TRACE(tabs[i].path);
        EXPECT_EQ(eng::UiDriver::TextOf(tabs[i].path), inLanguage(tabs[i].row));
        // Without this a row whose text is the same in both languages would pass even if the label
        // had never been refreshed.
        EXPECT_NE(eng::UiDriver::TextOf(tabs[i].path), english[i]);
    }
    EXPECT_EQ(map->Text(), level + inLanguage(levelRow));
    EXPECT_NE(map->Text(), englishMap);
}

TEST_F(SettingTest, TheRatingPromptRemembersAYesAndTheQuitTipQuits) {
    ASSERT_TRUE(hub = IntoTheLobby());
    GameScorePanel& score = *hub->GameScorePanel->GetComp<GameScorePanel>();
    score.OpenPanel();
    Frames(0.4f);
    ASSERT_TRUE(Tap("Canvas/GameScorePanel/Body/btn_No"));
    EXPECT_FALSE(Shown("Canvas/GameScorePanel"));
    // A no must leave no trace, while the yes below stores 1 under the same key.
    EXPECT_FALSE(eng::Prefs::HasKey("GameScore"));
    score.OpenPanel();
    Frames(0.4f);
    ASSERT_TRUE(Tap("Canvas/GameScorePanel/Body/btn_Yes"));
    EXPECT_FALSE(Shown("Canvas/GameScorePanel"));
    EXPECT_EQ(eng::Prefs::GetInt("GameScore"), 1);

    // The test makes this panel itself; its name and its place under the canvas are what the tap
    // path below resolves to.
    eng::RectNode* holder = eng::RectNode::Create("QuickTipPanel", hub->canvas.Get());
    QuickTipPanel::Build(holder->Owner());
    holder->Owner().SetActive(true);
    eng::LogCapture log;
    ASSERT_TRUE(Tap("Canvas/QuickTipPanel/Body/btn_Quick"));
    // Quitting only raises a request the test can read.
    EXPECT_TRUE(eng::App::QuitRequested());
    EXPECT_TRUE(log.Contains("退出游戏"));
    // The request would otherwise still be standing for whatever runs next in the process.
    eng::App::ClearQuit();
}

}  // namespace
