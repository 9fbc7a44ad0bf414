#include "scene/home/home/homeView.h"
#include "gamelib/activities/bossEvents.h"
#include "gamelib/aheadPictures.h"
#include "gamelib/celebrations.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/activityStrip.h"
#include "gamelib/gUI/chatSystem.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/home/home/gameNotice.h"
#include "scene/home/home/mainMission.h"
#include "scene/home/home/mansion.h"
#include "scene/home/home/mansionFigure.h"
#include "scene/home/home/wifeStories.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

/// Of pixels, what the mansion has decoded ahead for the screens it leads to: the city's three layers, which the
/// player visits most, and as many of its rooms as before.
constexpr double aheadBudget = 32 << 20;

MansionSkin mansionSkin() {
    return {
        .frame = {.width = 1490,
                  .arrowY = 427,
                  .showsLeftArrow = [](double offset) { return offset < -10; },
                  .showsRightArrow = [](double offset) { return offset > -730; }},
        .sky = {{"assets/image/homeBg/5.jpg", 0, 0.3},
                {"assets/image/homeBg/4.png", 330, 0.2},
                {"assets/image/homeBg/3.png", 400, 0.1}},
        .foreground = {"assets/image/homeBg/2.png", 210},
        .creatures = {{"hudie", 1500ms, {1100, 978}},
                      {"hudie1", 2700ms, {1020, 920}},
                      {"hudie", 1500ms, {107, 354}, -50},
                      {"xianhe", 1500ms, {1050, 714}}},
        .figuresTop = 170,
        .homeFigures = {{Figure::steward, {128, 657}, 1.3},
                        {Figure::secretary, {504, 527}, 0.6},
                        {Figure::wife, {857, 619}},
                        {Figure::matchmaker, {1339, 580}, 0.8, {0, 50}},
                        {Figure::children, {700, 734}, 1.1}},
        .hasShadows = true,
        .wifeOffset = -480,
    };
}

}  // namespace

void decodeMansionAhead() {
    // The mansion of the skin that the route chose, if it put one in this one's place.
    const std::optional<MansionSkin> skin = mansionSkinOf(gFunc::redirected("home.homeView"));
    if (!skin) return;
    // The login leads to no other screen, so all of it is chosen.
    gFunc::Backdrops shown{skin->foreground.path};
    for (const gUI::Panorama::Layer& layer : skin->sky) shown.push_back(layer.path);
    constexpr double wholeCourtyard = 48 << 20;
    gFunc::decodeAhead(shown, wholeCourtyard);
}

namespace {

class HomeView final : public View<HomeViewModel> {
    void create() override {
        gMusic().rePlayBGM("home");
        userModel().sceneData.inHome = true;

        const auto layout = add(ui::load("assets/json/homeView.json"));
        const Action refreshTopMsg = gUI::homeTop(*layout->f("gTop"));
        gUI::homeBottom(*layout->f("gBottom"));
        mansion_ = layout->f("gBack")->add(make<Mansion>(mansionSkin(), *model_));
        layout->f<ui::Button>("btnClose")->onRelease = {*this, leave};
        animations::breathingScale(*layout->add(newImage("assets/image/other/out.png"), {709, 39}));

        gUI::createActiveButton(*this, {.fixed = offeredActivities, .fetched = offeredBossEvents()});
        mainMission(*this, refreshTopMsg);
        gUI::chatSystem(*this, ChatChannel::area);
        gUI::showUnLockServant();
        showGameNotice(*this, {*this, [this] { guidePlayer(); }});
        playWifeStories(*this, model_->unLockWives());
        decodeAhead();
    }

    /// While the player looks at the mansion, what the screens it leads to show first: its figures' rooms, the bars'
    /// screens and the city, whose first frame otherwise waited 20 ms and more for its layers.
    static void decodeAhead() {
        std::vector<gFunc::Backdrops> ahead = gUI::barBackdrops();
        for (const Room& room : residentRooms()) ahead.push_back(room.backdrops);
        ahead.push_back(
            {"assets/image/city/bg/bg1.png", "assets/image/city/bg/bg2.png", "assets/image/city/bg/bg3.jpg"});
        gFunc::decodeAhead(ahead, aheadBudget);
    }

    static void leave() {
        gGuide().checkRun({guideIDs::leaveHome});
        gMusic().playEffect("button");
        gFunc::gotoScene("map.mapView");
    }

    void guidePlayer() {
        showHomeGuide();
        if (const auto hint = gHint().checkTrigger({Hint::children, Hint::marriage})) mansion_->createHint(*hint);
    }

    Ref<Mansion> mansion_;
};

const SceneEntry<HomeView> entry{"home.homeView"};
const MansionSkinEntry skinEntry{"home.homeView", mansionSkin};

}  // namespace
}  // namespace tavorin::home
