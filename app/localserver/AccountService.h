// Accounts of the local server: a login creates the account of an unknown
// unique code (with the starter hero and gear) or loads the known one, and
// builds the login reply from the stored state. The token is kept only as a
// salted hash; a known code with another token is refused.
#pragma once

#include "app/localserver/RouteContext.h"
#include "core/records/LoginRecords.h"

#include <string>

class AccountService {
public:
    // Logs in by unique code and token, registering a new account on first
    // sight; the context's player is the account afterwards.
    static void Login(RouteContext& ctx, const std::string& uniqueCode, const std::string& token,
                      const std::string& openId);
    // The login reply body of the context's player.
    static LoginBody LoginReply(RouteContext& ctx);
    // Whether this player's novice sign-in still runs (8 days from registration).
    static bool NoviceSignInRuns(const PlayerProfile& p, int64_t now);

private:
    static void GiveStarterKit(RouteContext& ctx);
};
