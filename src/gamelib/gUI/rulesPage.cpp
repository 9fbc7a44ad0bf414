/*
 * Makes a rules button and the popup that it opens. A tap hands the button's page to
 * `systemRules`, which looks up that page's lines in the client tables and lays them out in a
 * scrolling list. The popup goes onto the stage, not into the screen that holds the button.
 */
#include "gamelib/gUI/rulesPage.h"

#include "data/clientData.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Size listSize{550, 330};
constexpr double fontSize = 22;
constexpr double rowGap = 15;

Ref<Node> newRuleList(const std::vector<RuleLine>& rules) {
    const auto list = newScrollView({.size = listSize, .padding = {.top = 30}});
    double top = 0;
    for (const RuleLine& rule : rules) {
        const auto label =
            list->add(newText(rule.label, {.size = fontSize, .color = gColor::black}), {0, top}, anchor::topLeft);
        // The text gets the width that its label leaves: beside a label 60 wide, 490 of the 550.
        const auto text = list->add(ui::newMultiText({.texts = {rule.text},
                                                      .size = fontSize,
                                                      .width = listSize.width - label->width(),
                                                      .yDis = 10,
                                                      .defaultColor = gColor::black}),
                                    {label->width(), top});
        // The taller of the two sets the row's height, since a text may wrap over several lines:
        // 26 and 58 put the next row 58 + 15 = 73 lower.
        top += std::max(label->height(), text->height()) + rowGap;
    }
    return list;
}

}  // namespace

Ref<Group> createRuleBtn(RulesPage page) {
    const bool isArena = page == RulesPage::yamen || page == RulesPage::allianceFight;
    auto button = newGroup();
    button->name = "btnRule";
    button->add(newImage(isArena ? "assets/image/button/btn92.png" : "assets/image/button/btn90.png"));
    // The page is captured by value, as the tap comes long after this call has returned.
    gFunc::setTap(*button, withClick({*button, [page] { systemRules(page); }}));
    return button;
}

Ref<Group> systemRules(RulesPage page) {
    const auto popup = stage().add(make<Popup>(0.5));
    const auto box = popup->panel().add(newGroup(), screen::center);
    box->add(newImage("assets/image/box/box102.png"));
    box->add(newImage("assets/image/tip/tip144.png"), {13, -213});
    box->add(newRuleList(valueOr(clientData().data().systemRules, page)));
    box->insertWithTag("btnClose",
                       ui::newButton({.image = "assets/image/button/btn91.png", .onRelease = popup->closeAction()}),
                       {270, -214});
    popup->popIn();
    return popup;
}

}  // namespace tavorin::gUI
