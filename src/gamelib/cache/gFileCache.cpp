/*
 * Reads from the rule tables which archive version each activity and welfare page should have, and
 * hands these to the two archive stores, which compare them with the files on the device. The two
 * row types differ only in table and field names, so one template serves both.
 */
#include "gamelib/cache/gFileCache.h"

#include "data/serverData.h"

namespace tavorin {
namespace {

struct ActivityArt {
    static constexpr std::string_view table = "allpowerful";
    static ActivityArt parse(const Json& record) { return {record.integer("activeID"), record.amount("activityVer")}; }

    int id;
    Amount version;
};

struct WelfareArt {
    static constexpr std::string_view table = "welfareConfig";
    static WelfareArt parse(const Json& record) { return {record.integer("welfareID"), record.amount("welfareVer")}; }

    int id;
    Amount version;
};

template <class Art>
std::map<int, Amount> configuredVersions() {
    std::map<int, Amount> versions;
    // Should an id occur twice, the later row wins.
    for (const Art& art : serverData().table<Art>()) versions[art.id] = art.version;
    return versions;
}

}  // namespace

void FileCache::initActiveZipPathCache() {
    activities_.scanArchives(configuredVersions<ActivityArt>());
}

void FileCache::initWelfareZipPathCache() {
    welfarePages_.scanArchives(configuredVersions<WelfareArt>());
}

}  // namespace tavorin
