#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/module.h"

namespace tavorin {

/// Protected storage for the passwords of the accounts used on this device.
class Credentials : public Module<Credentials> {
public:
    virtual ~Credentials() = default;

    virtual std::optional<std::string> find(const std::string& account) = 0;
    virtual void store(const std::string& account, const std::string& password) = 0;
    virtual void erase(const std::string& account) = 0;
};

inline Credentials& credentials() {
    return Credentials::instance();
}

/// Keeps passwords only for as long as it lives.
class MemoryCredentials : public Credentials {
public:
    std::optional<std::string> find(const std::string& account) override;
    void store(const std::string& account, const std::string& password) override;
    void erase(const std::string& account) override;

private:
    std::map<std::string, std::string> passwords_;
};

/// The desktop's keyring, or memory where none runs. Clients with different `profile`s do not share passwords.
std::unique_ptr<Credentials> makeKeyringCredentials(std::string profile);

}  // namespace tavorin
