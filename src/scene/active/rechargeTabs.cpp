/*
 * Supplies the pieces that recharge tabs share: a window's dates with a live countdown, a tier's
 * progress bar, and a button to the store. The functions add their nodes to the group they are
 * given and keep no state of their own; after they return, what remains is the nodes, the
 * countdown and the callbacks bound to them.
 */
#include "scene/active/rechargeTabs.h"

#include <fmt/format.h>

#include "data/tables/activeTime.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::active {

void addWindowHead(Group& content, const ActiveWindow& window) {
    content.add(newText("活動日期：" + window.dateSpan(timelib::formatDate), {.size = 24, .color = gColor::yellow}),
                {375, tabContentTop + 20});
    const auto line = content.add(newText("", {.size = 24, .color = gColor::lightWhite}), {375, tabContentTop + 55});
    // Bound to the countdown line, while the dialog's OK is bound to the user model, so the way
    // home does not hang on a node of the tab.
    const Action ended{
        *line, [] {
            gUI::showTextOption({.texts = {"活動已結束"},
                                 .showType = gUI::ShowType::okOnly,
                                 .okListener = {userModel(), [] { gFunc::gotoScene("home.homeView"); }}});
        }};
    gFunc::countDown(
        {.text = line,
         .stages = gFunc::phaseStages(
             window, {{.phase = ActivePhase::announced, .words = gFunc::labelled("距開始時間：")},
                      {.phase = ActivePhase::running, .words = gFunc::labelled("距結束時間："), .onEnd = ended}}),
         .isCallback = true});
}

void addTierBar(Group& panel, Point place, Amount amount, Amount goal) {
    panel.add(newImage("assets/image/progress/progress2_bg1.png"), place, anchor::left);
    const auto fill = panel.add(newImage("assets/image/progress/progress2.png"), place + Point(5, 0), anchor::left);
    // A percentage, not a fraction: 30 of 120 gives 25. A goal of zero or less counts as reached,
    // which also keeps the division from a zero divisor.
    const double share = goal > 0 ? 100.0 * static_cast<double>(amount) / static_cast<double>(goal) : 100;
    // An overshoot such as 150 of 100 fills the bar to 100, while the text below still reads
    // "150/100".
    gUI::pakProgress(fill, std::clamp(share, 0.0, 100.0));
    panel.add(ui::newStrokeText(fmt::format("{}/{}", amount, goal),
                                {.size = 20, .color = gColor::lightWhite, .strokeColor = gColor::black}),
              place + Point(250, 0));
}

Ref<Node> addRechargeButton(Group& panel, Point place) {
    const auto button = panel.add(gUI::createCommonButton({.text = "前往充值"}), place);
    button->btn->normalImage().setColor(gColor::hex("ffb6c8"));
    button->btn->onRelease = gUI::withClick({panel, [] { gFunc::gotoScene("home.rechargeView"); }});
    return button;
}

}  // namespace tavorin::active
