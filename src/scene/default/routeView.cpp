#include "data/runtimeData.h"
#include "engine/system/random.h"
#include "gamelib/gFunc/randomNames.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/contactBox.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "hotModel/hotMod.h"
#include "model/userModel.h"
#include "scene/default/areaListBox.h"
#include "scene/default/enterLoading.h"
#include "scene/default/noticeBox.h"
#include "scene/default/roleCreateBox.h"
#include "scene/default/titleScreen.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr double skySpeed = 0.3;
/// The `isTestAccount` of those who may switch between the route lines.
constexpr int lineTester = 2;
constexpr int lastSilentFigure = 8;

bool isSkipMode() {
    return sdk().isTiaoGuo() == 1;
}

/// The account stays logged in, and the store already holds what it keeps of it, so nothing is saved: writing the
/// whole store with its configuration records would take most of the time the list takes to open.
void leaveGame() {
    runtimeData().isInGame = false;
    std::string guid = userModel().data.guid;
    userModel().init();
    userModel().data.guid = std::move(guid);
}

void changeAccount() {
    sdk().isOurSDK() ? sdk().login(false) : sdk().logout();
}

void switchRoute() {
    userModel().routeChange = !userModel().routeChange;
    sdk().dropRouteData();
    gFunc::gotoScene("default.loginView", {.isAutoLogin = true});
}

void checkCodeUpdate() {
    if (std::exchange(runtimeData().hadCheckHotUpdate, true)) return;
    const RouteSettings& route = runtimeData().other();
    hotMod().updateServerUrl = route.hotUpdateUrl;
    if (!route.hotUpdateUrl.empty()) hotMod().checkCodeVersion(route.hotVersion);
}

/// The server list: between the account's login and the role's.
class RouteView final : public View<RouteViewModel> {
    void create() override {
        leaveGame();
        const auto screen = add(make<TitleScreen>(skySpeed));
        Node& title = screen->title();
        tween::chain(title, {{.y = title.y - 5, .time = 1500ms}, {.y = title.y, .time = 1500ms}}, endless);

        route_ = screen->f("gRoute");
        initRouteGroup();
        refreshRoute();
        createRouteNotice();
        checkCodeUpdate();
    }

    void initRouteGroup() {
        route_->f<ui::Button>("btnEnter")->onRelease = {*this, [this] { enter(); }};
        gFunc::setTap(*route_->f("gChangeArea"), gUI::withClick({*this, [this] { createRouteView(); }}),
                      {.pressedScale = 0.95});
        wireCornerButton("imgChangeAct", !isSkipMode() && (sdk().isOurSDK() || sdk().isSupportLogout()),
                         {*this, changeAccount});
        wireCornerButton("imgContant", runtimeData().getIsOpenContantUS() == 1 && runtimeData().getChannelOpen(),
                         {*this, [this] { add(make<gUI::ContentUsBox>()); }});
        if (runtimeData().isTestAccount == lineTester) addRouteSwitch();
    }

    void wireCornerButton(const std::string& name, bool isShown, Action action) {
        const auto label = route_->f<Node>(name);
        label->isVisible = route_->f<Node>(name + "Bg")->isVisible = isShown;
        gFunc::setTap(*label, std::move(action));
    }

    void addRouteSwitch() {
        const Point place = route_->f<Node>("imgChangeAct")->position() - Point(0, 75);
        route_->add(newImage("assets/image/bg/bg4.png"), place);
        gFunc::setTap(*route_->add(newImage("assets/image/btnName/11.png"), place),
                      gUI::withClick({*this, switchRoute}));
    }

    void refreshRoute() {
        const AreaEntry* area = model_->getShownArea();
        const auto name = route_->f<Text>("gChangeArea/txtAreaName");
        name->setText(area ? area->name : "無");
        name->setColor(areaStateStyle(area ? effectiveState(*area) : AreaState::unknown).color);
    }

    void createRouteView() {
        const auto hold = [this](int areaType) {
            runtimeData().setAreaType(areaType);
            refreshRoute();
        };
        add(make<AreaListBox>(*model_, Callback<void(int)>{*this, hold}));
    }

    void createRouteNotice() {
        if (!runtimeData().other().nStatus || std::exchange(runtimeData().hadShowNotice, true)) return;
        addOnTop(make<NoticeBox>(runtimeData().other().nUrl));
    }

    void enter() {
        sdk().submitOlExtraEvent(OnlineEvent::enterPressed);
        const AreaEntry* area = model_->getShownArea();
        if (area) runtimeData().setAreaType(area->areaType);
        gMusic().playEffect("button");
        if (const auto refusal = area ? model_->getMaintenanceTips() : "請選擇一個區服") {
            gUI::toast(*refusal);
        } else {
            queryRole();
        }
    }

    void queryRole() {
        // Each press has its own result, so that a late login cannot answer for a later one.
        const auto result = std::make_shared<EnterResult>(EnterResult::waiting);
        const Action onStart{*this, [this, result] { createEnterLoading(result); }};
        const Action toHome{*this, [result] { *result = EnterResult::home; }};
        const Action toStory{*this, [result] { *result = EnterResult::story; }};
        const auto makeRole = [this, onStart, toHome, toStory] {
            isSkipMode() ? registerSilently(onStart, toHome) : createRoleCreateBox({onStart, toStory});
        };
        model_->reqRole({*this, makeRole}, {*this, [this, toHome] { model_->reqRoleLogin(toHome); }}, onStart);
    }

    void registerSilently(const Action& onStart, const Action& onDone) {
        const int figureID = rng().between(1, lastSilentFigure);
        model_->reqRoleReg({.nickName = gFunc::getName1(), .figureID = figureID, .onStart = onStart}, onDone);
    }

    void createRoleCreateBox(RoleCreateBox::Options options) {
        creationBox_ = add(make<RoleCreateBox>(model_, std::move(options)));
    }

    void createEnterLoading(std::shared_ptr<const EnterResult> result) {
        // The role exists by now, so after a failure Enter must be within reach to log it in.
        const auto loading =
            add(make<EnterLoading>(std::move(result), Action{*this, [this] { discard(creationBox_); }}));
        model_->onBadSnapshot = {*loading, [loading] { loading->giveUp(); }};
    }

    Ref<Group> route_;
    Ref<Node> creationBox_;
};

const SceneEntry<RouteView> entry{"default.routeView"};

}  // namespace
}  // namespace tavorin::login
