/*
 * Builds one type-erased record per row class, so that code holding only a table's name or a
 * TabCatalogue::Table can load, unload, pack or repack it without knowing the class. Entry ties
 * the function templates to a class and stores them as plain function pointers; Build lists the
 * classes, and All keeps the finished list for the rest of the run. Packing goes from text cells
 * through a row object to bytes, and repacking from bytes through a row object back to bytes;
 * neither touches the loaded tables. Only load and unload change the holder that the game reads.
 */
#include "core/tables/TabCatalogue.h"

#include <type_traits>
#include "core/tables/TabCodec.h"
#include "core/tables/TabReader.h"
#include "core/tables/Template/static_3mins_director.h"
#include "core/tables/Template/static_account_level.h"
#include "core/tables/Template/static_activity_config.h"
#include "core/tables/Template/static_artifact_data.h"
#include "core/tables/Template/static_award_7days.h"
#include "core/tables/Template/static_award_data.h"
#include "core/tables/Template/static_award_level.h"
#include "core/tables/Template/static_award_new7.h"
#include "core/tables/Template/static_bfEnviroment_data.h"
#include "core/tables/Template/static_boss_attribute.h"
#include "core/tables/Template/static_boss_line.h"
#include "core/tables/Template/static_box_data.h"
#include "core/tables/Template/static_buff_data.h"
#include "core/tables/Template/static_button_list.h"
#include "core/tables/Template/static_character_attribute.h"
#include "core/tables/Template/static_character_upgrade.h"
#include "core/tables/Template/static_checkin_cum.h"
#include "core/tables/Template/static_checkin_dailyreward.h"
#include "core/tables/Template/static_checkin_newbie.h"
#include "core/tables/Template/static_combine_formula.h"
#include "core/tables/Template/static_config_value.h"
#include "core/tables/Template/static_diamond_data.h"
#include "core/tables/Template/static_dna_data.h"
#include "core/tables/Template/static_drawbox_data.h"
#include "core/tables/Template/static_elite_attribute.h"
#include "core/tables/Template/static_forbidden_words.h"
#include "core/tables/Template/static_fund_data.h"
#include "core/tables/Template/static_fund_level.h"
#include "core/tables/Template/static_gear_data.h"
#include "core/tables/Template/static_gear_paper.h"
#include "core/tables/Template/static_gearskill_data.h"
#include "core/tables/Template/static_gold_purchase.h"
#include "core/tables/Template/static_grow_data.h"
#include "core/tables/Template/static_guide_list.h"
#include "core/tables/Template/static_item_data.h"
#include "core/tables/Template/static_item_director.h"
#include "core/tables/Template/static_language_list.h"
#include "core/tables/Template/static_level_data.h"
#include "core/tables/Template/static_level_director.h"
#include "core/tables/Template/static_level_info.h"
#include "core/tables/Template/static_mail_data.h"
#include "core/tables/Template/static_mission_data.h"
#include "core/tables/Template/static_mission_reward.h"
#include "core/tables/Template/static_monster_attribute.h"
#include "core/tables/Template/static_monster_skill.h"
#include "core/tables/Template/static_monthcard_data.h"
#include "core/tables/Template/static_paper_data.h"
#include "core/tables/Template/static_path_data.h"
#include "core/tables/Template/static_patrol_data.h"
#include "core/tables/Template/static_product_data.h"
#include "core/tables/Template/static_product_id.h"
#include "core/tables/Template/static_reason_ad.h"
#include "core/tables/Template/static_reason_list.h"
#include "core/tables/Template/static_redeem_code.h"
#include "core/tables/Template/static_reward_data.h"
#include "core/tables/Template/static_rogue_director.h"
#include "core/tables/Template/static_sfx_table.h"
#include "core/tables/Template/static_six_stars.h"
#include "core/tables/Template/static_store_data.h"
#include "core/tables/Template/static_system_unlock.h"
#include "core/tables/Template/static_upgrade_data.h"
#include "core/tables/Template/static_upgrade_level.h"
#include "core/tables/Template/static_version_list.h"
#include "core/tables/Template/static_weapon_attribute.h"

namespace {

// Fills a row from its cells, then writes it in one go, so a bad cell leaves out untouched. key is
// set only on success. badCell and reason have meaning only when the result is false.
template <class T>
bool PackRow(const std::vector<std::string>& cells, std::vector<std::uint8_t>& out, std::string& key,
             std::size_t& badCell, std::string& reason) {
    T row;
    std::size_t cell = 0;
    const auto fields = T::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // List fields have no cell, so i moves on while cell stays. With fields Int, String,
        // IntList, Int and three cells, the last field has i 3 but takes cells[2].
        if (TabFieldIsDerived(fields[i].kind)) continue;
        if (cell >= cells.size()) {
            // The index of the first absent cell: with two cells given and three needed, badCell
            // is 2, one past the last cell supplied.
            badCell = cell;
            reason = "missing";
            return false;
        }
        // Conversion stops at the first bad cell, so one call reports one problem; SetFromText has
        // already filled in the reason.
        if (!TabCodec::SetFromText(&row, fields[i], cells[cell], reason)) {
            badCell = cell;
            return false;
        }
        ++cell;
    }
    // A second check behind SetFromText, which already turns away strings over
    // TabWriter::MaxStringBytes. WriteRow does not tell which string failed, so badCell is just 0.
    // By then the row's other fields may have been appended to out, so a caller must not keep
    // those bytes after a false result.
    if (!TabCodec::WriteRow(row, out)) {
        badCell = 0;
        reason = "a string is too long";
        return false;
    }
    key = TabCodec::KeyOf<std::string>(row);
    return true;
}

// Works on a local row and never fills a KeyedTable, which is why rows with repeated keys survive
// here although loading drops them. Empty input skips the loop and gives an empty vector, which
// differs from the nullopt of a failed read.
template <class T>
std::optional<std::vector<std::uint8_t>> Repack(std::span<const std::uint8_t> bytes, std::string* error) {
    std::vector<std::uint8_t> out;
    TabReader in(bytes);
    while (!in.AtEnd()) {
        // A new row each time, so that no list or string from the row before can carry over;
        // ReadRow leaves a list alone when its source string is empty.
        T row;
        if (!TabCodec::ReadRow(in, row)) {
            // error may be null when the caller wants no text. The rows already rewritten are
            // thrown away with out.
            if (error) *error = in.Error();
            return std::nullopt;
        }
        // Lists are passed over in writing, since the string they were split from is written and
        // holds the same text.
        TabCodec::WriteRow(row, out);
    }
    return out;
}

// T has to provide TableName, Fields(), LoadBytes and a Tables member whose type names its Key. A
// class lacking one of them fails to compile at its line in Build, not when the table is loaded.
template <class T>
TabCatalogue::Table Entry() {
    using Key = typename std::remove_cvref_t<decltype(T::Tables)>::Key;
    TabCatalogue::Table t;
    t.name = T::TableName;
    // Worked out from the holder's key type, not from the kind of the first field, so it tells how
    // rows are looked up once loaded.
    t.stringKey = std::is_same_v<Key, std::string>;
    // Keeps just the name and kind of each field, lists included. The access to the field inside a
    // row stays behind in T, as it means nothing without the class.
    for (const TabField& f : T::Fields()) t.fields.push_back({f.name, f.kind});
    // A lambda can become a plain function pointer only while it captures nothing; T is fixed by
    // the template instead, so each class gets its own function.
    t.load = [](std::span<const std::uint8_t> bytes, std::string* error) { return T::LoadBytes(bytes, error); };
    // Puts the holder back to its unloaded state. Pointers and references to its rows are invalid
    // from then on, so nothing may still hold one when this runs.
    t.unload = [] { T::Tables.Reset(); };
    t.packRow = &PackRow<T>;
    t.repack = &Repack<T>;
    return t;
}

// Called once, from All. A new table needs its header included above and its own line here;
// without the line, neither All nor Find knows it, even if the class compiles.
std::vector<TabCatalogue::Table> Build() {
    // The order is the loading order, so moving a line changes when that table is read. Numbered
    // names are sorted as text, which puts static_level_director10 to static_level_director19
    // between static_level_director1 and static_level_director2. One header can hold several row
    // classes: static_level_director.h serves static_level_director0 to static_level_director40.
    return {
        Entry<Template::static_3mins_director1>(),
        Entry<Template::static_3mins_director2>(),
        Entry<Template::static_3mins_director3>(),
        Entry<Template::static_account_level>(),
        Entry<Template::static_activity_config>(),
        Entry<Template::static_artifact_data>(),
        Entry<Template::static_award_7days>(),
        Entry<Template::static_award_data>(),
        Entry<Template::static_award_level>(),
        Entry<Template::static_award_new7>(),
        Entry<Template::static_bfEnviroment_data>(),
        Entry<Template::static_boss_attribute>(),
        Entry<Template::static_boss_line>(),
        Entry<Template::static_box_data>(),
        Entry<Template::static_buff_data>(),
        Entry<Template::static_button_list>(),
        Entry<Template::static_character_attribute>(),
        Entry<Template::static_character_upgrade>(),
        Entry<Template::static_checkin_cum>(),
        Entry<Template::static_checkin_dailyreward>(),
        Entry<Template::static_checkin_newbie>(),
        Entry<Template::static_combine_formula>(),
        Entry<Template::static_config_value>(),
        Entry<Template::static_diamond_data>(),
        Entry<Template::static_dna_data>(),
        Entry<Template::static_drawbox_data>(),
        Entry<Template::static_elite_attribute>(),
        Entry<Template::static_forbidden_words>(),
        Entry<Template::static_fund_data>(),
        Entry<Template::static_fund_level>(),
        Entry<Template::static_gearskill_data>(),
        Entry<Template::static_gear_data>(),
        Entry<Template::static_gear_paper>(),
        Entry<Template::static_gold_purchase>(),
        Entry<Template::static_grow_data>(),
        Entry<Template::static_guide_list>(),
        Entry<Template::static_item_data>(),
        Entry<Template::static_item_director>(),
        Entry<Template::static_language_list>(),
        Entry<Template::static_level_data>(),
        Entry<Template::static_level_director0>(),
        Entry<Template::static_level_director1>(),
        Entry<Template::static_level_director10>(),
        Entry<Template::static_level_director11>(),
        Entry<Template::static_level_director12>(),
        Entry<Template::static_level_director13>(),
        Entry<Template::static_level_director14>(),
        Entry<Template::static_level_director15>(),
        Entry<Template::static_level_director16>(),
        Entry<Template::static_level_director17>(),
        Entry<Template::static_level_director18>(),
        Entry<Template::static_level_director19>(),
        Entry<Template::static_level_director2>(),
        Entry<Template::static_level_director20>(),
        Entry<Template::static_level_director21>(),
        Entry<Template::static_level_director22>(),
        Entry<Template::static_level_director23>(),
        Entry<Template::static_level_director24>(),
        Entry<Template::static_level_director25>(),
        Entry<Template::static_level_director26>(),
        Entry<Template::static_level_director27>(),
        Entry<Template::static_level_director28>(),
        Entry<Template::static_level_director29>(),
        Entry<Template::static_level_director3>(),
        Entry<Template::static_level_director30>(),
        Entry<Template::static_level_director31>(),
        Entry<Template::static_level_director32>(),
        Entry<Template::static_level_director33>(),
        Entry<Template::static_level_director34>(),
        Entry<Template::static_level_director35>(),
        Entry<Template::static_level_director36>(),
        Entry<Template::static_level_director37>(),
        Entry<Template::static_level_director38>(),
        Entry<Template::static_level_director39>(),
        Entry<Template::static_level_director4>(),
        Entry<Template::static_level_director40>(),
        Entry<Template::static_level_director5>(),
        Entry<Template::static_level_director6>(),
        Entry<Template::static_level_director7>(),
        Entry<Template::static_level_director8>(),
        Entry<Template::static_level_director9>(),
        Entry<Template::static_level_info>(),
        Entry<Template::static_mail_data>(),
        Entry<Template::static_mission_data>(),
        Entry<Template::static_mission_reward>(),
        Entry<Template::static_monster_attribute>(),
        Entry<Template::static_monster_skill>(),
        Entry<Template::static_monthcard_data>(),
        Entry<Template::static_paper_data>(),
        Entry<Template::static_path_data>(),
        Entry<Template::static_patrol_data>(),
        Entry<Template::static_product_data>(),
        Entry<Template::static_product_id>(),
        Entry<Template::static_reason_ad>(),
        Entry<Template::static_reason_list>(),
        Entry<Template::static_redeem_code>(),
        Entry<Template::static_reward_data>(),
        Entry<Template::static_rogue_director>(),
        Entry<Template::static_sfx_table>(),
        Entry<Template::static_six_stars>(),
        Entry<Template::static_store_data>(),
        Entry<Template::static_system_unlock>(),
        Entry<Template::static_upgrade_data>(),
        Entry<Template::static_upgrade_level>(),
        Entry<Template::static_version_list>(),
        Entry<Template::static_weapon_attribute>(),
    };
}

}  // namespace

// Uses the same test and order as PackRow, so position n here is cells[n] there, and a missing or
// unreadable cell can be named with CellNames()[badCell]. Both places must go on skipping the same
// kinds. The vector is built anew on each call.
std::vector<std::string_view> TabCatalogue::Table::CellNames() const {
    std::vector<std::string_view> out;
    for (const Field& f : fields)
        if (!TabFieldIsDerived(f.kind)) out.push_back(f.name);
    return out;
}

// The list is built on the first call, and the language makes that safe when several threads
// arrive together. It is const and never rebuilt, so references and pointers to its entries stay
// good while the program runs.
const std::vector<TabCatalogue::Table>& TabCatalogue::All() {
    static const std::vector<Table> tables = Build();
    return tables;
}

// Compares exactly, upper and lower case included, by walking the list from the front. The pointer
// leads into the list kept by All, so the caller must not delete it; an unknown name gives
// nullptr.
const TabCatalogue::Table* TabCatalogue::Find(std::string_view name) {
    for (const Table& t : All())
        if (t.name == name) return &t;
    return nullptr;
}
