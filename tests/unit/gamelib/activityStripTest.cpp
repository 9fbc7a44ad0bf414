/*
 * Drives the strip of activity buttons on an empty screen, with simple view models behind the
 * scenes that the buttons lead to. These models take their answers from one shared Answers object
 * held by the fixture, so a test changes an answer and then refreshes, rebuilds or taps to see the
 * strip react. The models are registered before the strip is first built. Buttons are found by the
 * file name of their picture or by their place.
 */
#include "gamelib/gUI/activityStrip.h"

#include "data/runtimeData.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "gamelib/activities/activityModels.h"
#include "gamelib/activities/bossEvents.h"
#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

constexpr int eventID = 77;
constexpr Point firstPlace{678, 250};

/// What the stand-in view-models answer.
struct Answers : Module<Answers> {
    bool isOpen = true;
    int vipIcon = WelfareActivity::firstRechargeIcon;
    bool hasArchive = true;
};

struct Plain : ViewModel {
    bool getIsOpen() const override { return Answers::instance().isOpen; }
};

// The using declaration keeps the base's other getIsOpen overloads callable; the override would
// otherwise hide them by name.
struct Recruiting : RecruitingActivity {
    using RecruitingActivity::getIsOpen;
    bool getIsOpen(ActiveFamily) const override { return Answers::instance().isOpen; }
    bool getIsAddRed(ActiveFamily kind) const override { return kind == ActiveFamily::recruiting2; }
};

struct Welfare : WelfareActivity {
    int isOpenVipIcon() const override { return Answers::instance().vipIcon; }
    bool getVipAward(int) const override { return true; }
};

struct BossEvent : MultiActivity {
    using MultiActivity::getIsOpen;
    bool getIsOpen(int) const override { return Answers::instance().isOpen; }
    std::vector<ActiveWindow> getAllOpenActive() const override { return {{.smallType = eventID, .name = "年獸"}}; }
    std::optional<ActivityArchive> getMultiActiveConfig(int id) const override {
        if (!Answers::instance().hasArchive) return {};
        return ActivityArchive{id, "http://files.test/event.zip", 2};
    }
    // Answers at once without a server and keeps the ID, so a test can tell that the event was
    // really entered.
    void reqPowerfulEnter(int activityID, Action done) override {
        enteredID = activityID;
        done();
    }

    int enteredID = 0;
};

class ActivityStrip : public ClientTest {
protected:
    ActivityStrip() {
        for (const char* scene : {"active.rechargeAwardView", "active.atlistRankView", "active.limitAwardView",
                                  "active.multiListRankView", "active.specialFundsView", "map.rootDemonView"})
            standIn<Plain>(scene);
        standIn<Recruiting>("active.recruitingView");
        standIn<Welfare>("active.activeView");
        standIn<BossEvent>("active.multiActiveView");
        state_.isAddRed.clear();
        state_.monthOvertime = state_.yearOvertime = 0;
        build();
    }

    void build() {
        Scene& scene = openEmptyScreen();
        scene.add(newImage("assets/image/story/scene/6.jpg"), screen::center);
        strip_ = gUI::createActiveButton(scene, {.fixed = offeredActivities, .fetched = offeredBossEvents()});
    }
    // The picture sits two levels below its button and must be on screen when this is called.
    Group& buttonOf(const std::string& icon) const { return *picture(icon)->parent()->parent(); }
    bool isRed(const std::string& icon) const { return buttonOf(icon).find("red")->isVisible; }
    // The cast to a reference throws std::bad_cast when the current scene has another model, so a
    // wrong scene fails the test here.
    template <class Model>
    EmptyView<Model>& opened() const {
        return dynamic_cast<EmptyView<Model>&>(*scenes().current());
    }

    Answers answers_;
    SceneData& state_ = userModel().sceneData;
    Ref<gUI::ActivityStrip> strip_;
};

TEST_F(ActivityStrip, IsLaidOutFromItsLastEntryAndPassesParameters) {
    state_.isAddRed[12] = 1;
    strip_->refresh();
    shot("activityStrip");
    // Places run from right to left, six to a row and 120 apart. Icon 59 has index 7: x is 678 - 1
    // * 120 = 558 and y is 250 + 1 * 120 = 370.
    for (int index = 0; const int icon : {72, 126, 115, 106, 98, 68, 45, 59, 56, 44, 43, 26}) {
        const std::string file = fmt::format("btn{}.png", icon);
        EXPECT_EQ(buttonOf(file).position(), Point(678 - index % 6 * 120, 250 + index / 6 * 120)) << file;
        if (icon != 68) {
            EXPECT_EQ(isRed(file), icon == 56 || icon == 43) << file;
        }
        ++index;
    }
    tap(buttonOf("btn56.png").position() + Point(-40, 0));
    EXPECT_EQ(opened<Recruiting>().params_.openType, 6);
}

TEST_F(ActivityStrip, OffersTheNextCardAndTheNextWelfareButNotInTheReducedMode) {
    answers_.vipIcon = 4;
    // getVipAward says true for both levels, so the red mark must come from the level: 3 stays
    // plain and 5 is marked.
    for (const int level : {3, 5}) {
        player.vipLV = level;
        strip_->refresh();
        EXPECT_EQ(isRed("btn84.png"), level == 5);
    }
    // An end one day ahead makes the month card a running one, and btn99 is offered. Once the year
    // card runs too, neither card is.
    state_.monthOvertime = timelib::getCurTime() + timelib::secondsPerDay;
    strip_->refresh();
    tap(buttonOf("btn99.png").position());
    EXPECT_EQ(opened<Welfare>().params_.activeType, 13);

    state_.yearOvertime = state_.monthOvertime;
    build();
    EXPECT_FALSE(picture("btn98.png") || picture("btn99.png"));

    state_.monthOvertime = 0;
    // btn84 has to go as well, although vipIcon is still 4.
    runtimeData().routeData->other.tiaoguo = 1;
    build();
    EXPECT_FALSE(picture("btn98.png") || picture("btn84.png"));
}

TEST_F(ActivityStrip, RefusesWhatIsClosedOrAboveThePlayer) {
    player.officeLV = 5;
    player.demonOpenOfficeLV = 6;
    strip_->refresh();
    tap(buttonOf("btn126.png").position());
    EXPECT_TRUE(sees("解鎖條件：官品達到正七品"));

    // Without an archive the event stays listed, so it is the tap that gets refused.
    answers_.hasArchive = false;
    tap(firstPlace);
    EXPECT_TRUE(sees("活動尚未開啟！"));

    // No refresh follows this change: the tap itself has to ask again, refuse, and take the closed
    // buttons down.
    answers_.isOpen = false;
    tap(buttonOf("btn26.png").position());
    EXPECT_EQ(scenes().currentName(), "empty");
    EXPECT_FALSE(picture("btn26.png") || picture("btn72.png"));
}

TEST_F(ActivityStrip, ABossEventFetchesItsArtAndMayRetryAfterAFailure) {
    FakeHttp network;
    const auto tapEvent = [&] {
        client.tap(firstPlace);
        // Stops at the first frame with a spinner, so the test can look at the strip before the
        // download is over.
        for (int frame = 0; frame < 3 && !named("spinner"); ++frame) client.frame();
    };
    network.answer = [](const HttpRequest&) { return HttpResponse{.status = 404}; };
    tapEvent();
    wait(1500ms);
    EXPECT_FALSE(named("spinner") || named("downloadBar"));
    client.takeFaults();

    // The archive needs a picture that can really be loaded, so the bytes of an existing button
    // serve under the event's file name.
    const std::string art = files::read(folders().resources / "assets/image/button/btn26.png").value();
    network.answer = [&](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = zip::pack({{"btn3.png", art}})};
    };
    tapEvent();
    // A refresh in the middle of the download must not lose the spinner or the bar.
    strip_->refresh();
    EXPECT_TRUE(named("spinner") && named("downloadBar"));
    wait(300ms);
    EXPECT_TRUE(sees("年獸 準備下載！") && sees("年獸 下載完成！") && sees("年獸 加載完成！"));
    EXPECT_TRUE(picture("btn3.png") && picture("tip129.png"));
    EXPECT_FALSE(named("spinner") || named("downloadBar"));

    // With the art in place, the same spot opens the event.
    tap(firstPlace);
    EXPECT_EQ(opened<BossEvent>().params_.activeID, eventID);
    EXPECT_EQ(opened<BossEvent>().model_->enteredID, eventID);
}

}  // namespace
}  // namespace tavorin
