/*
 * Turns a unique code and token into the context's current player, then packs that player's stored
 * state into the login reply. Login has to succeed before LoginReply is called, because the reply
 * is read from ctx.Player() and from the store rows under that player's uid. A new account is
 * built in a fixed order: account row, profile, context player, starter kit, where each step needs
 * the uid or the player set by the ones before it. A returning account only has its energy brought
 * up to date and its login counted.
 */
#include "app/localserver/AccountService.h"

#include "app/localserver/LevelBoxes.h"
#include "app/localserver/OfferRoutes.h"
#include "app/localserver/PlayerRules.h"
#include "app/localserver/Refusal.h"
#include "app/localserver/ReplyBuild.h"
#include "app/localserver/ReplyCode.h"
#include "app/localserver/TokenHash.h"
#include "core/player/SaturatingAdd.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kNoviceSignInMs = 691200000;  // 8 days
constexpr const char* kStarterHero = "C018";
constexpr const char* kSecondHero = "C001";
constexpr int32_t kStarterCoins = 5000;

}  // namespace

void AccountService::Login(RouteContext& ctx, const std::string& uniqueCode, const std::string& token,
                           const std::string& openId) {
    PlayerStore& store = ctx.Store();
    if (auto account = store.FindAccount(uniqueCode)) {
        // Checked before the profile is loaded, so a wrong token changes neither the energy nor
        // the login count.
        if (!TokenHash::Matches(account->salt, token, account->tokenHash))
            throw Refusal(ReplyCode::LoginRefused, "Login refused");
        auto profile = store.LoadProfile(account->uid);
        // Stops here instead of falling through to registration, which would add a second account
        // for the same unique code.
        if (!profile) throw Refusal(ReplyCode::Internal, "Account without player state");
        ctx.SetPlayer(*profile);
        PlayerRules::RegenerateEnergy(ctx.Player(), ctx.Now(), OfferRoutes::EnergyRule(ctx));
        ctx.Player().logins = SaturatingAdd(ctx.Player().logins, 1);
        return;
    }
    const std::string salt = TokenHash::NewSalt();
    // The store hands out the uid, so the account row comes before the profile that carries it.
    const int64_t uid = store.AddAccount(uniqueCode, salt, TokenHash::Of(salt, token), ctx.Now());
    PlayerProfile profile = PlayerRules::NewPlayer(uid, ctx.Now());
    profile.openId = openId;
    profile.account = std::to_string(uid);
    profile.logins = 1;
    store.InsertProfile(profile);
    ctx.SetPlayer(profile);
    // Runs after SetPlayer, because the kit reads the uid and the coins of the context's player.
    GiveStarterKit(ctx);
}

// Enough for every path of the hero and equipment screens: a second hero to
// switch to, a worn necklace and one in the bag to replace it with, blueprints
// and bottles for a few levels each, coins for a one-click that stops short.
void AccountService::GiveStarterKit(RouteContext& ctx) {
    PlayerStore& store = ctx.Store();
    RewardGrant& grant = ctx.Grant();
    // The grant returns the item, and the status is changed on this local copy, so the item is
    // saved again to make the hero count as in use.
    Backpack hero = grant.Hero(kStarterHero, 10);
    hero.status = 2;  // in use
    store.SaveItem(ctx.Uid(), hero);
    grant.Hero(kSecondHero, 20);
    Backpack necklace = grant.Gear("E201", 2, 10);
    necklace.status = 2;
    store.SaveItem(ctx.Uid(), necklace);
    grant.Gear("E202", 2, 20);
    grant.Gear("E401", 4, 10);
    grant.Blueprints(2, 10);
    grant.ExpBottles(20);
    // Grants only the difference to the target: a profile that starts with 200 coins is granted
    // 4800.
    grant.Gold(kStarterCoins - ctx.Player().gold);
}

// The end is exclusive: for a player created at 1000, the sign-in still runs at 691200999 and is
// over at 691201000.
bool AccountService::NoviceSignInRuns(const PlayerProfile& p, int64_t now) { return now < p.created + kNoviceSignInMs; }

LoginBody AccountService::LoginReply(RouteContext& ctx) {
    PlayerProfile& p = ctx.Player();
    PlayerStore& store = ctx.Store();
    LoginBody body;

    body.wallet = std::make_shared<Wallet>();
    body.wallet->curGold = p.gold;
    body.wallet->curDiamond = p.diamond;
    body.wallet->curEnergy = p.energy;
    body.wallet->energyTimer = p.energyTimer;

    auto game = std::make_shared<LoginGameData>();
    game->lv = p.lv;
    game->exp = p.exp;
    game->level = p.level;
    // Kind 1 is the main levels; gold-challenge and elite records are stored under their own kinds
    // and stay out of this reply.
    std::vector<LevelData> levels = store.Levels(p.uid, 1);
    for (LevelData& l : levels) l.box = LevelBoxes::Normalised(l.box);  // records stored as "a,b,c" too
    game->levelData = ReplyBuild::Shared(levels);
    game->patrol = 1;
    game->backpack = ReplyBuild::Shared(store.Items(p.uid));
    game->talent = std::make_shared<Talent>();
    game->talent->general = p.talentGeneral;
    game->talent->core = p.talentCore;
    game->talent->gene = p.gene;
    game->resurrection = p.resurrection;
    game->systemUnlock = std::make_shared<std::vector<int32_t>>();
    // For "system" marks the reply carries the stored values, while for the "guide" marks below it
    // carries the keys.
    for (const auto& [key, value] : store.Marks(p.uid, "system")) game->systemUnlock->push_back(int32_t(value));
    body.gameData = game;

    auto user = std::make_shared<User>();
    user->id = p.uid;
    user->nickName = p.nickName;
    user->openId = p.openId;
    user->account = p.account;
    user->noviceGuide = std::make_shared<std::vector<std::string>>();
    for (const auto& [key, value] : store.Marks(p.uid, "guide")) user->noviceGuide->push_back(key);
    user->noviceSignIn = NoviceSignInRuns(p, ctx.Now()) ? 1 : 0;
    user->novice7Task = p.novice7Task;
    user->firstRecharge = p.firstRecharge;
    body.user = user;
    return body;
}
