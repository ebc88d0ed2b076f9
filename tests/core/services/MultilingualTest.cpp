// The text language: chosen from the device on the first run, kept after, and
// followed by the language components when the player switches.
#include "core/services/LanguageSpriteComp.h"
#include "core/services/LanguageTextComp.h"
#include "core/services/LanguageTmpComp.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/Template/static_language_list.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/WorldText.h"
#include "engine/res/App.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Gives each test its own preference store, a two-row text table and no scene objects, so the
// language choice starts unset. The process id in the folder name keeps parallel runs apart. Each
// text spells its language and id, such as tw2001, so a check on it shows both the column and the
// row that were read.
class Multilingual : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qm_language_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.db"));
        eng::Scenes::ResetAll();
        using Row = Template::static_language_list;
        // The table is static, so old rows go before the two ids are added again; SetUp can
        // therefore refill it within a test.
        Row::Tables.Reset();
        for (int id : {1157, 2001}) {
            Row row{};
            row.OrderId = id;
            row.En = "en" + std::to_string(id);
            row.Zh = "zh" + std::to_string(id);
            row.ZhTW = "tw" + std::to_string(id);
            Row::Tables.Add(id, row);
        }
        Row::Tables.MarkLoaded();
        MultilingualManager::LID = 0;
    }
    void TearDown() override {
        eng::Scenes::ResetAll();
        // The store is closed before its folder is deleted. LID is cleared below because it is
        // static and outlives the service.
        eng::Prefs::Close();
        fs::remove_all(dir_);
        eng::App::SetDeviceLanguage("en-US");
        MultilingualManager::LID = 0;
    }
    // A fresh run: the service is created again.
    MultilingualManager* Start(const std::string& device) {
        // Dropping the scenes removes the old service, so Instance() builds one that reads the
        // stored choice again, while the preferences stay open across the restart.
        eng::Scenes::ResetAll();
        eng::App::SetDeviceLanguage(device);
        return MultilingualManager::Instance();
    }
    fs::path dir_;
};

TEST_F(Multilingual, DeviceCultures) {
    // The zh cultures with TW or HK give 2 and the other zh forms listed give 1; an empty culture
    // falls back to 0 like the non-Chinese ones.
    const std::pair<const char*, int> cases[] = {{"en-US", 0},      {"fr-FR", 0}, {"zh", 1},    {"zh-CN", 1},
                                                 {"zh-Hans", 1},    {"zh-SG", 1}, {"zh-TW", 2}, {"zh-HK", 2},
                                                 {"zh-Hant-TW", 2}, {"", 0}};
    for (const auto& [culture, lid] : cases) EXPECT_EQ(MultilingualManager::LanguageOfCulture(culture), lid) << culture;
}

TEST_F(Multilingual, FirstRunFollowsTheDeviceAndTheChoiceIsKept) {
    eng::LogCapture log;
    MultilingualManager* m = Start("zh-TW");
    // The first start also writes the device's language to the preferences, which is what the
    // second start finds.
    EXPECT_EQ(eng::Prefs::GetInt("Language"), 2);
    EXPECT_EQ(MultilingualManager::LID, 2);
    EXPECT_EQ(m->CurLanguage, LanguageKind::CHINESETRA);
    EXPECT_EQ(MultilingualManager::GetValue(1157), "tw1157");
    EXPECT_TRUE(log.Contains("???????????CHINESETRA"));

    Start("en-US");  // the next run: the device changed, the choice did not
    EXPECT_EQ(MultilingualManager::LID, 2);
    EXPECT_EQ(MultilingualManager::GetValue(2001), "tw2001");
}

TEST_F(Multilingual, NoTextForIdZeroAndEnglishForOddStoredValues) {
    Template::static_language_list::Tables.Reset();
    eng::LogCapture log;
    EXPECT_EQ(MultilingualManager::GetValue(0), "");
    EXPECT_TRUE(log.Lines().empty());  // the table is not touched
    // Refills the table emptied above, which the lookup of 1157 below needs.
    SetUp();

    eng::Prefs::SetInt("Language", 7);
    Start("zh-CN");
    // The odd value is kept in LID as stored; only the lookup falls back, taking the English
    // column.
    EXPECT_EQ(MultilingualManager::LID, 7);
    EXPECT_EQ(MultilingualManager::GetValue(1157), "en1157");
}

// A UI label and a text in the world (the tutorial board's) follow alike.
TEST_F(Multilingual, SwitchAndRefreshReachActiveObjectsOnly) {
    for (const bool inWorld : {false, true}) {
        SCOPED_TRACE(inWorld ? "world text" : "UI label");
        MultilingualManager* m = Start("en-US");
        const auto textObject = [inWorld](const char* name) {
            eng::SceneObject* o = eng::SceneObject::Create(name);
            if (inWorld)
                o->AddComp<eng::WorldText>();
            else
                o->AddComp<eng::Label>();
            // The id is set before the first frame runs, and the text is filled in from it by the
            // end of that frame.
            o->AddComp<LanguageTextComp>()->contentID = 1157;
            return o;
        };
        const auto textOf = [inWorld](eng::SceneObject* o) {
            return inWorld ? o->GetComp<eng::WorldText>()->Text() : o->GetComp<eng::Label>()->Text();
        };
        eng::SceneObject* shown = textObject("Shown");
        eng::SceneObject* hidden = textObject("Hidden");
        eng::Loop::RunFrames(1);
        EXPECT_EQ(textOf(shown), "en1157");
        hidden->SetActive(false);

        m->SwitchLanguage(LanguageKind::CHINESE);
        EXPECT_EQ(eng::Prefs::GetInt("Language"), 1);
        EXPECT_EQ(textOf(shown), "en1157");  // nothing refreshes by itself
        // RefreshView passes over inactive objects, so Hidden keeps its English until enabling it
        // makes the component read the current language.
        MultilingualManager::RefreshView();
        EXPECT_EQ(textOf(shown), "zh1157");
        EXPECT_EQ(textOf(hidden), "en1157");
        hidden->SetActive(true);  // sets its text itself when enabled
        EXPECT_EQ(textOf(hidden), "zh1157");
        // The choice is stored, so without this switch the second pass would start in Chinese
        // despite its en-US device and fail its first check.
        m->SwitchLanguage(LanguageKind::ENGLLISH);
    }
}

TEST_F(Multilingual, SpritesPerLanguage) {
    Start("zh-TW");
    const auto spriteObject = [](int count) {
        eng::SceneObject* o = eng::SceneObject::Create("Logo");
        eng::Image* image = o->AddComp<eng::Image>();
        image->SetSprite(eng::Sprite::Placeholder("old"));
        auto* comp = o->AddComp<LanguageSpriteComp>();
        for (int i = 0; i < count; ++i) comp->sprites.push_back(eng::Sprite::Placeholder("logo" + std::to_string(i)));
        return o;
    };
    eng::SceneObject* three = spriteObject(3);
    eng::SceneObject* two = spriteObject(2);
    eng::Loop::RunFrames(1);
    // LID is 2, so the third sprite is taken; the object with two sprites has no index 2 and keeps
    // its old image.
    EXPECT_EQ(three->GetComp<eng::Image>()->GetSprite(), three->GetComp<LanguageSpriteComp>()->sprites[2]);
    EXPECT_EQ(two->GetComp<eng::Image>()->GetSprite()->Path(), "old");
}

TEST_F(Multilingual, RichLabelWithoutALabelIsLoggedNotFatal) {
    Start("en-US");
    eng::SceneObject* o = eng::SceneObject::Create("Bare");
    o->AddComp<LanguageTmpComp>()->contentID = 1157;
    // The missing label is reported when the frame runs, not when the component is added, so
    // capturing can begin here.
    eng::LogCapture log;
    eng::Loop::RunFrames(1);
    EXPECT_TRUE(log.Contains("has no label"));
}

}  // namespace
