/*
 * Compares the present office with the next and carries out the promotion. A tap on the button
 * checks the merit and sends the request; the reply runs the bar to its new value, and then the
 * celebration covers the page. When that closes, refreshUp() shows the following pair of offices,
 * or closes the page if there is none.
 */
#include "scene/home/user/promotionPage.h"

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/merit.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/roleReport.h"
#include "model/userModel.h"
#include "scene/home/user/promotionCelebration.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::profile {
namespace {

// A null office leaves the column blank, as the old name and lines are cleared before the return.
void showOffice(const Group& column, const OfficeRow* office) {
    const auto detail = column.f("gDetail");
    detail->clear();
    column.f<Text>("txtLongName")->setText(office ? office->name : "");
    if (!office) return;
    for (const Benefit& benefit : benefitsOf(*office, BenefitList::page)) {
        // The child count is read before the line is added, so the offsets run 0, 40, 80.
        detail->add(newText(benefit.label + benefit.value + benefit.unit, {.size = 20, .color = gColor::color3}),
                    {0, detail->numChildren() * 40}, anchor::left);
    }
}

}  // namespace

PromotionPage::PromotionPage(Ref<UserViewModel> model, Action onClose)
    : model_(std::move(model)), onClose_(std::move(onClose)) {
    add(ui::newMaskLayer(1));
    layout_ = add(ui::load("assets/json/user/userUpView.json"));
    layout_->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, [this] { close(); }});
    layout_->f("gRole")->setMask("assets/image/other/mask2.jpg").y = 320;
    bar_ = gUI::pakProgress(layout_->f<Node>("imgProgress"));
    btnUp_ = layout_->f<ui::Button>("btnUp");
    btnUp_->onRelease = gUI::withClick({*this, [this] { askForPromotion(); }});
    refreshUp();
}

// Runs at the start and again after a promotion, so it empties what it fills. It also enables the
// button that celebrate() disabled.
void PromotionPage::refreshUp() {
    const OfficeRow* next = userModel().getNextOfficeCfg();
    if (!next) return close();
    showOffice(*layout_->f("gLeft"), userModel().getOfficeCfg());
    showOffice(*layout_->f("gRight"), next);

    const PlayerData& player = userModel().data;
    const auto figures = layout_->f("gRole");
    figures->clear();
    figures->add(playerFigure::createBody({player.figureID, player.officeLV}), {-185, 0});
    figures->add(playerFigure::createBody({player.figureID, next->officeLV}), {185, 0});

    bar_.setValue(gFunc::meritPercent());
    layout_->f<Text>("txtProgress")->setText("政績：" + gFunc::meritText());
    btnUp_->setEnabled(true);
}

void PromotionPage::askForPromotion() {
    if (!userModel().getIsCanUp()) {
        gUI::showTextOption({.texts = {"政績不足，無法升官！"}, .showType = gUI::ShowType::okOnly});
        return;
    }
    // The merit needed is read before the request, because the reply raises the office level and
    // the next office would then be a different one.
    model_->reqOfficeUp({*this, [this, needed = userModel().getNextOfficeCfg()->exp] { celebrate(needed); }});
}

// Runs once the model holds the new level and the remaining merit, so the milestone test compares
// the office just reached.
void PromotionPage::celebrate(Amount meritNeeded) {
    const PlayerData& player = userModel().data;
    btnUp_->setEnabled(false);
    submitExtraData(RoleReport::promoted);
    if (player.officeLV == 5 || player.officeLV == 10) submitExtraData(RoleReport::milestonePromotion);

    const Action showNextOffice{*this, [this] { refreshUp(); }};
    // The bar goes to the remaining merit as a share of the old requirement: with 200 left of 500
    // needed, it stops at 40. The lower bound of 1 prevents a division by zero.
    animations::changeValue(*this, {.fromValue = bar_.value(),
                                    .toValue = 100.0 * player.exp / std::max<Amount>(meritNeeded, 1),
                                    .onChange = {*this, [this](double value) { bar_.setValue(value); }},
                                    .onComplete = {*this, [this, showNextOffice] {
                                                       const OfficeRow* office = userModel().getOfficeCfg();
                                                       // Without a row for the new office there is nothing
                                                       // to celebrate, so the page moves straight on.
                                                       if (!office) return showNextOffice();
                                                       add(make<PromotionCelebration>(*office, showNextOffice));
                                                   }}});
}

void PromotionPage::close() {
    remove();
    onClose_();
}

}  // namespace tavorin::profile
