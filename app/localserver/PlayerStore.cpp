/*
 * Stores accounts, profiles, items, levels, artifacts, mails, marks and last replies in SQLite
 * tables, with each player's rows found by uid. CreateSchema has to run first, since the other
 * methods expect the tables to exist. Each method prepares its own statement, binds its values and
 * reads rows by column position, so a SELECT list and the code reading it must change together.
 * Lookups of a single row return an empty optional when there is none, while Mark returns a
 * fallback and Stack creates the row. No method here opens a transaction, so a caller that needs
 * several writes to succeed or fail together has to arrange that itself.
 */
#include "app/localserver/PlayerStore.h"

#include "engine/json/JsonMapper.h"

#include <memory>

namespace {

// IF NOT EXISTS leaves a table that is already there as it is, so a column added here reaches
// older files only through an ALTER TABLE in CreateSchema. The marks table must keep its rowid,
// because Marks sorts by it; the tables declared WITHOUT ROWID have none. AUTOINCREMENT keeps the
// id of a removed item from being given to a new one.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts(
  uid INTEGER PRIMARY KEY,
  unique_code TEXT NOT NULL UNIQUE,
  token_salt TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players(
  uid INTEGER PRIMARY KEY REFERENCES accounts(uid),
  nick TEXT NOT NULL, open_id TEXT NOT NULL, account TEXT NOT NULL, avatar TEXT NOT NULL,
  gold INTEGER NOT NULL, diamond INTEGER NOT NULL, energy INTEGER NOT NULL, energy_timer INTEGER NOT NULL,
  lv INTEGER NOT NULL, exp INTEGER NOT NULL, level INTEGER NOT NULL, resurrection INTEGER NOT NULL,
  gene INTEGER NOT NULL, talent_general INTEGER NOT NULL, talent_core INTEGER NOT NULL,
  white_key INTEGER NOT NULL, black_key INTEGER NOT NULL, first_recharge INTEGER NOT NULL,
  novice_sign_in INTEGER NOT NULL, novice7_task INTEGER NOT NULL, created INTEGER NOT NULL,
  patrol_time INTEGER NOT NULL, logins INTEGER NOT NULL, battles_started INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS items(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  uid INTEGER NOT NULL REFERENCES accounts(uid),
  item_id TEXT NOT NULL, type INTEGER NOT NULL, subtype INTEGER NOT NULL, quality INTEGER NOT NULL,
  lv INTEGER NOT NULL, amount INTEGER NOT NULL, status INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS items_uid ON items(uid);
CREATE TABLE IF NOT EXISTS levels(
  uid INTEGER NOT NULL, kind INTEGER NOT NULL, level INTEGER NOT NULL,
  game_result INTEGER NOT NULL, survival_time INTEGER NOT NULL, box TEXT NOT NULL,
  PRIMARY KEY(uid, kind, level)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS artifacts(
  uid INTEGER NOT NULL, id TEXT NOT NULL, level INTEGER NOT NULL, target_type INTEGER NOT NULL,
  target INTEGER NOT NULL, progress INTEGER NOT NULL, status INTEGER NOT NULL,
  PRIMARY KEY(uid, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS mails(
  uid INTEGER NOT NULL, id INTEGER NOT NULL, activity_id INTEGER NOT NULL, send_time TEXT NOT NULL,
  expire_time INTEGER NOT NULL, reward TEXT NOT NULL, status INTEGER NOT NULL,
  PRIMARY KEY(uid, id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS replies(
  uid INTEGER NOT NULL, route TEXT NOT NULL, request TEXT NOT NULL, body TEXT NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY(uid, route)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS marks(
  uid INTEGER NOT NULL, family TEXT NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL,
  PRIMARY KEY(uid, family, key));
)sql";

// LoadProfile reads these columns by position and InsertProfile fills them by position. A new
// column therefore has to be placed alike in this list, BindProfile and LoadProfile, and also
// added to the schema, the INSERT placeholders and the UPDATE in SaveProfile.
constexpr const char* kProfileColumns =
    "nick, open_id, account, avatar, gold, diamond, energy, energy_timer, lv, exp, level, resurrection, gene, "
    "talent_general, talent_core, white_key, black_key, first_recharge, novice_sign_in, novice7_task, created, "
    "patrol_time, logins, battles_started";

// Binds the profile's columns as ?2.. in the order of kProfileColumns, uid as ?1.
void BindProfile(SqlStatement& s, const PlayerProfile& p) {
    // uid and the 24 columns make 25 values, matching ?1 to ?25 in both the INSERT and the UPDATE.
    // Swapping two values of similar type here would raise no error and would store each in the
    // other's column.
    s.Bind(p.uid, p.nickName, p.openId, p.account, p.avatar, p.gold, p.diamond, p.energy, p.energyTimer, p.lv, p.exp,
           p.level, p.resurrection, p.gene, p.talentGeneral, p.talentCore, p.whiteKey, p.blackKey, p.firstRecharge,
           p.noviceSignIn, p.novice7Task, p.created, p.patrolTime, p.logins, p.battlesStarted);
}

Backpack ReadItem(const SqlStatement& s) {
    Backpack b;
    b.id = int32_t(s.Int(0));
    b.itemId = s.Text(1);
    b.type = int32_t(s.Int(2));
    b.subtype = int32_t(s.Int(3));
    b.quality = int32_t(s.Int(4));
    // For types 1 and 2 the caller gets the converted quality, while the row keeps the stored
    // number. Code that queries the table directly sees the unconverted value.
    if (b.type == 1 || b.type == 2) b.quality = PlayerStore::QualityTypeOf(b.quality);
    b.lv = int32_t(s.Int(5));
    b.amount = int32_t(s.Int(6));
    b.status = int32_t(s.Int(7));
    return b;
}

// Shared by the item queries, which append their own WHERE clause; the trailing space separates
// the two. The column order is the one ReadItem expects.
constexpr const char* kItemSelect = "SELECT id, item_id, type, subtype, quality, lv, amount, status FROM items ";

LevelData ReadLevel(const SqlStatement& s) {
    LevelData l;
    l.level = int32_t(s.Int(0));
    l.gameResult = int32_t(s.Int(1));
    l.survivalTime = int32_t(s.Int(2));
    l.box = s.Text(3);
    return l;
}

}  // namespace

void PlayerStore::CreateSchema() {
    db_.Exec(kSchema);
    // Files written before the battle count was kept get the column, 0 for everyone.
    bool missing = false;
    {
        // On a new file the schema above has already created the column, the count is 1 and
        // nothing is altered, so the method can run at every start. The inner block ends the life
        // of this statement before the ALTER TABLE runs on the same table.
        auto s = db_.Prepare("SELECT COUNT(*) FROM pragma_table_info('players') WHERE name = 'battles_started'");
        missing = s.Step() && s.Int(0) == 0;
    }
    if (missing) db_.Exec("ALTER TABLE players ADD COLUMN battles_started INTEGER NOT NULL DEFAULT 0");
}

std::optional<PlayerStore::AccountRow> PlayerStore::FindAccount(const std::string& uniqueCode) {
    auto s = db_.Prepare("SELECT uid, token_salt, token_hash FROM accounts WHERE unique_code = ?1");
    s.Bind(uniqueCode);
    if (!s.Step()) return std::nullopt;
    return AccountRow{s.Int(0), s.Text(1), s.Text(2)};
}

int64_t PlayerStore::AddAccount(const std::string& uniqueCode, const std::string& salt, const std::string& tokenHash,
                                int64_t now) {
    // User ids start at 100001 and never repeat.
    auto s = db_.Prepare(
        "INSERT INTO accounts(uid, unique_code, token_salt, token_hash, created) "
        "VALUES((SELECT COALESCE(MAX(uid), 100000) + 1 FROM accounts), ?1, ?2, ?3, ?4)");
    // unique_code is UNIQUE, so adding the same code a second time violates the constraint instead
    // of making a second account.
    s.Bind(uniqueCode, salt, tokenHash, now).Run();
    // uid is an INTEGER PRIMARY KEY, which SQLite treats as the rowid, so the last insert id is
    // the new uid.
    return db_.LastInsertId();
}

// An account without a players row gives an empty result: AddAccount does not create the profile,
// InsertProfile does.
std::optional<PlayerProfile> PlayerStore::LoadProfile(int64_t uid) {
    auto s = db_.Prepare(std::string("SELECT ") + kProfileColumns + " FROM players WHERE uid = ?1");
    s.Bind(uid);
    if (!s.Step()) return std::nullopt;
    PlayerProfile p;
    int c = 0;
    p.uid = uid;
    p.nickName = s.Text(c++);
    p.openId = s.Text(c++);
    p.account = s.Text(c++);
    p.avatar = s.Text(c++);
    // The counter c runs through the columns in the order of kProfileColumns. The 32-bit fields
    // are read in groups, broken up where a 64-bit time stands between them, so the grouping
    // cannot be rearranged freely.
    for (int32_t* field : {&p.gold, &p.diamond, &p.energy}) *field = int32_t(s.Int(c++));
    p.energyTimer = s.Int(c++);
    for (int32_t* field : {&p.lv, &p.exp, &p.level, &p.resurrection, &p.gene, &p.talentGeneral, &p.talentCore,
                           &p.whiteKey, &p.blackKey, &p.firstRecharge, &p.noviceSignIn, &p.novice7Task})
        *field = int32_t(s.Int(c++));
    p.created = s.Int(c++);
    p.patrolTime = s.Int(c++);
    p.logins = int32_t(s.Int(c++));
    p.battlesStarted = int32_t(s.Int(c++));
    return p;
}

// A plain INSERT without a conflict clause: a second profile for the same uid violates the primary
// key rather than replacing the first.
void PlayerStore::InsertProfile(const PlayerProfile& p) {
    auto s = db_.Prepare(std::string("INSERT INTO players(uid, ") + kProfileColumns +
                         ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, "
                         "?19, ?20, ?21, ?22, ?23, ?24, ?25)");
    BindProfile(s, p);
    s.Run();
}

// Writes every column, changed or not, so of two copies loaded separately the one saved last wins.
// If the uid has no row, the UPDATE matches nothing and no profile is created.
void PlayerStore::SaveProfile(const PlayerProfile& p) {
    auto s = db_.Prepare(
        "UPDATE players SET nick = ?2, open_id = ?3, account = ?4, avatar = ?5, gold = ?6, diamond = ?7, "
        "energy = ?8, energy_timer = ?9, lv = ?10, exp = ?11, level = ?12, resurrection = ?13, gene = ?14, "
        "talent_general = ?15, talent_core = ?16, white_key = ?17, black_key = ?18, first_recharge = ?19, "
        "novice_sign_in = ?20, novice7_task = ?21, created = ?22, patrol_time = ?23, logins = ?24, "
        "battles_started = ?25 WHERE uid = ?1");
    BindProfile(s, p);
    s.Run();
}

std::vector<Backpack> PlayerStore::Items(int64_t uid) {
    auto s = db_.Prepare(std::string(kItemSelect) + "WHERE uid = ?1 ORDER BY id");
    s.Bind(uid);
    std::vector<Backpack> out;
    while (s.Step()) out.push_back(ReadItem(s));
    return out;
}

std::optional<Backpack> PlayerStore::Item(int64_t uid, int32_t id) {
    // Item ids are unique across all players, so the uid condition is what keeps one player from
    // reaching another's item by its id. SaveItem and RemoveItem use the same pair.
    auto s = db_.Prepare(std::string(kItemSelect) + "WHERE uid = ?1 AND id = ?2");
    s.Bind(uid, id);
    if (!s.Step()) return std::nullopt;
    return ReadItem(s);
}

Backpack PlayerStore::AddItem(int64_t uid, Backpack item) {
    auto s = db_.Prepare(
        "INSERT INTO items(uid, item_id, type, subtype, quality, lv, amount, status) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    s.Bind(uid, item.itemId, item.type, item.subtype, item.quality, item.lv, item.amount, item.status).Run();
    // The id passed in is ignored. The database assigns one, and callers need the returned copy to
    // save or remove the item later.
    item.id = int32_t(db_.LastInsertId());
    return item;
}

// Updates an existing row only; an id that is gone, or belongs to another player, matches nothing.
void PlayerStore::SaveItem(int64_t uid, const Backpack& item) {
    auto s = db_.Prepare(
        "UPDATE items SET item_id = ?3, type = ?4, subtype = ?5, quality = ?6, lv = ?7, amount = ?8, status = ?9 "
        "WHERE uid = ?1 AND id = ?2");
    s.Bind(uid, item.id, item.itemId, item.type, item.subtype, item.quality, item.lv, item.amount, item.status).Run();
}

void PlayerStore::RemoveItem(int64_t uid, int32_t id) {
    db_.Prepare("DELETE FROM items WHERE uid = ?1 AND id = ?2").Bind(uid, id).Run();
}

// Finds the row that holds a stackable item, or creates it, so the result always has a row behind
// it and even a call meant only to look may write. If several rows match, the one with the lowest
// id is used.
Backpack PlayerStore::Stack(int64_t uid, int32_t type, int32_t subtype) {
    auto s = db_.Prepare(std::string(kItemSelect) + "WHERE uid = ?1 AND type = ?2 AND subtype = ?3 ORDER BY id");
    s.Bind(uid, type, subtype);
    if (s.Step()) return ReadItem(s);
    Backpack stack;
    stack.type = type;
    stack.subtype = subtype;
    // Type 3 with subtype 4 becomes "P004"; any other type gets the id "EXP". The amount is not
    // set here and stays at the record's default, so the caller adds to it and saves the item.
    stack.itemId = type == 3 ? "P00" + std::to_string(subtype) : "EXP";
    stack.lv = 1;
    stack.quality = 1;
    stack.status = 1;
    return AddItem(uid, stack);
}

std::vector<LevelData> PlayerStore::Levels(int64_t uid, int32_t kind) {
    auto s = db_.Prepare(
        "SELECT level, game_result, survival_time, box FROM levels WHERE uid = ?1 AND kind = ?2 ORDER BY level");
    s.Bind(uid, kind);
    std::vector<LevelData> out;
    while (s.Step()) out.push_back(ReadLevel(s));
    return out;
}

// An empty result means nothing has been saved for this level and kind; the patrol rates read the
// box states of the player's current level this way.
std::optional<LevelData> PlayerStore::Level(int64_t uid, int32_t kind, int32_t level) {
    auto s = db_.Prepare(
        "SELECT level, game_result, survival_time, box FROM levels WHERE uid = ?1 AND kind = ?2 AND level = ?3");
    s.Bind(uid, kind, level);
    if (!s.Step()) return std::nullopt;
    return ReadLevel(s);
}

void PlayerStore::SaveLevel(int64_t uid, int32_t kind, const LevelData& l) {
    // On a conflict the new values replace the old ones without comparing them, so a caller that
    // wants to keep the best time or the boxes already reached must merge them before saving.
    auto s = db_.Prepare(
        "INSERT INTO levels(uid, kind, level, game_result, survival_time, box) VALUES(?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT(uid, kind, level) DO UPDATE SET game_result = excluded.game_result, "
        "survival_time = excluded.survival_time, box = excluded.box");
    s.Bind(uid, kind, l.level, l.gameResult, l.survivalTime, l.box).Run();
}

std::vector<Artifact> PlayerStore::Artifacts(int64_t uid) {
    // The id is text, so the order is alphabetical: an id ending in 10 comes before the same one
    // ending in 2.
    auto s = db_.Prepare(
        "SELECT id, level, target_type, target, progress, status FROM artifacts WHERE uid = ?1 ORDER BY id");
    s.Bind(uid);
    std::vector<Artifact> out;
    while (s.Step()) {
        Artifact a;
        a.id = s.Text(0);
        a.level = int32_t(s.Int(1));
        a.targetType = int32_t(s.Int(2));
        a.target = int32_t(s.Int(3));
        a.progress = int32_t(s.Int(4));
        a.status = int32_t(s.Int(5));
        out.push_back(a);
    }
    return out;
}

void PlayerStore::SaveArtifact(int64_t uid, const Artifact& a) {
    auto s = db_.Prepare(
        "INSERT INTO artifacts(uid, id, level, target_type, target, progress, status) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(uid, id) DO UPDATE SET level = excluded.level, "
        "target_type = excluded.target_type, target = excluded.target, progress = excluded.progress, "
        "status = excluded.status");
    s.Bind(uid, a.id, a.level, a.targetType, a.target, a.progress, a.status).Run();
}

std::vector<Mail> PlayerStore::Mails(int64_t uid) {
    auto s = db_.Prepare(
        "SELECT id, activity_id, send_time, expire_time, reward, status FROM mails WHERE uid = ?1 ORDER BY id");
    s.Bind(uid);
    std::vector<Mail> out;
    while (s.Step()) {
        Mail m;
        m.id = int32_t(s.Int(0));
        m.activityId = int32_t(s.Int(1));
        m.sendTime = s.Text(2);
        m.expireTime = int32_t(s.Int(3));
        // Reward text that cannot be parsed leaves the mail's reward at its default, and the mail
        // is still listed.
        if (auto reward = eng::JsonMapper::Read<Reward>(s.Text(4)); reward.ok()) m.reward = reward.record;
        m.status = int32_t(s.Int(5));
        out.push_back(m);
    }
    return out;
}

// A mail's content is fixed by its first save. Saving the same id again changes only the status,
// so a different reward, send time or expiry passed in then is ignored.
void PlayerStore::SaveMail(int64_t uid, const Mail& m) {
    // The reward column is NOT NULL, so a mail without a reward stores an empty JSON object.
    const std::string reward = m.reward ? eng::JsonMapper::Write(*m.reward) : "{}";
    auto s = db_.Prepare(
        "INSERT INTO mails(uid, id, activity_id, send_time, expire_time, reward, status) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(uid, id) DO UPDATE SET status = excluded.status");
    s.Bind(uid, m.id, m.activityId, m.sendTime, m.expireTime, reward, m.status).Run();
}

int64_t PlayerStore::Mark(int64_t uid, const std::string& family, const std::string& key, int64_t fallback) {
    auto s = db_.Prepare("SELECT value FROM marks WHERE uid = ?1 AND family = ?2 AND key = ?3");
    s.Bind(uid, family, key);
    // The fallback stands for a missing row only; a mark stored as 0 comes back as 0.
    return s.Step() ? s.Int(0) : fallback;
}

void PlayerStore::SetMark(int64_t uid, const std::string& family, const std::string& key, int64_t value) {
    // DO UPDATE changes the existing row in place and keeps its rowid, so a mark set again holds
    // its position in Marks. Deleting and inserting it anew, as INSERT OR REPLACE does, would move
    // it to the end.
    auto s = db_.Prepare(
        "INSERT INTO marks(uid, family, key, value) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(uid, family, key) DO UPDATE SET value = excluded.value");
    s.Bind(uid, family, key, value).Run();
}

std::vector<std::pair<std::string, int64_t>> PlayerStore::Marks(int64_t uid, const std::string& family) {
    // Sorting by rowid lists the marks in the order their keys were first set, not by key or by
    // latest change.
    auto s = db_.Prepare("SELECT key, value FROM marks WHERE uid = ?1 AND family = ?2 ORDER BY rowid");
    s.Bind(uid, family);
    std::vector<std::pair<std::string, int64_t>> out;
    while (s.Step()) out.emplace_back(s.Text(0), s.Int(1));
    return out;
}

std::optional<PlayerStore::StoredReply> PlayerStore::LastReply(int64_t uid, const std::string& route) {
    // There is at most one stored reply per player and route. The request text is returned with
    // it, so the caller can tell which request the body answered.
    auto s = db_.Prepare("SELECT request, body, at FROM replies WHERE uid = ?1 AND route = ?2");
    s.Bind(uid, route);
    if (!s.Step()) return std::nullopt;
    return StoredReply{s.Text(0), s.Text(1), s.Int(2)};
}

void PlayerStore::SaveLastReply(int64_t uid, const std::string& route, const StoredReply& reply) {
    // The new request, body and time overwrite the previous ones together, so the three always
    // belong to the same call and the table does not grow with repeated requests to a route.
    auto s = db_.Prepare(
        "INSERT INTO replies(uid, route, request, body, at) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(uid, route) DO UPDATE SET request = excluded.request, body = excluded.body, at = excluded.at");
    s.Bind(uid, route, reply.request, reply.body, reply.at).Run();
}
