/*
 * Fills one level's entry from the login reply's records, the level table and the player's
 * progress. The constructor runs both refreshes; later box changes are written to the record and
 * reach the entry through RefreshData.
 */
#include "lobby/shell/ItemData.h"

#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/services/UIConst.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_info.h"
#include "server/http/AccountManager.h"

namespace {

template <class F>
void EachRecord(int levelId, F&& f) {
    // Any link of the reply may be absent, and then no record is visited and the fields keep their
    // values.
    AccountManager* account = AccountManager::Instance();
    if (!account || !account->LoginData || !account->LoginData->body || !account->LoginData->body->gameData ||
        !account->LoginData->body->gameData->levelData)
        return;
    for (const auto& record : *account->LoginData->body->gameData->levelData)
        if (record && record->level == levelId) f(*record);
}

// A box text shorter than "[a,b,c]" reads "0" for the states it lacks.
std::string StateAt(const std::string& text, size_t at) { return at < text.size() ? text.substr(at, 1) : "0"; }

}  // namespace

ItemData::ItemData(int id) : LevelId(id) {
    RefreshLanguageInfo();
    RefreshData();
    // With LockLevelCount at 3, levels 1 to 3 come out true and level 4 false.
    IsLock = PlayerData::LockLevelCount >= id;
}

void ItemData::RefreshData() {
    EachRecord(LevelId, [this](const LevelData& record) {
        // States sit at positions 1, 3 and 5: in "[2,1,0]" the second box reads position 3, "1".
        for (size_t i = 0; i < 3; ++i) box[i] = StateAt(record.box, 1 + 2 * i);
        Record = record.survivalTime;
        IsGameResult = record.gameResult == 1;
    });
}

void ItemData::RefreshAccountBoxData(int position, const std::string& status) {
    EachRecord(LevelId, [&](LevelData& record) {
        // Edits the shared record in place; this entry's own box is unchanged until RefreshData
        // runs.
        record.box = UIConst::ReplaceString(record.box, position, status);
    });
}

void ItemData::RefreshLanguageInfo() {
    if (const auto* row = Template::static_level_info::GetTable(LevelId, false))
        LevelName = MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(row->Name));
}
