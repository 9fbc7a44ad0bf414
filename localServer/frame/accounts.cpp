#include "frame/accounts.h"

#include <algorithm>
#include <cctype>

#include "engine/crypto/crypto.h"
#include "frame/feature.h"

namespace tavorin::server {
namespace {

constexpr std::size_t shortestWord = 6;
constexpr std::size_t longestWord = 15;
constexpr std::size_t tokenBytes = 16;

bool isWellFormed(std::string_view word) {
    return word.size() >= shortestWord && word.size() <= longestWord &&
           std::ranges::all_of(word, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

std::string hashOf(std::string_view password, std::string_view salt) {
    return crypto::toHex(crypto::scrypt(password, salt));
}

Json admit(const std::string& name, const Json& account) {
    return Json::object({{"info", Json::array({account["guid"], name})},
                         {"special", Json::array({account.integer("isTestAccount"), account.integer("isOperation")})}});
}

Json registerAccount(Json& accounts, const Json& request) {
    const std::string name = request.text("userName");
    const std::string password = request.text("firstPwd");
    require(isWellFormed(name), "賬號須為6-15位字母或數字");
    require(isWellFormed(password), "密碼須為6-15位字母或數字");
    require(password == request.text("secondPwd"), "兩次輸入的密碼不一致");
    require(!accounts.has(name), "該賬號已存在");

    // The account id alone logs a role in, so it must not be guessable.
    const std::string guid = crypto::toHex(crypto::randomBytes(tokenBytes));
    const std::string salt = crypto::toHex(crypto::randomBytes(tokenBytes));
    accounts.set(name, Json::object({{"guid", guid}, {"salt", salt}, {"hash", hashOf(password, salt)}}));
    return admit(name, accounts[name]);
}

Json logIn(const Json& accounts, const std::string& name, std::string_view password) {
    const Json& account = accounts[name];
    require(crypto::isSameSecret(hashOf(password, account.text("salt")), account.text("hash")), "賬號或密碼錯誤");
    return admit(name, account);
}

}  // namespace

Json answerAccountRequest(Json& accounts, const Json& request) {
    const std::string cmd = request.text("cmd");
    if (cmd == "Register") return registerAccount(accounts, request);
    if (cmd == "Login") return logIn(accounts, request.text("userName"), request.text("passWord"));
    // There is no distribution channel to ask, so its token is taken to be the account's password.
    if (cmd == "LoginVerify") return logIn(accounts, request.text("uid"), request.text("token"));
    throw Refusal("未知的請求");
}

bool hasAccount(const Json& accounts, std::string_view guid) {
    return std::ranges::any_of(
        accounts.members(), [&](const auto& entry) { return crypto::isSameSecret(entry.second.text("guid"), guid); });
}

}  // namespace tavorin::server
