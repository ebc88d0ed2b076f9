// The older loader's byte readers, the rarity counters and the reflection
// test component.
#include "core/tables/ClientData.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TabWriter.h"
#include "core/tables/TestReflection.h"
#include "core/tables/TestReflectionClass.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(StaticDataReaders, EachReadMovesThePositionPastItsValue) {
    Bytes b;
    TabWriter::Write(b, std::int32_t{-7});
    TabWriter::Write(b, std::string("ab"));
    TabWriter::Write(b, std::int16_t{300});
    TabWriter::Write(b, TabDateTime{42});
    TabWriter::Write(b, 2.5);
    // The caller owns the position and each read advances it: 4 for the int, 8 after a two-byte
    // length and "ab", 10 after the short, 18 after the time and 26 after the double, which is the
    // end.
    std::size_t pos = 0;
    EXPECT_EQ(StaticDataManager::ReadInt(b, pos), -7);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(StaticDataManager::ReadString(b, pos), "ab");
    EXPECT_EQ(pos, 8u);
    const auto shortValue = StaticDataManager::ReadShortObj(b, pos);
    ASSERT_TRUE(shortValue);
    EXPECT_EQ(std::get<std::int16_t>(*shortValue), 300);
    const auto time = StaticDataManager::ReadTimeObj(b, pos);
    ASSERT_TRUE(time);
    EXPECT_EQ(std::get<TabDateTime>(*time).ticks, 42);
    EXPECT_EQ(StaticDataManager::ReadDouble(b, pos), 2.5);
    EXPECT_EQ(pos, b.size());
}

TEST(StaticDataReaders, ShortOrBadBytesGiveNothingAndLeaveThePosition) {
    Bytes b = {1, 2, 3};
    // From offset 1 only two bytes remain. The int needs four, so it fails and the position stays,
    // which lets the short read 02 03 as 0x0302. That ends the buffer, so the byte read then finds
    // nothing.
    std::size_t pos = 1;
    EXPECT_FALSE(StaticDataManager::ReadIntObj(b, pos));
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(StaticDataManager::ReadShort(b, pos), 0x0302);
    EXPECT_FALSE(StaticDataManager::ReadByte(b, pos));
    // With a position already past the end, size minus position would wrap round as an unsigned
    // number and look like plenty of room.
    pos = 99;  // past the end
    EXPECT_FALSE(StaticDataManager::ReadByte(b, pos));

    Bytes late;
    TabWriter::Write(late, std::int64_t{-1});  // a negative tick count is no date
    pos = 0;
    // All eight bytes are there but the value is refused, and the position stays put, so the same
    // bytes can still be read as the plain number -1.
    EXPECT_FALSE(StaticDataManager::ReadTime(late, pos));
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(StaticDataManager::ReadLong(late, pos), -1);
}

TEST(StaticDataReaders, TheOlderAllTablesPassLoadsNothing) {
    EXPECT_TRUE(StaticDataManager::Random);
    EXPECT_FALSE(StaticDataManager::Init());
    EXPECT_FALSE(StaticDataManager::inited);
    EXPECT_GT(StaticDataManager::GetTime().ticks, 638'000'000'000'000'000LL);  // after the year 2022
}

TEST(ClientDataProperty, CountersByRarityIndex) {
    ClientData::Property p;
    // UpdateValue adds to a counter and returns the new total: 3, then 2.9 cut to 2 makes 5.
    // SetValue overwrites, with 7.8 cut to 7. The sum at the end is therefore 5 + 7 = 12, which
    // also shows that the bad indices touched no counter.
    EXPECT_EQ(p.UpdateValue(2, 3), 3);
    EXPECT_EQ(p.rare, 3);
    EXPECT_EQ(p.UpdateValue(2, 2.9f), 5.0f);  // the value is taken as an integer
    p.SetValue(4, 7.8);
    EXPECT_EQ(p.legend, 7);
    EXPECT_EQ(p.GetValue<float>(4), 7.0f);
    EXPECT_EQ(p.GetValue<int>(1), 0);
    // Any other index reads as the default and changes nothing.
    for (int index : {0, 5, -1}) {
        EXPECT_EQ(p.GetValue<int>(index), 0) << index;
        EXPECT_EQ(p.UpdateValue(index, 9), 0) << index;
        p.SetValue(index, 9);
    }
    EXPECT_EQ(p.normal + p.rare + p.epic + p.legend, 12);
}

TEST(TestComponents, ReflectionTestFillsItsTable) {
    eng::Scenes::ResetAll();
    // The table is static, so it is emptied first; the entries found afterwards can then only come
    // from the component.
    TestReflectionClass::Tables.clear();
    // No frame is run, so the component has to fill the table while it is being added.
    eng::SceneObject::Create("test")->AddComp<TestReflection>();
    EXPECT_EQ(TestReflectionClass::Tables, (std::map<int, std::string>{{2, "AAA"}, {5, "Accc"}}));
    eng::Scenes::ResetAll();
}

}  // namespace
