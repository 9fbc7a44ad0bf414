/*
 * Runs the download queue and the file cache against a fake HTTP server, then judges them by three
 * things: the phases the listeners hear, the files left on disk and the number of requests made. A
 * test sets the fake answer with serve(), starts one or more loads, and calls settle() to let them
 * finish and collect the phases in order. restart() stands in for a new run of the game: it
 * rebuilds the cache over the same files, so what the cache still knows must come from disk.
 */
#include "gamelib/cache/gFileCache.h"

#include <gmock/gmock.h>

#include "data/serverData.h"
#include "data/tableSchema.h"
#include "engine/display/image.h"
#include "engine/io/zip.h"
#include "support/engineTest.h"

namespace tavorin {
namespace {

using enum DownloadPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* url = "http://files.test/art";

class FileCaches : public EngineTest, public Owner {
protected:
    void serve(std::string body, int status = 200) {
        // Body and status are captured by value, so the answer outlives this call and serves each
        // request until serve() is called again.
        fakeHttp.answer = [=](const HttpRequest&) { return HttpResponse{.status = status, .body = body}; };
    }

    DownloadListener listener() {
        return {*this, [this](const DownloadEvent& event) { phases_.push_back(event.phase); }};
    }

    std::vector<DownloadPhase> settle() {
        wait(100ms);
        // The exchange empties the list, so the next settle() reports only the phases heard after
        // this one.
        return std::exchange(phases_, {});
    }

    std::vector<std::string> list(const char* folder) const { return files::list(documents.path() / folder); }

    /// Starts the cache afresh and logs in, with activity 3 at version 2 and welfare page 3 at version 1.
    void restart() {
        cache_.reset();
        cache_.emplace();
        Json store;
        const auto addTable = [&](const char* name, const Json& record) {
            const TableEntry* table = findTableByName(name);
            // Records are given by field name and turned into rows by the schema here, so the
            // tests do not depend on a table's column order.
            store.set(table->id, Json::array({table->id, 1, positionalRows(table->schema, Json::array({record}))}));
        };
        addTable("allpowerful", Json::object({{"activeID", 3}, {"activityVer", 2}}));
        addTable("welfareConfig", Json::object({{"welfareID", 3}, {"welfareVer", 1}}));
        serverData().loadAllConfig({}, store);
        // Both calls need the configuration loaded above, since an archive's version is judged
        // against the configured one.
        gFileCache().initActiveZipPathCache();
        gFileCache().initWelfareZipPathCache();
    }

    static std::vector<std::string> shown(const Ref<Group>& icon) {
        std::vector<std::string> names;
        for (const Ref<Node>& child : icon->children()) names.push_back(Path(child.as<Image>()->path()).filename());
        return names;
    }

    const std::string picture_ = files::read(folders().resources / "assets/image/box/box7.png").value();
    ServerData serverData_;
    DownloadQueue downloads_;
    // Optional so that restart() can destroy and rebuild the cache while the queue and the files
    // stay as they are.
    std::optional<FileCache> cache_{std::in_place};
    std::vector<DownloadPhase> phases_;
};

TEST_F(FileCaches, DownloadsRunOneAtATimeAndAFailureHoldsNoneUp) {
    serve("x");
    downloadMod().addDownloadTask("ftp://files.test/a", "a", listener());
    downloadMod().addDownloadTask(url, "b/c", listener());
    // This names the URL of the task before it. Its listener hears ended too, but no file called
    // ignored appears and no progress is reported.
    downloadMod().addDownloadTask(url, "ignored", listener(), ProgressEvents::wanted);
    EXPECT_THAT(fakeHttp.requests, IsEmpty());
    EXPECT_THAT(settle(), ElementsAre(failed, ended, ended));
    EXPECT_THAT(list(""), ElementsAre("assets", "b"));
}

TEST_F(FileCaches, AnArchiveIsFetchedOnceAndKnownAgainAfterARestart) {
    serve(zip::pack({{"bg.png", picture_}, {"data.json", "{}"}}));
    EXPECT_TRUE(gFileCache().loadActiveZip(url, 3, 2, listener()));
    // The archive is still on its way, so this call joins it: each phase is heard once per
    // listener, for a single request.
    EXPECT_TRUE(gFileCache().loadActiveZip(url, 3, 2, listener()));
    EXPECT_THAT(settle(), ElementsAre(progress, progress, ended, ended, complete, complete));
    EXPECT_THAT(list("assets/image/active/active3"), ElementsAre("VERSION_2", "bg.png", "data.json"));
    EXPECT_THAT(list(""), ElementsAre("assets"));
    EXPECT_TRUE(pictures().has(gFileCache().activePicture(3, "bg.png")));

    restart();
    EXPECT_TRUE(gFileCache().isSame(3, 2));
    EXPECT_FALSE(gFileCache().isSame(3, 1));
    EXPECT_FALSE(gFileCache().isWelfareSame(3, 2));
    // False means that nothing had to be fetched. The listener still hears complete, so a caller
    // can wait for it either way.
    EXPECT_FALSE(gFileCache().loadActiveZip(url, 3, 2, listener()));
    EXPECT_THAT(settle(), ElementsAre(complete));
    EXPECT_EQ(fakeHttp.requests.size(), 1);
}

TEST_F(FileCaches, ALoginDeletesOnlyTheOutdatedArchivesOfConfiguredPages) {
    for (const char* name : {"active3_1.zip", "active3_2.zip", "active4_1.zip", "welfare3_1.zip", "welfare3_2.zip"}) {
        // Empty files will do, as only the names matter. active3_1 differs from the configured
        // version 2 and goes, welfare3_2 goes although it is newer than the configured 1, and
        // active4_1 stays because page 4 has no configured version.
        files::replace(documents.path() / "assets/zip" / name, "");
    }
    restart();
    EXPECT_THAT(list("assets/zip"), ElementsAre("active3_2.zip", "active4_1.zip", "welfare3_1.zip"));
}

TEST_F(FileCaches, ABadArchiveIsReportedLeavesNothingAndCanBeFetchedAgain) {
    // In the last reply the first entry is ordinary and the second climbs four folders, from a
    // page's folder to the documents folder. The whole archive must be refused, so neither a nor
    // data.json may remain.
    const std::pair<std::string, int> replies[] = {
        {"not found", 404}, {"not an archive", 200}, {zip::pack({{"a", ""}, {"../../../../data.json", ""}}), 200}};
    for (const auto& [body, status] : replies) {
        serve(body, status);
        EXPECT_TRUE(gFileCache().loadWelfareZip(url, 3, 1, listener()));
        EXPECT_EQ(settle().back(), failed);
        EXPECT_THAT(list("assets/zip"), IsEmpty());
        EXPECT_THAT(list("assets/image/welfare"), IsEmpty());
        EXPECT_THAT(list(""), ElementsAre("assets"));
    }
    serve(zip::pack({{"a", ""}}));
    gFileCache().loadWelfareZip(url, 3, 1, listener());
    EXPECT_EQ(settle().back(), complete);
}

TEST_F(FileCaches, AnOlderIconShowsUntilTheNewOneSupersedesIt) {
    files::replace(documents.path() / "assets/image/props/900_1.png", picture_);
    restart();
    serve(picture_);
    const PropIcons::Prop prop{.propID = 900, .propVer = 2, .propUrl = url};
    // This icon is removed while its picture is on the way; the one added next must still be
    // updated, without a second request.
    gFileCache().loadPropIcon(prop)->remove();
    const Ref<Group> icon = stage().add(gFileCache().loadPropIcon(prop));
    EXPECT_THAT(shown(icon), ElementsAre("900_1.png", "loading.png"));

    settle();
    EXPECT_THAT(shown(icon), ElementsAre("900_2.png"));
    EXPECT_THAT(list("assets/image/props"), ElementsAre("900_2.png"));
    EXPECT_THAT(shown(gFileCache().loadPropIcon(prop)), ElementsAre("900_2.png"));
    EXPECT_EQ(fakeHttp.requests.size(), 1);
}

TEST_F(FileCaches, AnIconThatCannotBeHadShowsThePlaceholderWithoutASpinner) {
    EXPECT_THAT(shown(gFileCache().loadPropIcon({.propID = 900})), ElementsAre("box7.png"));
    // The 200 reply arrives, but its body is not a picture, which must end just like the 404.
    for (const int status : {404, 200}) {
        serve("not a picture", status);
        const Ref<Group> icon = gFileCache().loadPropIcon({.propID = 900, .propUrl = url});
        settle();
        EXPECT_THAT(shown(icon), ElementsAre("box7.png"));
    }
}

}  // namespace
}  // namespace tavorin
