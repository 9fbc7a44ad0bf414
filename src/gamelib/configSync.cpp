/*
 * Brings the stored configuration records into line with the server's before they are loaded.
 * Sync::enter() compares a digest of the stored versions with the server's; if they differ, it
 * lists the versions, fetches what is outdated and enters again with the digest from that reply.
 * The stores are changed in place along the way, but loading waits until the digests agree.
 */
#include "gamelib/configSync.h"

#include <set>

#include "data/fixationConfig.h"
#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/storageData.h"
#include "engine/crypto/crypto.h"
#include "gamelib/gNet.h"

namespace tavorin::configSync {
namespace {

// Five rounds of requests may run; if the digest still differs on the sixth entry, the sync gives
// up with a fatal error.
constexpr int mostPasses = 5;

// The positions in a configuration record, and in a listed pair.
constexpr int idField = 1;
constexpr int versionField = 2;

ConfigStore& areaStore() {
    return storageData().getAreaConfig(runtimeData().areaType).server;
}

ConfigStore& commonStore() {
    return storageData().commonConfig;
}

/// A record with the empty version is built in, and is never replaced.
bool needsFetching(const ConfigStore& store, const Json& listed) {
    if (!listed[versionField].isText()) return false;
    const auto stored = store.find(listed.text(idField));
    if (stored == store.end()) return true;
    const Json& version = stored->second[versionField];
    return version != Json("") && version.asText() != listed.text(versionField);
}

/// One sync. Its requests keep it alive.
class Sync final : public Object {
public:
    Sync(Action done, Action onFailure) : done_(std::move(done)), onFailure_(std::move(onFailure)) {}

    void enter(const std::string& serverDigest) {
        // Adds only the built-in records that are absent and overwrites none. It is repeated on
        // each entry because compare() may have erased those the server does not list.
        for (const auto& [id, record] : fixationConfig::data().members()) commonStore().try_emplace(id, record);
        if (serverDigest == getCurtTotalVersion()) {
            serverData().loadAllConfig(areaStore(), commonStore());
            done_();
        } else if (++passes_ <= mostPasses) {
            checkConfigsVersion();
        } else {
            gNet().showFatalError("數據異常!");
            onFailure_();
        }
    }

private:
    void checkConfigsVersion() {
        // Leftovers from the pass before would be fetched again.
        fetchList_.clear();
        destinations_.clear();
        send("020100_N", {}, {*this, [this](const Json& reply) {
                                  compare(reply.list("info_Area"), areaStore());
                                  compare(reply.list("info_Common"), commonStore());
                                  updateConfigs();
                              }});
    }

    void compare(const Json::Array& listedPairs, ConfigStore& store) {
        std::set<std::string> listedIds;
        for (const Json& listed : listedPairs) {
            const std::string id = listed.text(idField);
            listedIds.insert(id);
            if (!needsFetching(store, listed)) continue;
            fetchList_.push_back(id);
            // Remembers the store that asked for the record, as keepRecords() files by this and
            // not by the list a record arrives in. For an id listed in both, the common store
            // wins, being compared second.
            destinations_[id] = &store;
        }
        // Records the server no longer lists would still count in the digest and keep it from
        // matching.
        std::erase_if(store, [&](const auto& entry) { return !listedIds.contains(entry.first); });
    }

    // Sent even when nothing needs fetching, because the reply also brings the digest for the next
    // entry.
    void updateConfigs() {
        send("020101_N", {{"action", fetchList_}}, {*this, [this](const Json& reply) {
                                                        keepRecords(reply.list("info_Common"));
                                                        keepRecords(reply.list("info_Area"));
                                                        enter(reply.text("ver_a"));
                                                    }});
    }

    void keepRecords(const Json::Array& records) {
        for (const Json& record : records) {
            const auto destination = destinations_.find(record.text(idField));
            // A record that was not asked for is ignored.
            if (destination != destinations_.end()) destination->second->insert_or_assign(destination->first, record);
        }
    }

    // The pending request is what holds the sync between steps, so every request has to go through
    // here.
    void send(std::string cmd, Json::Members data, ReplyCallback ackFunc) {
        gNet().call({.cmd = std::move(cmd),
                     .data = std::move(data),
                     .ackFunc = std::move(ackFunc),
                     .onFailure = onFailure_,
                     .keepAlive = this});
    }

    Action done_;
    Action onFailure_;
    int passes_ = 0;
    std::vector<std::string> fetchList_;
    std::map<std::string, ConfigStore*> destinations_;
};

}  // namespace

// If the digest already matches, done runs before this call returns.
void checkConfigTotalVer(const std::string& ver_a, Action done, Action onFailure) {
    make<Sync>(std::move(done), std::move(onFailure))->enter(ver_a);
}

// The map sorts by id, so the result does not depend on which store holds a record. Versions "3"
// for id "a" and "12" for id "b" are hashed as "312". Ids that are built in are left out, and for
// an id in both stores the common version counts.
std::string getCurtTotalVersion() {
    std::map<std::string_view, std::string> versionsById;
    for (const ConfigStore* store : {&areaStore(), &commonStore()}) {
        for (const auto& [id, record] : *store) {
            if (!fixationConfig::data().has(id)) versionsById[id] = record.text(versionField);
        }
    }
    std::string versions;
    for (const auto& [id, version] : versionsById) versions += version;
    return crypto::md5Hex(versions);
}

}  // namespace tavorin::configSync
