#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/module.h"
#include "tools/codec.h"

namespace tavorin {

/// Configuration records by id. A record is [id, version, rows].
using ConfigStore = Json::Members;

/// An own account that was used on this device. Its password never reaches a file.
struct StoredAccount {
    std::string name;
    std::string password;  ///< Empty when the credential store does not have it.
};

/// What the client remembers between runs. Change it in place, and save after a change that must survive.
class StorageData : public Module<StorageData> {
public:
    struct AreaConfig {
        ConfigStore server;  ///< The area's own records.
        ConfigStore client;
    };

    /// Preferences of the account that logged in last.
    struct UserData {
        std::optional<int> areaType;
        std::string nickName;
        std::string guid;
        int fightViewUpDown = 0;
        int raidViewUpDown = 0;
        int allianceID = 0;
        int allianceLV = 0;
    };

    /// Reads the store. One that is missing or damaged gives the defaults.
    explicit StorageData(const Codec& codec);

    int buildVersion = 23;
    std::string installTime;
    bool soundOpen = true;

    ConfigStore commonConfig;
    UserData userData;
    std::optional<StoredAccount> currentAccount;
    std::vector<StoredAccount> accountHistory;  ///< Newest first.

    /// Made when it is missing.
    AreaConfig& getAreaConfig(int area) { return areaConfigs_[area]; }

    /// Makes it the current account and the newest of the history, and keeps its password in the credential store.
    void rememberAccount(StoredAccount account);

    /// Also runs on suspend and on exit. The file is replaced whole or not at all, on a thread of its own: this returns
    /// at once, unless the save before is still under way.
    void saveStroage();
    /// Waits until what was saved is in the file.
    void finishSaving();

    std::optional<int> getLastArea() const;
    void saveLastArea(int area);

private:
    /// True when passwords were moved out of the store.
    bool read(const Json& store);
    Json write() const;

    Codec codec_;
    std::future<bool> saving_;
    std::map<int, AreaConfig> areaConfigs_;
    Json unknownEntries_;  // What another version of the client stored is written back.
};

inline StorageData& storageData() {
    return StorageData::instance();
}

}  // namespace tavorin
