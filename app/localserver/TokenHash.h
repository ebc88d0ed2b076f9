// The login token is never stored: the account keeps a random salt and the
// SHA-256 of salt and token, both as hex, and a login compares in constant time.
#pragma once

#include <string>

class TokenHash {
public:
    static std::string NewSalt();
    static std::string Of(const std::string& salt, const std::string& token);
    static bool Matches(const std::string& salt, const std::string& token, const std::string& storedHash);
};
