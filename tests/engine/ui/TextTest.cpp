/*
 * Checks the way from a tagged string to text on the screen. Parse splits the string into styled
 * spans and Lay breaks those into lines of runs, with the measuring functions passed in, so the
 * layout tests can use fixed sizes and exact results. The font and label tests use real font
 * metrics, and so compare with loose bounds or with what Font itself reports. The last test sends
 * keys through InputHub to a text field and follows them into its label.
 */
#include "UiFixture.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace {

using eng::TextLayout;
using uitest::UiTest;

// Every character 10 wide, lines 20 high: wrap results are exact.
float FixedWidth(std::string_view s, int) {
    float w = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing, so a Chinese
    // character of three bytes counts 10, just like a letter.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) w += 10;
    return w;
}
float FixedHeight(int) { return 20; }

TEST(TextLayoutTest, RichTagsBecomeStyledSpans) {
    eng::TextStyle base;
    auto spans = TextLayout::Parse("a<color=#FF0000>red<size=40>big</size></color><b>B</b><x>", base, true);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_EQ(spans[1].text, "red");
    EXPECT_EQ(spans[1].style.color, eng::Color(1, 0, 0, 1));
    // The inner tag changes only the size; the colour comes from the tag still open around it.
    EXPECT_EQ(spans[2].text, "big");
    EXPECT_EQ(spans[2].style.size, 40);
    EXPECT_EQ(spans[2].style.color, eng::Color(1, 0, 0, 1));
    EXPECT_TRUE(spans[3].style.bold);
    EXPECT_EQ(spans[4].text, "<x>");  // unknown tags stay as text
    // A colour that can't be parsed leaves its tag in the text, like an unknown tag, while the
    // well-formed pair is removed.
    EXPECT_EQ(TextLayout::StripTags("<color=#00FF80>abc</color> <color=bad>x"), "abc <color=bad>x");
    // Without rich text the tags are plain characters.
    EXPECT_EQ(TextLayout::Parse("<b>x</b>", base, false)[0].text, "<b>x</b>");
    eng::Color c;
    EXPECT_TRUE(TextLayout::ParseColor("#FFFFFF80", c));
    // The eight-digit form ends in the alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(TextLayout::ParseColor("#GG0000", c));
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenWideCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Width 0 turns wrapping off. At 60, "hello world" (110) splits and the space at the break
    // goes. Four wide characters fill 40 exactly and stay together, so the limit is inclusive. A
    // word longer than the line is cut, here 30 + 30 + 20. A blank line is kept, CR LF is one
    // break, and empty text has no lines.
    const Case cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},
        {"one two three", 90, {"one two", "three"}},
        {"你好世界欢迎", 40, {"你好世界", "欢迎"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb", 100, {"a", "b"}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        auto block = TextLayout::Lay(TextLayout::Parse(c.text, {}, true), c.width, 1, FixedWidth, FixedHeight);
        std::vector<std::string> got;
        for (const auto& line : block.lines) {
            std::string s;
            // A line may hold several runs; joining them leaves only the line breaks to compare.
            for (const auto& run : line.runs) s += run.text;
            got.push_back(s);
        }
        EXPECT_EQ(got, c.lines) << c.text << " in " << c.width;
        // Blank lines count too: "a", "" and "b" make 60, and empty text makes 0.
        EXPECT_EQ(block.height, 20.0f * c.lines.size());
    }
}

TEST(TextLayoutTest, RunsKeepTheirColoursAcrossALine) {
    auto spans = TextLayout::Parse("ab<color=#0000FF>cd</color>ef", {}, true);
    auto block = TextLayout::Lay(spans, 0, 1, FixedWidth, FixedHeight);
    ASSERT_EQ(block.lines.size(), 1u);
    ASSERT_EQ(block.lines[0].runs.size(), 3u);
    // "ab" takes 2 * 10, so the next run starts at 20.
    EXPECT_EQ(block.lines[0].runs[1].x, 20);
    EXPECT_EQ(block.lines[0].runs[1].style.color, eng::Color(0, 0, 1, 1));
    EXPECT_EQ(block.width, 60);
}

TEST(FontTest, MeasuresChineseAndEnglishWithoutAWindow) {
    // Exact widths depend on the font, so the bounds are loose: four characters at size 32 are
    // nominally 128 wide.
    float zh = eng::Font::Measure("你好世界", 32);
    float en = eng::Font::Measure("abcd", 32);
    EXPECT_GT(zh, 100);  // four full-width glyphs
    EXPECT_GT(en, 30);
    EXPECT_LT(en, zh);
    EXPECT_GT(eng::Font::LineHeight(32), 32);
}

TEST_F(UiTest, LabelCountsLinesInItsWidth) {
    auto* rt = eng::RectNode::Create("Label", canvasObject);
    rt->SetSizeDelta({100, 50});
    auto* label = rt->Owner().AddComp<eng::Label>();
    label->SetFontSize(20);
    label->SetText("加载商店数据完成加载商店数据完成");
    // Sixteen characters at size 20 are nominally 320 wide, far more than two lines of 100 can
    // hold.
    EXPECT_GE(label->LineCount(), 3);
    label->SetWrap(false);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_GT(label->PreferredWidth(), 250);
    label->SetText("<color=#FF0000>FPS:</color>60.00");
    EXPECT_EQ(label->PlainText(), "FPS:60.00");
}

TEST_F(UiTest, SmallerRunsKeepTheirSizeOnTheLine) {
    auto* rt = eng::RectNode::Create("Gems", canvasObject);
    rt->SetSizeDelta({300, 60});
    auto* label = rt->Owner().AddComp<eng::Label>();
    label->SetText("<size=20>gems</size> 88");
    eng::DrawList list;
    label->EmitDraw(list, 1, nullptr);
    // Each run is one draw command. The space stays with " 88", so the second quad can begin right
    // where the first ends. The ASSERT also guards the indexing below.
    ASSERT_EQ(list.Texts(), (std::vector<std::string>{"gems", " 88"}));
    const auto& small = list.Commands()[0].vertices;
    const auto& big = list.Commands()[1].vertices;
    // Vertex 1 is above vertex 0 on the left side and vertex 3 is on the right, with y growing
    // upwards.
    float smallH = small[1].position.y - small[0].position.y, bigH = big[1].position.y - big[0].position.y;
    EXPECT_NEAR(smallH, eng::Font::LineHeight(20), 1e-3);
    // 28 is the size of untagged text in a label whose font size was not set.
    EXPECT_NEAR(bigH, eng::Font::LineHeight(28), 1e-3);
    EXPECT_NEAR(small[0].position.y, big[0].position.y, 1e-3);  // both on the line's bottom
    EXPECT_NEAR(small[3].position.x, big[0].position.x, 1e-3);  // side by side
}

TEST_F(UiTest, FadingALabelTintsEveryRun) {
    auto* rt = eng::RectNode::Create("Tip", canvasObject);
    rt->SetSizeDelta({300, 60});
    auto* label = rt->Owner().AddComp<eng::Label>();
    label->SetText("plain <color=#FF0000>red</color>");
    label->SetColor({0, 1, 0, 0.5f});
    eng::DrawList list;
    label->EmitDraw(list, 1, nullptr);
    ASSERT_EQ(list.Count(), 2);
    // Untagged text takes the label's whole colour; tagged text keeps its red and takes only the
    // alpha. 0.5 * 255 = 127.5 is held as 128, and the comparison is exact.
    EXPECT_EQ(list.Commands()[0].vertices[0].color, eng::Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(list.Commands()[1].vertices[0].color, eng::Color(1, 0, 0, 128 / 255.0f));
}

TEST_F(UiTest, InputFieldTakesTypingWhenFocused) {
    auto* rt = Box("Name", canvasObject, {0, 0}, {300, 60});
    auto* textRt = eng::RectNode::Create("Text", rt);
    auto* label = textRt->Owner().AddComp<eng::Label>();
    // Presses then pass the text by and land on the box that carries the field.
    label->SetRaycastTarget(false);
    auto* field = rt->Owner().AddComp<eng::TextField>();
    field->SetTextLabel(label);
    field->SetCharacterLimit(4);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });

    eng::InputHub::TypeText("x");  // nothing focused yet
    EXPECT_EQ(field->Text(), "");
    eng::UiDriver::Tap("Canvas/Name");
    EXPECT_TRUE(field->Focused());
    eng::InputHub::TypeText("名字ab");
    // The limit counts characters, not bytes: the text is eight bytes but already four characters,
    // so both letters are dropped.
    eng::InputHub::TypeText("cd");
    EXPECT_EQ(field->Text(), "名字ab");  // four characters at most
    eng::InputHub::Backspace();
    EXPECT_EQ(label->Text(), "名字a");
    eng::InputHub::Submit();
    EXPECT_FALSE(field->Focused());
    // One Submit reports the text once, as it stood after the Backspace.
    EXPECT_EQ(ended, std::vector<std::string>{"名字a"});

    field->SetInteractable(false);
    EXPECT_FALSE(eng::UiDriver::Type("Canvas/Name", "z"));
    EXPECT_EQ(field->Text(), "名字a");
    field->SetInteractable(true);
    EXPECT_TRUE(eng::UiDriver::Type("Canvas/Name", "b"));
    // Typing adds to the text already there and does not replace it.
    EXPECT_EQ(field->Text(), "名字ab");
}

}  // namespace
