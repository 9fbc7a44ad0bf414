/*
 * Tests signed patches that replace data modules and scenes, from the files in the documents
 * folder to the download of new ones. A patch consists of two entries, the content and its
 * signature, both named after the version. Tests either write such entries straight into the patch
 * folder and restart, or publish them as archives on a fake web server and go through the update
 * dialogs. Patches are read when HotMod is constructed, so a downloaded one takes effect only
 * after a restart.
 */
#include "hotModel/hotMod.h"

#include <gmock/gmock.h>

#include "engine/crypto/crypto.h"
#include "engine/display/text.h"
#include "gamelib/gMusic.h"
#include "gamelib/gNet.h"
#include "gamelib/navigation.h"
#include "signer/patchMaker.h"
#include "support/engineTest.h"
#include "support/linkFixture.h"

namespace tavorin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Entries = std::vector<zip::Entry>;

// The built-in code has version 201703141528, so the first of these lies just below it and the
// other two above.
constexpr const char* older = "201703141527";
constexpr const char* newer = "201703141529";
constexpr const char* newest = "201801010000";

class BuiltInView final : public View<> {
    // The caption tells the linked scene from the patched one, which shows 新版.
    void create() override { add(newText("舊版"), screen::center); }
};

class CodePatches : public EngineTest {
protected:
    CodePatches() {
        // Looks into site_ at the time of the request, so a test can publish or withdraw files
        // later. An unknown address gives 404.
        fakeHttp.answer = [this](const HttpRequest& request) {
            const auto found = site_.find(request.url);
            return found == site_.end() ? HttpResponse{.status = 404}
                                        : HttpResponse{.status = 200, .body = found->second};
        };
        restart();
    }

    // Plays a new start of the program. The old HotMod goes before the modules are renewed, and
    // the new one is built after them so that its patches go into the fresh set. The server
    // address belongs to the instance and has to be set again.
    void restart() {
        hotMod_.reset();
        data_.emplace();
        hotMod_.emplace(settings_);
        hotMod().updateServerUrl = "http://update.test/list";
    }

    // The first entry returned is the patch itself and the second its signature; the tests below
    // rely on that order when they mix entries.
    Entries sign(const char* version, Json modules) const {
        return signer::signPatch({version, std::move(modules)}, security::Keys::of(settings_).cipher, keys_.privateKey);
    }

    Entries storyPatch(const char* version) const {
        return sign(version, Json::object({{"assets.data.stories", version}}));
    }

    // Goes around the download and its archive checks, so what the start itself accepts can be
    // tested alone.
    void plant(const Entries& entries) const {
        for (const auto& [name, content] : entries) files::replace(documents.path() / "patch" / name, content);
    }

    void publish(const std::vector<std::string>& archives) {
        Json urls = Json::array();
        for (const std::string& archive : archives) {
            // The size before the push serves as the number: the first archive is 0.zip, the
            // second 1.zip.
            const std::string url = fmt::format("http://update.test/{}.zip", urls.size());
            site_[url] = archive;
            urls.push(url);
        }
        // Only a query with the built-in version finds this list, so an update has to start from
        // an unpatched program.
        site_["http://update.test/list?timever=201703141528"] = Json::object({{"newVer", urls}}).dump();
    }

    /// Lets the topmost dialog pop in, and what follows from its button happen.
    void confirm() {
        wait(200ms);
        tap("確定");
        wait(200ms);
    }

    void update() {
        hotMod().checkCodeVersion(newest);
        confirm();
    }

    // Members are built in this order and destroyed in reverse: the settings need the public key,
    // and HotMod must go before the modules and the network it works with.
    const crypto::SigningKeys keys_ = crypto::makeSigningKeys();
    Settings settings_{.cipherKey = crypto::randomBytes(16),
                       .cipherIv = crypto::randomBytes(16),
                       .patchPublicKey = crypto::toBase64(keys_.publicKey)};
    std::map<std::string, std::string> site_;
    RecordedNetView netView_;
    Net net_;
    Music music_;
    std::optional<DataModules> data_;
    std::optional<HotMod> hotMod_;
};

TEST_F(CodePatches, LaterPatchesWinAndOlderOnesAreIgnored) {
    plant(sign(older, Json::object({{"assets.old", "1"}})));
    // A patch of the same version as the built-in code still applies, so assets.same arrives. Its
    // stories are then overwritten by the newer patch.
    plant(sign("201703141528", Json::object({{"assets.same", "1"}, {"assets.data.stories", "1"}})));
    plant(storyPatch(newer));
    // Valid signature, but no object inside: it raises the version and brings no modules.
    plant(sign(newest, "no object"));
    restart();
    EXPECT_EQ(hotMod().timever(), newest);
    EXPECT_EQ(dataModule("assets/data/stories.json").asText(), newer);
    EXPECT_TRUE(dataModules().contains("assets/same.json"));
    EXPECT_FALSE(dataModules().contains("assets/old.json"));
}

TEST_F(CodePatches, APatchWithoutItsProofChangesNothing) {
    const Entries good = storyPatch(newer);
    const Entries other = storyPatch(newest);
    // Each forgery breaks one link of the proof: the signature is absent, belongs to other
    // content, to another version or to another key, or the content is unreadable. In the third,
    // content and signature match and only the names were changed, so the version must be covered
    // too.
    const std::map<std::string, Entries> forgeries{
        {"unsigned", {good[0]}},
        {"other content", {{good[0].name, other[0].content}, good[1]}},
        {"other version", {{other[0].name, good[0].content}, {other[1].name, good[1].content}}},
        {"other signer",
         signer::signPatch({newer, {}}, security::Keys::of(settings_).cipher, crypto::makeSigningKeys().privateKey)},
        {"rubbish", {{good[0].name, "\xFF"}, good[1]}},
    };
    for (const auto& [kind, entries] : forgeries) {
        // Removes the files of the previous forgery, so each is judged alone.
        files::remove(documents.path() / "patch");
        plant(entries);
        restart();
        EXPECT_EQ(hotMod().timever(), builtInCodeVersion) << kind;
    }
    plant(good);
    // With no public key to check against, even the genuine patch is left out.
    settings_.patchPublicKey.clear();
    restart();
    EXPECT_THAT(hotMod().tPackageContentCache(), IsEmpty());
}

TEST_F(CodePatches, EntriesThatCannotBeUsedAreLoggedAndSkipped) {
    // One data entry that is no JSON, one module that is linked into the program and one scene
    // entry that is no usable library. Each costs one log line, and the start goes on.
    plant(sign(
        newer,
        Json::object({{"assets.broken", "{"}, {"gamelib.gNet", "1"}, {"scene.home.mailView", "bm8gbGlicmFyeQ=="}})));
    restart();
    EXPECT_THAT(log.take(),
                ElementsAre(HasSubstr("not JSON"), HasSubstr("linked in"), HasSubstr("scene.home.mailView")));
}

TEST_F(CodePatches, AnUpdateReplacesDataAndASceneAtTheNextStart) {
    // Registered as part of the program, so that the patch has a scene to replace.
    const SceneEntry<BuiltInView> builtIn("test.patchedView");
    // The library is expected in the folder of the test program itself, which Linux gives through
    // this link.
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string library = crypto::toBase64(files::read(programFolder / "patchedView.so").value());
    publish(
        {zip::pack(sign(newer, Json::object({{"scene.test.patchedView", library}}))), zip::pack(storyPatch(newest))});
    // An empty version and the version already running open no dialog.
    hotMod().checkCodeVersion("");
    hotMod().checkCodeVersion(hotMod().timever());
    EXPECT_THAT(captions(), IsEmpty());

    update();
    EXPECT_THAT(captions(), IsSupersetOf({"總文件數：2/2", "正在下載：(0M/0M)", "下載完成，請重啟游戲！"}));
    shot("updateInstalled");
    // The files are installed, but the running program keeps its version until the restart below.
    EXPECT_EQ(hotMod().timever(), builtInCodeVersion);
    confirm();
    EXPECT_TRUE(device().isExitRequested());

    restart();
    EXPECT_EQ(hotMod().timever(), newest);
    EXPECT_EQ(dataModule("assets/data/stories.json").asText(), newest);
    gFunc::gotoScene("test.patchedView");
    wait(100ms);
    EXPECT_THAT(captions(), Contains("新版"));
}

TEST_F(CodePatches, ARefusedArchiveInstallsNothing) {
    const Entries good = storyPatch(newer);
    const Entries other = storyPatch(newest);
    // Besides broken signatures, an archive is refused for its shape: a path that leads out of the
    // folder, a signature without its patch, or more than one patch.
    const std::map<std::string, Entries> archives{
        {"tampered", {{good[0].name, other[0].content}, good[1]}},
        {"escaping", {good[0], good[1], {"../data.json", ""}}},
        {"no patch", {good[1]}},
        {"two patches", {good[0], good[1], other[0]}},
        {"foreign signature", {good[0], good[1], other[1]}},
    };
    for (const auto& [kind, entries] : archives) {
        publish({zip::pack(entries)});
        update();
        EXPECT_THAT(captions(), Contains("補丁安裝失敗！請重啟游戲！")) << kind;
        confirm();
        EXPECT_TRUE(device().isExitRequested());
        // Nothing may stay behind, not even the valid entries that came in the same archive.
        EXPECT_THAT(files::list(documents.path() / "patch"), IsEmpty()) << kind;
    }
}

TEST_F(CodePatches, AFailedRequestOrDownloadCanBeTriedAgain) {
    // Nothing is published yet, so the request for the list gets a 404 and the dialog offers to
    // connect again.
    update();
    EXPECT_THAT(captions(), IsSupersetOf({"網絡連接錯誤", "是否重新連接？", "取消"}));
    shot("updateAlert");
    publish({zip::pack(storyPatch(newer))});
    // The list still names the archive, so the request now succeeds and the download is what
    // fails. The extracted entry is put back later.
    auto archive = site_.extract("http://update.test/0.zip");
    confirm();
    confirm();
    EXPECT_THAT(captions(), IsSupersetOf({"下載失敗", "是否重新載失敗？"}));
    EXPECT_FALSE(netView_.isLoading);

    site_.insert(std::move(archive));
    confirm();
    EXPECT_THAT(captions(), Contains("下載完成，請重啟游戲！"));
    // The program ends only after the player confirms the finished download.
    EXPECT_FALSE(device().isExitRequested());
}

TEST_F(CodePatches, AnEmptyListRemovesTheBox) {
    // The server answers, but names no archive: the box closes without an error or a restart.
    publish({});
    update();
    EXPECT_THAT(captions(), IsEmpty());
}

}  // namespace
}  // namespace tavorin
