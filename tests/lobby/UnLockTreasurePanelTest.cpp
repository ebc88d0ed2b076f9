// The artifact reveal: a weapon shows its evolved picture on the weapon
// background with its evolve partner, a passive one the other background and
// no partner; the artifact's flag is stored at once; closing opens the museum.
#include "HubFixture.h"
#include "tests/fixtures/FreshDir.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "lobby/shell/DownBtns.h"
#include "lobby/shell/TopInfo.h"
#include "lobby/shell/UnLockTreasurePanel.h"

#include <filesystem>

namespace {

using hubtest::HubTest;

// Gives each test the loaded hub scene and a preference store in its own directory, so an artifact
// flag stored by one test is not found by the next.
class UnLockTreasureTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        dir = testdirs::Fresh("qm_treasure_", ++serial);
        // The store is open before Load(), so the hub already has this test's preferences while it
        // loads.
        ASSERT_TRUE(eng::Prefs::Open(dir / "prefs.db"));
        hub = Load();
        ASSERT_NE(hub, nullptr);
        RunSeconds(0.1);
        reveal = hub->UnLockTreasurePanel->GetComp<UnLockTreasurePanel>();
        ASSERT_NE(reveal, nullptr);
    }
    void TearDown() override {
        // The hub goes down while the store is still open, and the store is closed before its
        // directory is removed. The error_code overload keeps a failed removal from throwing.
        HubTest::TearDown();
        eng::Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static Artifact Item(const std::string& id) {
        Artifact item;
        item.id = id;
        return item;
    }
    // A null image or one without a sprite gives an empty path, so the passive case can compare
    // its missing partner with "".
    static std::string PathOf(const eng::Image* image) {
        return image && image->GetSprite() ? image->GetSprite()->Path() : "";
    }
    std::filesystem::path dir;
    // Static because the fixture object is new for each test; a plain member would start again at
    // 0 and repeat the directory prefix.
    static inline int serial = 0;
    LobbyUIController* hub = nullptr;
    UnLockTreasurePanel* reveal = nullptr;
};

TEST_F(UnLockTreasureTest, AWeaponShowsItsEvolvedPictureAndPartnerAPassiveOneNeither) {
    const struct {
        const char* id;
        bool weapon;
        const char* icon;
        const char* partner;
    } cases[] = {{"W001", true, "Icons/W001A", "Icons/F001"}, {"F002", false, "Icons/F002", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The flag must read 0 first, otherwise the 1 read further down would not prove that
        // OpenPanel stored it.
        EXPECT_EQ(eng::Prefs::GetInt(c.id, 0), 0);
        reveal->OpenPanel(Item(c.id));
        EXPECT_TRUE(reveal->Owner().ActiveSelf());
        EXPECT_EQ(reveal->img_BG->GetSprite(), c.weapon ? reveal->weaponBG : reveal->buffBG);
        EXPECT_EQ(PathOf(reveal->img_Icon.Get()), c.icon);
        EXPECT_EQ(reveal->img_MatchIcon->Owner().Parent()->ActiveSelf(), c.weapon);
        EXPECT_EQ(PathOf(reveal->img_MatchIcon.Get()), c.partner);
        EXPECT_EQ(eng::Prefs::GetInt(c.id, 0), 1) << "stored as it opens";
        // Hidden again so that the next case's ActiveSelf check depends on its own OpenPanel call.
        reveal->Owner().SetActive(false);
    }
}

TEST_F(UnLockTreasureTest, ClosingOpensTheMuseumWithoutTheBars) {
    reveal->OpenPanel(Item("W002"));
    RunSeconds(0.4);
    ASSERT_TRUE(eng::UiDriver::Tap("Canvas/UnLockTreasurePanel/Mask"));
    EXPECT_FALSE(reveal->Owner().ActiveSelf());
    EXPECT_TRUE(hub->MuseumView->ActiveSelf());
    EXPECT_FALSE(hub->LobbyView->Owner().ActiveSelf());
    EXPECT_FALSE(hub->TopInfos->Owner().ActiveSelf());
    EXPECT_FALSE(hub->DownBtns->Owner().ActiveSelf());
}

}  // namespace
