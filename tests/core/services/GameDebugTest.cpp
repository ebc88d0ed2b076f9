/*
 * Captures log output and compares exact lines to pin how GameDebug formats and filters messages.
 * Static switches decide what gets out: showLog silences the calls altogether, and forceSwitch
 * lets through only the channel in forceLog. That filter looks at the channel, so a message given
 * a colour instead of a channel passes it. The switches outlive a test, so the fixture puts them
 * back afterwards.
 */
#include "core/services/GameDebug.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

class GameDebugTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameDebug::showLog = true;
        GameDebug::forceSwitch = false;
        GameDebug::forceLog = LogKind::MainThread;
    }
    eng::LogCapture log_;
};

TEST_F(GameDebugTest, ChannelLinesHaveThePrefixOutsideTheColourTag) {
    struct Case {
        LogKind kind;
        const char* line;
    };
    // A value with no named channel, such as 20, prints its number as the prefix and falls back to
    // white.
    const Case cases[] = {
        {LogKind::Network, "[Network]---<color=#00FF80>abc</color>"},
        {LogKind::MainThread, "[MainThread]---<color=#FFD9FF>abc</color>"},
        {LogKind::Account, "[Account]---<color=#4C004C>abc</color>"},
        {LogKind::HotUpdate, "[HotUpdate]---<color=#B2FFB2>abc</color>"},
        {LogKind::Fight, "[Fight]---<color=#FF4C00>abc</color>"},
        {static_cast<LogKind>(20), "[20]---<color=#FFFFFF>abc</color>"},
    };
    for (const auto& c : cases) {
        log_.Clear();
        GameDebug::LogShowy("abc", c.kind);
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_EQ(log_.Lines()[0], c.line);
    }
}

TEST_F(GameDebugTest, ForcedChannelDropsOthersButNotExplicitColours) {
    GameDebug::forceSwitch = true;
    GameDebug::forceLog = LogKind::Network;
    GameDebug::LogShowy("main", LogKind::MainThread);
    // LogError takes no channel here, yet the filter treats it as outside Network and drops it.
    GameDebug::LogError("err");
    GameDebug::LogShowy("net", LogKind::Network);
    GameDebug::LogShowy("blue", eng::Color(0, 0, 1, 1));
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"[Network]---<color=#00FF80>net</color>",
                                                      "<color=#0000FF>blue</color>"}));
}

TEST_F(GameDebugTest, GlobalSwitchSilencesEverything) {
    GameDebug::showLog = false;
    GameDebug::LogShowy("a", LogKind::Network);
    GameDebug::LogShowy("b", eng::Color(0, 1, 0, 1));
    GameDebug::LogError("c");
    GameDebug::LogFlow("d");
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(GameDebugTest, FlowAndPropertyFormats) {
    GameDebug::LogFlow("x");
    // An empty value leaves just the spacing after the colon, and the Tab kind shows only through
    // its colour, with no channel prefix.
    GameDebug::LogProperty("hp", "", LogKind::Tab);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"主流程 => <color=#FFEB04>x</color>",
                                                      "<color=#008000>[hp  :   ]</color>"}));
}

}  // namespace
