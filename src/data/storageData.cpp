#include "data/storageData.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/folders.h"
#include "engine/loop/systemEvents.h"
#include "engine/system/credentials.h"

namespace tavorin {
namespace {

constexpr std::string_view storeFile = "data.json";
constexpr std::string_view lastAreaFile = "dataArea.jpg";  // JSON, despite its name.
constexpr std::size_t largestLastAreaFile = 4096;          // It holds one number.
constexpr std::size_t longestHistory = 20;

bool replaceDocument(std::string_view name, std::string_view content) {
    return files::replace(folders().documents / name, content, files::Access::ownerOnly);
}

void cannotSave(std::string_view name) {
    logs::warning(fmt::format("cannot save {}", name));
}

void writeDocument(std::string_view name, std::string_view content) {
    if (!replaceDocument(name, content)) cannotSave(name);
}

std::string localTimeNow() {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(deviceClock().unixTime().count()));
}

StorageData::UserData parseUserData(const Json& section) {
    return {.areaType = section.optionalInteger("areaType"),
            .nickName = section.text("nickName"),
            .guid = section.text("guid"),
            .fightViewUpDown = section.integer("fightViewUpDown"),
            .raidViewUpDown = section.integer("raidViewUpDown"),
            .allianceID = section.integer("allianceID"),
            .allianceLV = section.integer("allianceLV")};
}

Json toJson(const StorageData::UserData& user) {
    return Json::object({{"areaType", user.areaType ? Json(*user.areaType) : Json()},
                         {"nickName", user.nickName},
                         {"guid", user.guid},
                         {"fightViewUpDown", user.fightViewUpDown},
                         {"raidViewUpDown", user.raidViewUpDown},
                         {"allianceID", user.allianceID},
                         {"allianceLV", user.allianceLV}});
}

/// An entry is [name, password] or the name alone. A password that it still carries moves to the credential store,
/// and `hasMoved` is set.
std::optional<StoredAccount> readAccount(const Json& entry, bool& hasMoved) {
    const std::string name = entry.isText() ? entry.asText() : entry.text(1);
    if (name.empty()) return std::nullopt;
    if (const std::string password = entry.text(2); !password.empty()) {
        credentials().store(name, password);
        hasMoved = true;
    }
    return StoredAccount{.name = name, .password = credentials().find(name).value_or("")};
}

Json withoutPassword(const StoredAccount& account) {
    return Json::array({account.name, ""});
}

/// A store that does not decode is set aside rather than overwritten, for whoever can mend it; one set aside earlier
/// stays.
void setAsideDamaged(const Path& file) {
    const Path kept = files::unusedName(Path(file).concat(".damaged"));
    const bool isKept = files::move(file, kept);
    logs::error(isKept ? fmt::format("the local store was damaged; it is kept as {}, and a new one begins",
                                     kept.filename().string())
                       : "the local store was damaged and cannot be set aside; a new one begins");
}

}  // namespace

StorageData::StorageData(const Codec& codec) : codec_(codec.withoutCompression()) {
    const Path file = folders().documents / storeFile;
    const std::optional<std::string> text = files::read(file);
    std::optional<Json> store = codec_.decode(text.value_or(""));
    if (text && !text->empty() && !(store && store->isObject())) setAsideDamaged(file);
    if (!store || !store->isObject()) store = Json::object();
    if (!text || !files::exists(file)) writeDocument(storeFile, "");
    // A password moved out of the file must not stay in it until the next save.
    if (read(*store)) {
        saveStroage();
        finishSaving();
    }

    // The process may end soon after either.
    const auto saveNow = [this] {
        saveStroage();
        finishSaving();
    };
    systemEvents().suspend.connect({*this, saveNow});
    systemEvents().exit.connect({*this, saveNow});
}

bool StorageData::read(const Json& store) {
    const Json& application = store["Application"];
    buildVersion = application.integer("buildVersion", buildVersion);
    installTime = application.text("installTime", localTimeNow());
    soundOpen = application.flag("soundOpen", true);

    commonConfig = store["CommonConfig"].members();
    for (const auto& [area, entry] : store["AreaConfig"].members()) {
        areaConfigs_[Json(area).asInteger()] = {.server = entry["server"].members(),
                                                .client = entry["client"].members()};
    }
    userData = parseUserData(store["UserData"]);

    bool hasMovedPasswords = false;
    for (const Json& entry : store["Account"].list("history")) {
        if (auto account = readAccount(entry, hasMovedPasswords)) accountHistory.push_back(std::move(*account));
    }
    currentAccount = readAccount(store["Account"]["current"], hasMovedPasswords);

    for (const auto& [name, section] : store.members()) {
        if (name != "CommonConfig" && name != "AreaConfig") unknownEntries_.set(name, section);
    }
    return hasMovedPasswords;
}

Json StorageData::write() const {
    Json history = Json::array();
    for (const StoredAccount& account : accountHistory) history.push(withoutPassword(account));
    const Json current = currentAccount ? withoutPassword(*currentAccount) : Json::array();

    Json store = unknownEntries_;
    store.edit("Application")
        .merge(Json::object({{"buildVersion", buildVersion}, {"installTime", installTime}, {"soundOpen", soundOpen}}));
    store.edit("Account").merge(Json::object({{"current", current}, {"history", history}}));
    if (store["UserData"].text("guid") != userData.guid) store.erase("UserData");
    store.edit("UserData").merge(toJson(userData));
    store.set("CommonConfig", commonConfig);
    Json::Members& areas = store.edit("AreaConfig").editMembers();
    for (const auto& [area, config] : areaConfigs_) {
        areas[std::to_string(area)] = Json::object({{"server", config.server}, {"client", config.client}});
    }
    return store;
}

void StorageData::rememberAccount(StoredAccount account) {
    credentials().store(account.name, account.password);
    std::erase_if(accountHistory, [&](const StoredAccount& earlier) { return earlier.name == account.name; });
    accountHistory.insert(accountHistory.begin(), account);
    for (; accountHistory.size() > longestHistory; accountHistory.pop_back()) {
        credentials().erase(accountHistory.back().name);
    }
    currentAccount = std::move(account);
}

void StorageData::saveStroage() {
    // One save at a time, so that an older one never replaces a newer.
    finishSaving();
    // Encoding and enciphering the store took 2–5 ms, and the disk up to a hundred times that, where it was saved as a
    // screen opened.
    saving_ = std::async(std::launch::async,
                         [this, store = write()] { return replaceDocument(storeFile, codec_.encode(store)); });
}

void StorageData::finishSaving() {
    if (saving_.valid() && !saving_.get()) cannotSave(storeFile);
}

std::optional<int> StorageData::getLastArea() const {
    const std::optional<std::string> text = files::read(folders().documents / lastAreaFile, largestLastAreaFile);
    return text ? Json::parse(*text).value_or(Json()).optionalInteger("areaType") : userData.areaType;
}

void StorageData::saveLastArea(int area) {
    writeDocument(lastAreaFile, Json::object({{"areaType", area}}).dump());
}

}  // namespace tavorin
