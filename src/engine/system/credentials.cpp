#include "engine/system/credentials.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <future>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/unique.h"
#include "engine/io/files.h"

namespace tavorin {

std::optional<std::string> MemoryCredentials::find(const std::string& account) {
    const auto found = passwords_.find(account);
    return found == passwords_.end() ? std::nullopt : std::optional(found->second);
}

void MemoryCredentials::store(const std::string& account, const std::string& password) {
    passwords_[account] = password;
}

void MemoryCredentials::erase(const std::string& account) {
    passwords_.erase(account);
}

namespace {

/// A keyring that takes longer, being locked or stuck, is left alone for the rest of the run.
constexpr Milliseconds keyringPatience = 3s;

constexpr SecretSchema schema{
    .name = "tavorin.Account",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

bool hasSessionBus() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") || (runtimeFolder && files::exists(Path(runtimeFolder) / "bus"));
}

/// Memory stands in front of the keyring, so passwords last for the run whatever becomes of it.
class KeyringCredentials final : public MemoryCredentials {
public:
    explicit KeyringCredentials(std::string profile) : profile_(std::move(profile)) {}

    std::optional<std::string> find(const std::string& account) override {
        if (auto known = MemoryCredentials::find(account)) return known;
        ask([&](GCancellable* cancel, GError** error) {
            const Unique<gchar, secret_password_free> password(secret_password_lookup_sync(
                &schema, cancel, error, "profile", profile_.c_str(), "account", account.c_str(), nullptr));
            if (password) MemoryCredentials::store(account, password.get());
        });
        return MemoryCredentials::find(account);
    }

    void store(const std::string& account, const std::string& password) override {
        MemoryCredentials::store(account, password);
        ask([&](GCancellable* cancel, GError** error) {
            secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Tavorin: " + account).c_str(),
                                       password.c_str(), cancel, error, "profile", profile_.c_str(), "account",
                                       account.c_str(), nullptr);
        });
    }

    void erase(const std::string& account) override {
        MemoryCredentials::erase(account);
        ask([&](GCancellable* cancel, GError** error) {
            secret_password_clear_sync(&schema, cancel, error, "profile", profile_.c_str(), "account", account.c_str(),
                                       nullptr);
        });
    }

private:
    void ask(const std::function<void(GCancellable*, GError**)>& question) {
        if (!isKeyringUsable_) return;
        const Unique<GCancellable, g_object_unref> cancel(g_cancellable_new());
        GError* error = nullptr;
        auto answer = std::async(std::launch::async, question, cancel.get(), &error);
        if (answer.wait_for(keyringPatience) == std::future_status::timeout) g_cancellable_cancel(cancel.get());
        answer.get();
        if (!error) return;
        logs::debug(fmt::format("no keyring, so passwords last for this run only: {}", error->message));
        g_error_free(error);
        isKeyringUsable_ = false;
    }

    std::string profile_;
    bool isKeyringUsable_ = hasSessionBus();
};

}  // namespace

std::unique_ptr<Credentials> makeKeyringCredentials(std::string profile) {
    return std::make_unique<KeyringCredentials>(std::move(profile));
}

}  // namespace tavorin
