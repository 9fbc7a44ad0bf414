/*
 * Registers accounts and logs them in, keeping for each name a random id, a salt and the scrypt
 * hash of the password. Since hashing is slow, it comes in two steps: `passwordToHash` tells what
 * a request will need, the caller may run `work` on it, and `answerAccountRequest` then receives
 * the result. A `Hasher` carries it down to registration and login, where `passwordHash` uses it
 * if it fits and hashes on the spot if not. Leaving out the first step costs time but does not
 * change the outcome.
 */
#include "frame/accounts.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/crypto.h"
#include "frame/feature.h"

namespace tavorin::server {
namespace {

constexpr std::size_t shortestWord = 6;
constexpr std::size_t longestWord = 15;
// Written in hex, two characters a byte, so ids and salts are 32 characters long.
constexpr std::size_t tokenBytes = 16;

bool isWellFormed(std::string_view word) {
    // The parameter is `unsigned char` because `std::isalnum` is undefined for negative values,
    // which a plain `char` can have outside ASCII.
    return word.size() >= shortestWord && word.size() <= longestWord &&
           std::ranges::all_of(word, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

std::string newSecret() {
    return crypto::toHex(crypto::randomBytes(tokenBytes));
}

struct Hasher {
    const PasswordHash* prepared;

    std::string operator()(std::string_view password, std::string_view salt) const {
        return passwordHash(password, salt, prepared);
    }
};

Json admit(const std::string& name, const Json& account) {
    return Json::object({{"info", Json::array({account["guid"], name})},
                         {"special", Json::array({account.integer("isTestAccount"), account.integer("isOperation")})}});
}

Json registerAccount(Json& accounts, const Json& request, const Hasher& hash) {
    const std::string name = request.text("userName");
    const std::string password = request.text("firstPwd");
    require(isWellFormed(name), "賬號須為6-15位字母或數字");
    require(isWellFormed(password), "密碼須為6-15位字母或數字");
    require(password == request.text("secondPwd"), "兩次輸入的密碼不一致");
    require(!accounts.has(name), "該賬號已存在");

    // The account id alone logs a role in, so it must not be guessable.
    const std::string guid = newSecret();
    // The hash worked out ahead is bound to the salt it was made with. A fresh salt here would
    // make `passwordHash` reject it and hash a second time.
    const std::string salt = hash.prepared ? hash.prepared->salt : newSalt();
    accounts.set(name, Json::object({{"guid", guid}, {"salt", salt}, {"hash", hash(password, salt)}}));
    return admit(name, accounts[name]);
}

Json logIn(const Json& accounts, const std::string& name, std::string_view password, const Hasher& hash) {
    const Json& account = accounts[name];
    // A wrong name and a wrong password share one refusal, which does not tell the caller which of
    // them it was.
    require(crypto::isSameSecret(hash(password, account.text("salt")), account.text("hash")), "賬號或密碼錯誤");
    return admit(name, account);
}

}  // namespace

void PasswordHash::work() {
    hash = crypto::toHex(crypto::scrypt(password, salt));
}

std::string newSalt() {
    return newSecret();
}

std::string passwordHash(std::string_view password, std::string_view salt, const PasswordHash* prepared) {
    // Password and salt must both match, and `work` must have run. If the account's salt has
    // changed since the hash was prepared, the stale hash is passed over.
    if (prepared && !prepared->hash.empty() && prepared->password == password && prepared->salt == salt)
        return prepared->hash;
    PasswordHash now{.password = std::string(password), .salt = std::string(salt)};
    now.work();
    return now.hash;
}

std::optional<PasswordHash> passwordToHash(const Json& accounts, const Json& request) {
    const std::string cmd = request.text("cmd");
    if (cmd == "Register") return PasswordHash{.password = request.text("firstPwd"), .salt = newSalt()};
    // The field names must agree with those in `answerAccountRequest`. If they drift apart, logins
    // still work, but the prepared hash no longer fits and the slow work is done during the
    // request.
    const std::string name = request.text(cmd == "Login" ? "userName" : "uid");
    const std::string password = request.text(cmd == "Login" ? "passWord" : "token");
    if (cmd == "Login" || cmd == "LoginVerify")
        return PasswordHash{.password = password, .salt = accounts[name].text("salt")};
    return std::nullopt;
}

Json answerAccountRequest(Json& accounts, const Json& request, const PasswordHash* prepared) {
    const std::string cmd = request.text("cmd");
    const Hasher hash{prepared};
    if (cmd == "Register") return registerAccount(accounts, request, hash);
    if (cmd == "Login") return logIn(accounts, request.text("userName"), request.text("passWord"), hash);
    // There is no distribution channel to ask, so its token is taken to be the account's password.
    if (cmd == "LoginVerify") return logIn(accounts, request.text("uid"), request.text("token"), hash);
    throw Refusal("未知的請求");
}

bool hasAccount(const Json& accounts, std::string_view guid) {
    // Accounts are keyed by name, so finding an id means going through the records until one
    // matches.
    return std::ranges::any_of(
        accounts.members(), [&](const auto& entry) { return crypto::isSameSecret(entry.second.text("guid"), guid); });
}

}  // namespace tavorin::server
