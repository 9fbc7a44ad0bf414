/*
 * Walks a whole client from registering to entering the game, finding its controls by name or text
 * and letting the screen settle after each tap. One set of tests runs with request logging off and
 * on, then reads back every file the client wrote and looks for the password and the session. The
 * others check what the channel is told, how the title's sky moves and what an outdated client
 * does. World patches and the native bridge must be in place before the rig starts, and the
 * helpers keep that order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/runtimeData.h"
#include "engine/display/scenes.h"
#include "engine/input/keyboard.h"
#include "engine/loop/systemEvents.h"
#include "gamelib/gReq.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "rig/rig.h"
#include "rig/sight.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LoginRoad : public testing::Test {
protected:
    static constexpr const char* password = "openSesame42";

    void world(std::string_view patch) { rig.mergeWorld(Json::parse(patch).value()); }

    void tap(const std::string& name, rig::Target::Kind kind = rig::Target::Kind::name) {
        const auto target = rig::find({.kind = kind, .word = name});
        ASSERT_TRUE(target) << name << " is not among\n" << rig::describeScreen();
        rig.tap(target->bounds.centre());
        rig.settle();
    }

    void confirm() { tap("確定", rig::Target::Kind::text); }

    void registerByHand() {
        world(R"({"route": {"other": {"nStatus": 0}}})");
        rig.start();
        // The tap moves the focus to the field, and the typed text then goes there.
        tap("inputName");
        keyboard().type("player1");
        tap("inputPassword");
        keyboard().type(password);
        tap("btnBottom");
        tap("btnOk");
    }

    /// Restarts as a channel's build, whose SDK vouches for the account with its password as the token.
    void restartInChannel() {
        const Json result =
            Json::object({{"user", Json::object({{"a", "player1"}})}, {"session", Json::object({{"a", password}})}});
        // The two SDK callbacks answer within the call itself, so the login needs no waiting for
        // them.
        rig.bridge = {.getChannelID = [] { return 7; },
                      .getGameID = [] { return 9; },
                      .sdkInit = [](int, const Callback<void(int)>& done) { done(1); },
                      .sdkLogin = [result](const Callback<void(const std::string&)>& done) { done(result.dump()); },
                      .setSdkLogout = [](const Action&) {},
                      .lordBox = [](const NativePayment&, const Callback<void(const PaymentResult&)>&) {},
                      .submitExtraData = [this](const NativeRoleReport& report) { reports.push_back(report.type); },
                      .submitOlExtraEvent = [this](int code, const std::string&) { reports.push_back(code); }};
        world(R"({"settings": {"isOurSDK": 0}})");
        rig.start();
        // Whatever was reported during the start is dropped, so a test sees only the steps that it
        // takes itself.
        reports.clear();
    }

    /// Everything that the client has written, and the same deciphered.
    static std::string writtenText() {
        std::string text;
        for (const Path& folder : {folders().documents, folders().temporary}) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
                if (!file.is_regular_file()) continue;
                const std::string content = files::read(file.path()).value();
                // The cipher is run over each file whatever its form, and both texts are kept, so
                // a secret is found whether it was written plainly or enciphered.
                text += content + runtimeData().codec.unaes(content);
            }
        }
        return text;
    }

    std::vector<int> reports;  // Online events and role reports, in order.
    rig::Rig rig;
};

class LoginSecrets : public LoginRoad, public testing::WithParamInterface<bool> {
protected:
    void expectNoSecretWritten() {
        const std::string session = userModel().data.session;
        // An empty session is contained in any text, which would make the last check below fail
        // for the wrong reason.
        ASSERT_FALSE(session.empty());
        gReq().initServerTime();  // A request that carries the session.
        rig.settle();
        // Suspending comes before the files are read, so that anything the client writes at that
        // moment is searched too.
        systemEvents().suspend();

        const std::string written = writtenText();
        // The player's name must be found first: if the files could not be read or deciphered, the
        // checks for absence would pass without proving anything.
        EXPECT_THAT(written, HasSubstr("player1")) << "the store was not read";
        EXPECT_EQ(written.find("010104") != std::string::npos, GetParam()) << "only a debug build logs requests";
        EXPECT_THAT(written, Not(HasSubstr(password)));
        EXPECT_THAT(written, Not(HasSubstr(session)));
    }
};

TEST_P(LoginSecrets, ReachNoFile) {
    // The parameter is merged before registerByHand starts the client, so it governs logging from
    // the first request.
    rig.mergeWorld(Json::object({{"settings", Json::object({{"canPrint", GetParam()}})}}));
    registerByHand();
    tap("btnEnter");
    tap("btnCreate");
    expectNoSecretWritten();

    rig.start();  // The silent login.
    // The role exists from the first pass, so this time there is no creation step after entering.
    tap("btnEnter");
    expectNoSecretWritten();

    restartInChannel();
    tap("btnEnter");
    expectNoSecretWritten();
}

INSTANTIATE_TEST_SUITE_P(DebugBuild, LoginSecrets, testing::Bool());

TEST_F(LoginRoad, TellsTheChannelEveryStep) {
    registerByHand();
    restartInChannel();
    EXPECT_EQ(rig.wire().sent.back().text("cmd"), "LoginVerify");
    EXPECT_FALSE(rig::find({.kind = rig::Target::Kind::name, .word = "imgChangeAct"})) << "it cannot log out";

    // The first attempt at each of these two requests is lost, so entering and creating both need
    // a confirmed message and a second tap.
    rig.wire().losses = {"010100", "010101_N"};
    tap("btnEnter");
    confirm();
    tap("btnEnter");
    tap("btnCreate");
    confirm();
    tap("btnCreate");
    // 310, 314 come from the lost entry and 310, 312 from its repeat; 150, 154 from the lost
    // creation and 150, 3, 0 from the one that worked. The exchange also empties the list for the
    // second visit.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(310, 314, 310, 312, 150, 154, 150, 3, 0));

    gFunc::gotoScene("default.routeView");
    EXPECT_EQ(userModel().data.userID, 0);
    tap("btnEnter");
    // The role already exists, so the second entry reports neither 150 nor 3.
    EXPECT_THAT(reports, ElementsAre(310, 312, 0));
}

TEST_F(LoginRoad, TheSkyComesRoundAfterAsManyFramesAsItIsHigh) {
    rig.start();
    const Ref<Group> title = scenes().current()->children().front().as<Group>();
    const Ref<Group> sky = title->f("gSky")->children().front().as<Group>();
    const Node& first = *sky->children().front();
    // The node is held by reference, so y is read afresh after the frames and compared with this
    // copy.
    const double before = first.y;
    // Runs one frame for each unit of the picture's height, after which the sky must be back
    // exactly where it began.
    for (int frame = 0; frame < static_cast<int>(first.height()); ++frame) rig.frame();
    EXPECT_DOUBLE_EQ(first.y, before);
}

TEST_F(LoginRoad, AnOutdatedClientLeavesForTheBrowser) {
    world(R"({"route": {"other": {"ver": 1621, "updateUrl": "https://store.example/tavorin"}}})");
    rig.start();
    confirm();
    EXPECT_THAT(static_cast<FakeDevice&>(device()).openedUrls, ElementsAre("https://store.example/tavorin"));
    EXPECT_TRUE(device().isExitRequested());
}

}  // namespace
}  // namespace tavorin
