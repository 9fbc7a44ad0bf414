/*
 * Shows the player's profile in three panels: person and office, attributes, and resources. The
 * texts are read from the shared user model at each refresh, so whatever changes that model must
 * be followed by a refresh here. Closing the promotion page refreshes all three panels, while a
 * successful expansion refreshes only the resources.
 */
#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gFunc/merit.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/home/user/promotionPage.h"
#include "ui/ui.h"

namespace tavorin::profile {
namespace {

// Both the confirmation frame and the request use this ID, so the prop shown is the one spent.
constexpr int expansionPropID = 20;

// Fills txtField1, txtField2 and so on in the order of the texts. The panel must have a field for
// each text, and reordering the list moves values to other fields.
void fillFields(const Group& panel, std::initializer_list<std::string> texts) {
    int number = 0;
    for (const std::string& text : texts) panel.f<Text>(fmt::format("txtField{}", ++number))->setText(text);
}

class UserView final : public View<UserViewModel> {
    void create() override {
        layout_ = add(ui::load("assets/json/user/userView.json"));
        layout_->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, gUI::homeORmap});
        layout_->f<ui::Button>("gTop/btn")->onRelease = gUI::withClick({*this, [this] { createUpView(); }});
        layout_->f("gTop/gRole")->setMask("assets/image/other/mask1.png").y = -290;
        wireExpansion("gBottom/imgAddMoney", ProductionAward::moneyLV);
        wireExpansion("gBottom/imgAddFood", ProductionAward::foodLV);
        refreshUserDetail();
    }

    void refreshUserDetail() {
        showPerson(*layout_->f("gTop"));
        showAttributes(*layout_->f("gCenter"));
        showResources();
    }

    // Safe to repeat only because the VIP and figure groups are emptied before they are filled.
    void showPerson(Group& top) {
        const PlayerData& player = userModel().data;
        top.f<Text>("txtName")->setText(player.nickName);
        top.f<Text>("txtOfficeName")->setText(userModel().getOfficeName());
        top.f<Text>("txtServantNum")->setText(fmt::format("編號：{}", player.userID));
        top.f("gVip")->clear();
        top.f("gVip")->add(playerFigure::createVipImg(), {}, anchor::left);
        top.f("gRole")->clear();
        top.f("gRole")->add(playerFigure::createBody())->setScale(1.2);

        const auto button = top.f<Node>("btn");
        // The button and its hint appear only while there is a next office, even if the merit for
        // it is still lacking.
        button->isVisible = top.f<Node>("btnTip")->isVisible = userModel().getNextOfficeCfg() != nullptr;
        // The old glow goes before the early return. Otherwise it would linger after a promotion
        // that uses up the merit, and a second one would be stacked on it when merit still
        // suffices.
        discard(glow_);
        if (!userModel().getIsCanUp()) return;
        glow_ = top.add(gUI::createEffectSprite({.name = "circle_light_2", .time = 1500ms, .loop = endless}),
                        button->position());
        glow_->setScale(2.5);
    }

    static void showAttributes(const Group& panel) {
        panel.f<Text>("txtTitle")->setText(fmt::format("我的勢力：{}", userModel().getInfluence()));
        const PlayerData& player = userModel().data;
        fillFields(panel, {fmt::format("武力：{}", player.force), fmt::format("智力：{}", player.brains),
                           fmt::format("政治：{}", player.political), fmt::format("魅力：{}", player.charm)});
    }

    void showResources() {
        const PlayerData& player = userModel().data;
        fillFields(*layout_->f("gBottom"), {fmt::format("銀兩：{}", player.money), fmt::format("糧草：{}", player.food),
                                            fmt::format("士兵：{}", player.soldier), "政績：" + gFunc::meritText()});
    }

    // Wires one icon in two steps: the tap opens a confirmation frame, and only its OK listener
    // sends the request. The production travels as a number in `attach`, which is how one prop
    // serves both money and food.
    void wireExpansion(std::string_view node, ProductionAward production) {
        const Action expand{*this, [this, production] {
                                gReq().reqUseProp({.propID = expansionPropID, .attach = static_cast<int>(production)},
                                                  {*this, [this] {
                                                       gUI::toast("擴建成功！");
                                                       // The new counts are read from the model here, so
                                                       // the reply has to be applied before this callback
                                                       // runs.
                                                       showResources();
                                                   }});
                            }};
        gFunc::setTap(*layout_->f<Node>(node), gUI::withClick({*this, [expand] {
                                                                   gUI::createItemFrame({.prop = expansionPropID,
                                                                                         .text1 = "是否使用",
                                                                                         .text2 = "進行擴建？",
                                                                                         .okListener = expand});
                                                               }}));
    }

    // The page shares this view's model and sends its request through it. On closing, the office
    // name, figure, button and glow are all brought up to date.
    void createUpView() {
        add(make<PromotionPage>(model_, Action{*this, [this] { refreshUserDetail(); }}));
    }

    Ref<Group> layout_;
    Ref<Node> glow_;
};

// Constructing this object ties the view to the name "home.userView"; nothing else here refers to
// the class.
const SceneEntry<UserView> entry{"home.userView"};

}  // namespace
}  // namespace tavorin::profile
