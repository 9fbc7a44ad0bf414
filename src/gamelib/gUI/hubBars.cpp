/*
 * Fills and wires the bars around a hub screen. The bottom bar is driven by one table,
 * `bottomButtons`: the spreading, the wiring and the list of backdrops all read it, and it is
 * built anew at each call, so its dots follow the user model of that moment. Table entries are
 * matched to layout nodes by name, and an entry without a node is skipped. The top bar is wired
 * once by `homeTop`, which hands back the action that redraws its changing values.
 */
#include "gamelib/gUI/hubBars.h"

#include <cmath>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "ui/module/button.h"
#include "util/numlib.h"

namespace tavorin::gUI {
namespace {

/// Behind the bag, the missions, the shop and the recharge counter, which the top bar opens.
constexpr std::string_view bagBackdrop = "assets/image/bag/backdrop.jpg";

// The action keeps `scene` as a view, so the characters must outlive it. The names passed here are
// all literals.
Action opening(const Node& owner, std::string_view scene) {
    return {owner, [scene] { gFunc::gotoScene(scene); }};
}

// The first map holds the values that `numlib::Y` shortens, the second those written out in full.
// A name in neither gives an empty text.
std::string playerValueText(std::string_view name) {
    const PlayerData& player = userModel().data;
    const std::map<std::string_view, Amount> shortened{
        {"food", player.food}, {"money", player.money}, {"soldier", player.soldier}};
    const std::map<std::string_view, Amount> whole{{"gold", player.gold},           {"exp", player.exp},
                                                   {"officeLV", player.officeLV},   {"vipLV", player.vipLV},
                                                   {"force", player.force},         {"brains", player.brains},
                                                   {"charm", player.charm},         {"political", player.political},
                                                   {"influence", player.influence}, {"favor", player.favor}};
    if (const Amount* amount = lookUp(shortened, name)) return numlib::Y(*amount);
    if (const Amount* amount = lookUp(whole, name)) return std::to_string(*amount);
    return {};
}

}  // namespace

std::vector<BottomButton> bottomButtons() {
    const SceneData& state = userModel().sceneData;
    return {
        {"gBtn1",
         "home.servantView",
         !userModel().data.needShowServantRed.empty(),
         true,
         {"assets/image/servant/listBg.jpg"}},
        {"gBtn2", "home.propsView", false, false, {bagBackdrop}},
        {"gBtn3", "home.missionView", state.isRed(RedSlot::missions), false, {bagBackdrop}},
        {"gBtn4", "map.archiveView", state.isRed(RedSlot::achievements), true, {"assets/image/scene/archive/bg.jpg"}},
        {"gBtn5", "home.shopView", false, false, {bagBackdrop}},
        {"gBtn6",
         "active.activeView",
         state.isRed(RedSlot::welfare),
         true,
         {"assets/image/bg/bg85.png", {"assets/image/other/mask3.jpg", Filter::mask}}},
    };
}

// The first two entries serve the screens behind the top bar. The bag's picture comes again with
// each button that uses it: with all six screens present the list has eight entries, four of them
// that picture.
std::vector<gFunc::Backdrops> barBackdrops() {
    std::vector<gFunc::Backdrops> backdrops{{"assets/image/profile/backdrop.jpg"}, {bagBackdrop}};
    for (const BottomButton& entry : bottomButtons()) {
        if (!entry.backdrops.empty() && gFunc::hasScene(entry.scene)) backdrops.push_back(entry.backdrops);
    }
    return backdrops;
}

void spreadBottomButtons(const Group& row) {
    std::vector<Ref<Node>> buttons;
    for (const BottomButton& entry : bottomButtons()) {
        const Ref<Node> button = row.find(entry.node);
        if (!button) continue;
        button->isVisible = gFunc::hasScene(entry.scene);
        buttons.push_back(button);
    }
    if (buttons.empty()) return;

    // The ends are read before the hidden buttons are dropped, so the remaining ones fill the
    // whole span even if an outer button is hidden.
    const double left = buttons.front()->x, right = buttons.back()->x;
    std::erase_if(buttons, [](const Ref<Node>& button) { return !button->isVisible; });
    // At least one gap, so that a lone button divides 0 by 1 and stands at the left end. Four
    // buttons between 60 and 660 have three gaps and stand at 60, 260, 460 and 660.
    const double gaps = std::max(std::ssize(buttons) - 1.0, 1.0);
    for (int index = 0; index < std::ssize(buttons); ++index)
        buttons[index]->x = std::round(std::lerp(left, right, index / gaps));
}

Action homeTop(Group& topBar) {
    const auto recharge = topBar.f<ui::Button>("btnRecharge");
    recharge->setBounds(Bounds::around({}, {100, 80}));
    recharge->onRelease = opening(topBar, "home.rechargeView");
    addOwnHead(*topBar.f("gHead"));
    topBar.f("gOffice")->add(playerFigure::createOfficeNameImg(), {}, anchor::left);

    // Looks the nodes up by name at each run, so these four names must stay in the layout. It is
    // run once below, so that the bar is filled before the caller gets it.
    const Action refreshTopMsg{topBar, [&topBar] {
                                   topBar.f<Text>("txtNickName")->setText(userModel().data.nickName);
                                   showInfluence(*topBar.f("gInfluence"));
                                   showResources(*topBar.f("gResource"));
                               }};
    refreshTopMsg();
    return refreshTopMsg;
}

void homeBottom(Group& bottomBar) {
    spreadBottomButtons(*bottomBar.f("gButton"));
    for (const BottomButton& entry : bottomButtons()) {
        const auto button = bottomBar.f("gButton")->find(entry.node).as<Group>();
        if (!button) continue;
        if (const auto dot = button->find("imgRed")) dot->isVisible = entry.isRed;
        const Action open = opening(*button, entry.scene);
        // `clicks` chooses between a tap that goes through `withClick` and one that opens the
        // screen directly.
        gFunc::setTap(*button->f<Node>("imgBtn"), entry.clicks ? withClick(open) : open);
    }
}

// Rests on `inHome` alone, which is only read here.
void homeORmap() {
    gFunc::gotoScene(userModel().sceneData.inHome ? "home.homeView" : "map.mapView");
}

// Adds to the group without clearing it, so a second call would put a second head there. Whether a
// promotion is due is asked only now; a ring does not appear or go by itself later. The ring is
// added before the head to lie beneath it.
void addOwnHead(Group& gHead, double ringScale) {
    if (userModel().getIsCanUp()) {
        const auto ring = gHead.insertWithTag(
            "promotionRing", createEffectSprite({.name = "circle_light_1", .time = 1500ms, .loop = endless}),
            {-3, -54});
        ring->setColor({1, 1, 0});
        ring->setScale(ringScale);
    }
    const auto head = gHead.add(playerFigure::createHead(), {-4, 5}, anchor::bottom);
    head->name = "head";
    gFunc::setTap(*head, withClick(opening(*head, "home.userView")));
}

void showInfluence(Group& gInfluence) {
    gInfluence.clear();
    gInfluence.add(createNumImg(numlib::Y(userModel().getInfluence()), {.imgType = 1, .xSpan = 3}));
}

void showResources(const Group& gResource) {
    for (const Ref<Node>& child : gResource.children()) {
        // Children that are not groups are passed over; each group is expected to hold a
        // `txtValue`.
        if (const Group* counter = child->asGroup())
            counter->f<Text>("txtValue")->setText(playerValueText(child->name));
    }
}

}  // namespace tavorin::gUI
