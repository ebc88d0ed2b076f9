// "unlockTalent" against the in-process local server: each kind one at a time
// in its own sequence, up to the player's level, priced by the talent table
// (coins for a general talent, gene for a core one); the client's login record
// follows what the server charged, and a new login shows the same.
#include "LocalServerFixture.h"

#include "core/tables/KeyedTable.h"
#include "core/tables/StaticDataManager.h"
#include "core/tables/TabManager.h"
#include "core/tables/Template/static_dna_data.h"

#include <algorithm>

using namespace httptest;

namespace {

// Searches row by row, because the table is keyed by another id than EvolveId. The rows are loaded
// once into a static of this function, so the returned pointers stay valid and keep the original
// prices even while a test replaces the client's table. Returns null for an unknown id.
const Template::static_dna_data* RowOfEvolve(int32_t evolveId) {
    static const auto rows = StaticDataManager::LoadData<int32_t, Template::static_dna_data>("static_dna_data");
    for (const auto& row : rows.table)
        if (row.EvolveId == evolveId) return &row;
    return nullptr;
}

class TalentRoutesTest : public LocalServerClientTest {
protected:
    // The talent table must be loaded before a talent is unlocked, and the login must come before
    // the uid is read, since Set and Read find the profile by it.
    void SetUp() override {
        LocalServerClientTest::SetUp();
        // The reply handler reads the client's talent table.
        ASSERT_TRUE(TabManager::ThreadLoad([] {}));
        ASSERT_TRUE(LogIn());
        uid = Account().GetUid();
        ASSERT_TRUE(RowOfEvolve(1) && RowOfEvolve(1001)) << "the talent table is readable";
    }
    // The part of the stored profile that an unlock may change. The defaulted comparison covers
    // all five values, so a refused unlock that touched just one of them is noticed.
    struct Kept {
        int32_t lv = 1, gold = 0, gene = 0, general = 0, core = 0;
        bool operator==(const Kept&) const = default;
    };
    // Loads the whole profile and overwrites five fields, which leaves the rest as stored. The
    // client does not learn of it until its next login.
    void Set(const Kept& k) {
        WithStore([&](PlayerStore& s) {
            auto p = s.LoadProfile(uid);
            p->lv = k.lv;
            p->gold = k.gold;
            p->gene = k.gene;
            p->talentGeneral = k.general;
            p->talentCore = k.core;
            s.SaveProfile(*p);
        });
    }
    // Reads what the server stored, not what the client believes; the client's side is checked
    // through LoginTalent.
    Kept Read() {
        Kept k;
        WithStore([&](PlayerStore& s) {
            auto p = s.LoadProfile(uid);
            k = {p->lv, p->gold, p->gene, p->talentGeneral, p->talentCore};
        });
        return k;
    }
    // Looked up on each call, because a new login replaces the record; a reference kept across
    // LogIn would point to the old one. Needs a completed login.
    Talent& LoginTalent() { return *Account().LoginData->body->gameData->talent; }
    bool Unlock(int32_t id) {
        return Run([&](auto a, auto f) { Account().UnLockTalent(id, a, f); });
    }

    int64_t uid = 0;
};

}  // namespace

TEST_F(TalentRoutesTest, EachKindFollowsItsSequenceLevelAndPrice) {
    const auto* g1 = RowOfEvolve(1);
    const auto* g4 = RowOfEvolve(4);
    const auto* c1 = RowOfEvolve(1001);
    const auto* c2 = RowOfEvolve(1002);
    struct Case {
        const char* what;
        Kept before;
        int32_t id;
        bool unlocks;
    };
    // Prices and levels come from the table, so the cases follow when it is edited. A state holds
    // level, gold, gene, last general talent and last core talent: with 3 as the last general one,
    // only 4 can follow. Amounts such as Gold + 7 or Dna + 2 leave a remainder, which shows that
    // the price was taken and not the whole purse.
    const Case cases[] = {
        {"the first general talent at its price", {1, g1->Gold, 0, 0, 0}, 1, true},
        {"a general talent out of sequence", {1, 100000, 0, 0, 0}, 2, false},
        {"a general talent again", {1, 100000, 0, 1, 0}, 1, false},
        {"a general talent above the level", {g4->PlayerLevel - 1, 100000, 0, 3, 0}, 4, false},
        {"a general talent at its level", {g4->PlayerLevel, g4->Gold + 7, 0, 3, 0}, 4, true},
        {"one coin short", {1, g1->Gold - 1, 0, 0, 0}, 1, false},
        {"the first core talent for its gene", {c1->PlayerLevel, 0, c1->Dna + 2, 0, 0}, 1001, true},
        {"a core talent beside general ones", {c2->PlayerLevel, 0, c2->Dna, 9, 1001}, 1002, true},
        {"a core talent out of sequence", {80, 0, 50, 0, 0}, 1002, false},
        {"a core talent above the level", {c1->PlayerLevel - 1, 0, 50, 0, 0}, 1001, false},
        {"a core talent without gene", {c1->PlayerLevel, 100000, c1->Dna - 1, 0, 0}, 1001, false},
        {"an id of no talent", {80, 100000, 50, 0, 0}, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is stored before the login, so that the client's record and the server's
        // profile start out equal.
        Set(c.before);
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(Unlock(c.id), c.unlocks);
        const Kept after = Read();
        // A refusal must leave both sides as they were: the stored profile and the client's login
        // record.
        if (!c.unlocks) {
            EXPECT_EQ(after, c.before);
            EXPECT_EQ(LoginTalent().general, c.before.general);
            EXPECT_EQ(LoginTalent().core, c.before.core);
            EXPECT_EQ(LoginTalent().gene, c.before.gene);
            continue;
        }
        const auto* row = RowOfEvolve(c.id);
        Kept expected = c.before;
        // Core decides the kind: a core talent costs gene and moves the core sequence, any other
        // costs gold and moves the general one. The other sequence and currency must stay
        // unchanged.
        if (row->Core != 0) {
            expected.core = c.id;
            expected.gene -= row->Dna;
        } else {
            expected.general = c.id;
            expected.gold -= row->Gold;
        }
        EXPECT_EQ(after, expected);
        // The client's record as the server charged it, and so after a new login.
        EXPECT_EQ(LoginTalent().general, expected.general);
        EXPECT_EQ(LoginTalent().core, expected.core);
        EXPECT_EQ(LoginTalent().gene, expected.gene);
        // The client changed its record by itself after the unlock; the new login fetches the
        // server's values, which must agree.
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(LoginTalent().general, expected.general);
        EXPECT_EQ(LoginTalent().core, expected.core);
        EXPECT_EQ(LoginTalent().gene, expected.gene);
    }
}

// The client lowers its gene by the row's price, never below 0, whatever the
// table says (here the client's row asks more than the server's).
TEST_F(TalentRoutesTest, TheClientLowersItsGeneByTheRowsPrice) {
    const auto* c1 = RowOfEvolve(1001);
    const auto saved = Template::static_dna_data::Tables;
    // Puts the shared table back when the test ends, including when an ASSERT returns early; later
    // tests would otherwise see the raised price.
    struct Restore {
        decltype(Template::static_dna_data::Tables) rows;
        ~Restore() { Template::static_dna_data::Tables = rows; }
    } restore{saved};
    KeyedTable<std::int32_t, Template::static_dna_data> table;
    for (const auto& key : saved.Keys()) {
        auto row = *saved.Find(key);
        // Raises the client's price by 2 while the server keeps its own. The expectations below
        // need key 241 to be the row of talent 1001.
        if (key == 241) row.Dna = c1->Dna + 2;
        table.Add(key, row);
    }
    table.MarkLoaded();
    Template::static_dna_data::Tables = table;
    // The server accepts both amounts, since its price is still c1->Dna. On the client, Dna + 5
    // leaves 3, while exactly Dna would give -2 and must stop at 0.
    for (const int32_t gene : {c1->Dna + 5, c1->Dna}) {
        SCOPED_TRACE(gene);
        Set({c1->PlayerLevel, 0, gene, 0, 0});
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Unlock(1001));
        EXPECT_EQ(LoginTalent().gene, std::max(0, gene - (c1->Dna + 2)));
        EXPECT_EQ(LoginTalent().core, 1001);
    }
}
