/*
 * Puts together the home screen of the reduced skin. The shared mansion receives this skin's
 * pictures and figure places, the common box is laid over it, and the activity icon, missions,
 * chat, notice and stories follow. The same skin function serves the view and the registration at
 * the end.
 */
#include "gamelib/activities/activityButton.h"
#include "gamelib/activities/fixedActivities.h"
#include "gamelib/aheadPictures.h"
#include "gamelib/celebrations.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/chatSystem.h"
#include "model/userModel.h"
#include "scene/home/home/gameNotice.h"
#include "scene/home/home/mainMission.h"
#include "scene/home/home/mansion.h"
#include "scene/home/home/wifeStories.h"
#include "scene/scene_1/commonBox.h"

namespace tavorin::alternateSkin {
namespace {

using home::Figure;

// The sky layers are listed from back to front. The two arrow tests overlap between the ends: at
// offset 0 just the right arrow shows, at -200 both do, and at -447 just the left one.
home::MansionSkin mansionSkin() {
    constexpr double width = 1820;
    return {
        .frame = {.width = width,
                  .top = 25,
                  .arrowY = 427,
                  .showsLeftArrow = [](double offset) { return offset < 0; },
                  .showsRightArrow = [](double offset) { return offset > -447; }},
        .sky = {{"assets/image/homeBg/5.jpg", 0, 0, width},
                {"assets/image/homeBg/4.png", 330, 0, width},
                {"assets/image/homeBg/3.png", 400, 0, width}},
        .foreground = {"scene/scene_1/image/homeAndmap/home/bg/1.jpg", -30},
        .clouds = {{"assets/image/city/bg/yun1.png", -400, -200, -750},
                   {"assets/image/city/bg/yun2.png", -300, 0, -650}},
        .figuresTop = 110,
        .homeFigures = {{Figure::steward, {1050, 830}, 0.8, {-170, 50}, 21},
                        {Figure::secretary, {600, 850}, 1, {-10, 50}, 21},
                        {Figure::wife, {1350, 800}, 1, {}, 3},
                        {Figure::matchmaker, {1650, 850}, 0.9, {235, 50}, 21},
                        {Figure::children, {800, 870}, 0.9, {23, -90}, 3}},
        .costumedSteward = home::FigurePlace{Figure::steward, {135, 657}, 1.38, {}, 21},
        .matchmakerClicks = true,
        .wifeOffset = -300,
    };
}

class HomeView final : public View<home::HomeViewModel> {
    void create() override {
        gMusic().rePlayBGM("home");
        userModel().sceneData.inHome = true;

        add(make<home::Mansion>(mansionSkin(), *model_));
        // Added after the mansion, so that the bars lie over the panorama.
        const auto box = add(make<CommonBox>(CommonBox::CloseButton::present));
        addCardIcon();
        gUI::showUnLockServant();
        // The missions get the bar's refresh along with the box, as the name and resources on it
        // change only when refreshTopMsg runs.
        home::mainMission(*this, {*box, [box] { box->refreshTopMsg(); }});
        gUI::chatSystem(*this, ChatChannel::area);
        home::showGameNotice(*this, {*this, home::showHomeGuide});
        home::playWifeStories(*this, model_->unLockWives());
        // What the player visits most from here: the city map, whose first frame otherwise waited 20 ms and more for
        // its one large layer.
        constexpr double wholeCity = 12 << 20;
        // This path must stay the same as the layer in the map view's citySkin, or the picture
        // decoded ahead is not the one the map shows.
        gFunc::decodeAhead(gFunc::Backdrops{"scene/scene_1/image/homeAndmap/map/bg/1.jpg"}, wholeCity);
    }

    void addCardIcon() {
        const std::optional<FixedActivity> card = offeredCard();
        // The icon is left out when no card is offered or its scene does not exist, so a tap
        // cannot lead nowhere.
        if (!card || !gFunc::hasScene(card->scene)) return;
        // The card is copied into the action, because the local one is gone by the time of a tap.
        const Action open{*this, [card] { gFunc::gotoScene(card->scene, card->params); }};
        add(make<ActivityButton>(ActivityButton::Options{.icon = card->icon, .title = card->title, .onTap = open}),
            {678, 240});
    }
};

// The name is the one that the redirect in init.cpp returns for "home.homeView"; the skin below is
// registered under the same name.
const SceneEntry<HomeView> entry{"scene_1.scene.homeView"};
const home::MansionSkinEntry skinEntry{"scene_1.scene.homeView", mansionSkin};

}  // namespace
}  // namespace tavorin::alternateSkin
