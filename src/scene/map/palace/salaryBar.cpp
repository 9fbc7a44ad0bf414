#include "scene/map/palace/salaryBar.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/commonButton.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::palace {
namespace {

constexpr Point buttonPlace{245, 26};
constexpr double left = -310;
constexpr int firstSovereignTitle = 192;
constexpr TextStyle yellowStyle{.size = 24, .color = gColor::yellow};

std::string_view salaryLabel(int honorID) {
    if (!UserModel::isHonorSay(honorID)) return "俸祿：";
    return honorID < firstSovereignTitle ? "王爺俸祿：" : "帝王俸祿：";
}

}  // namespace

SalaryBar::SalaryBar(Ref<PalaceViewModel> model) : model_(std::move(model)) {
    add(ui::newSprite9Image("assets/image/image9/image89.png", {690, 190}, 20));
    addTexts();
    const bool isDue = userModel().sceneData.isGetSalary;
    stamp_ = add(gUI::newClaimStamp(!isDue), buttonPlace);
    if (!isDue) return;
    button_ = add(
        gUI::createCommonButton(
            {.text = "膜拜", .width = 140, .height = 60, .onRelease = gUI::withClick({*this, [this] { claim(); }})}),
        buttonPlace);
}

void SalaryBar::addTexts() {
    const int honorID = userModel().data.honorID;
    add(newText("向諸位王爺膜拜，領取官品俸祿", {.size = 26}), {left, -52}, anchor::left);
    const auto label = add(newText("我的官品：", yellowStyle), {left, 2}, anchor::left);
    const Ref<Node> rank = UserModel::isHonorSay(honorID) ? Ref<Node>(playerFigure::createHonorImg(honorID))
                                                          : newText(userModel().getOfficeName(), yellowStyle);
    add(rank, {label->bounds().right, label->y}, anchor::left);
    add(newText(fmt::format("{}{}元寶", salaryLabel(honorID), model_->salary().amount), yellowStyle), {left, 52},
        anchor::left);
}

void SalaryBar::claim() {
    button_->isVisible = false;
    model_->reqGetSalary({*this, [this] { stamp_->stamp({*this, [this] { raiseSalary(); }}); }});
}

void SalaryBar::raiseSalary() {
    gMusic().playEffect("get1");
    const auto award = add(gUI::createAwardEffect(model_->salary()), buttonPlace - Point(0, 60));
    tween::to(*award, {.alpha = 0, .time = 500ms, .delay = 1000ms});
    tween::to(*award, {.y = award->y - 100, .time = 1500ms, .onComplete = {*award, [award] { award->remove(); }}});
}

}  // namespace tavorin::palace
