#include <gtest/gtest.h>

#include "battle/world/SpriteSheetRenderer.h"

namespace {

// The build writes a stand-in for every sheet slot; each must cut into square
// cells on the grid its sprite records use, or every cell would be stretched.
TEST(SheetMaterials, EverySlotHasASheetOnItsGrid) {
    const auto materials = SpriteSheetRenderer::LoadSheetMaterials();
    ASSERT_EQ(int(materials.size()), SpriteSheetRenderer::kMaterialSlots);
    for (const auto& m : materials) EXPECT_FALSE(m->IsPlaceholder()) << m->Name();

    struct Grid {
        int slot, columns, rows;
    };
    for (const Grid g : {Grid{0, 32, 32}, Grid{1, 12, 1}, Grid{2, 3, 4}, Grid{3, 3, 3}, Grid{4, 6, 3}, Grid{10, 4, 4},
                         Grid{21, 3, 3}, Grid{22, 3, 3}, Grid{24, 4, 4}}) {
        const auto& m = *materials[std::size_t(g.slot)];
        EXPECT_EQ(m.Width() % g.columns, 0) << g.slot;
        EXPECT_EQ(m.Height() % g.rows, 0) << g.slot;
        EXPECT_EQ(m.Width() / g.columns, m.Height() / g.rows) << g.slot;
    }
}

// Digits 0-9 and "k" each have ink in their cell; the twelfth cell is blank.
TEST(SheetMaterials, TheDigitSheetHoldsElevenGlyphs) {
    const auto digits = SpriteSheetRenderer::LoadSheetMaterials()[1];
    const int cell = digits->Width() / 12;
    auto ink = [&](int index) {
        int opaque = 0;
        for (int y = 0; y < digits->Height(); ++y)
            for (int x = index * cell; x < (index + 1) * cell; ++x)
                if (digits->Pixels()[std::size_t(y * digits->Width() + x) * 4 + 3] > 200) ++opaque;
        return opaque;
    };
    for (int i = 0; i < 11; ++i) EXPECT_GT(ink(i), 10) << i;
    EXPECT_EQ(ink(11), 0);
    EXPECT_NE(ink(8), ink(1)) << "the glyphs differ";
}

}  // namespace
