#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tavorin::server {

/// A password's hash, which is slow to work out by design, so that it can be worked out apart from the request.
struct PasswordHash {
    std::string password;
    std::string salt;
    std::string hash;  ///< Empty until `work`.

    void work();
};

/// A salt that no other password has.
std::string newSalt();

/// The password's hash with that salt: the one worked out ahead when it is of them, else one worked out now.
std::string passwordHash(std::string_view password, std::string_view salt, const PasswordHash* prepared = nullptr);

/// What the account service will hash for `request`, with a new salt for a registration and with the account's for a
/// login; nothing for a request without a password.
std::optional<PasswordHash> passwordToHash(const Json& accounts, const Json& request);

/// The account service. `accounts` maps account names to their records. Throws `Refusal`. A hash worked out ahead is
/// used when it is of the request's password and salt.
Json answerAccountRequest(Json& accounts, const Json& request, const PasswordHash* prepared = nullptr);

bool hasAccount(const Json& accounts, std::string_view guid);

}  // namespace tavorin::server
