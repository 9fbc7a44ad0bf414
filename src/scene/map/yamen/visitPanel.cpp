/*
 * Shows a popup with tabs for the messages of defended visits, the list of enemies and, for users
 * who have it switched on, the chase. Choosing a tab empties one content group and fills it again,
 * and the rows look up their data in the model by index as they are built. An enemy's row can open
 * the dispatch of a servant for revenge, passing on that enemy's user id. What a row says about a
 * player depends on the arena variant, which shows either the score or the area.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "scene/map/yamen/noticeLines.h"
#include "scene/map/yamen/visitTabs.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr double contentWidth = 660;
constexpr double tabGap = 180;
// Pages count from 1, in the order in which the tabs are added, so this number holds only while
// the chase stays third.
constexpr int chaseTab = 3;
// The button's place is worked out from this size: 330 - 75.5 = 254.5 across and 69 + 32 = 101
// down. A change of size therefore keeps its right and top edges where they are.
constexpr Size revengeSize{151, 64};
/// At the row's right edge, its top 69 below the row's.
constexpr Point revengePlace{contentWidth / 2 - revengeSize.width / 2, 69 + revengeSize.height / 2};

Ref<Group> placePlate(int place) {
    const auto plate = newGroup();
    plate->add(newImage("assets/image/other/rank4.png"));
    const std::string number = std::to_string(place);
    const auto digits = plate->add(gUI::createNumImg(number, {.imgType = 10}));
    // The digits start 12 further left for each one, so 7 begins at -12 and 12 at -24, which keeps
    // longer numbers from drifting off to the right.
    digits->x = -12.0 * static_cast<double>(number.size());
    return plate;
}

class VisitPanel final : public gUI::Popup {
public:
    explicit VisitPanel(ArenaScreens& screens) : Popup(0.6), screens_(screens) {
        box_ = panel().add(gUI::createCommonBox(730, 960), screen::center);
        box_->addTitle("assets/image/title/title57.png");
        box_->btnClose->onRelease = closeAction();
        frame_ = panel().add(ui::newSprite9Image("assets/image/image9/image28.png", {680, 800}, ui::Edges(20)),
                             {screen::center.x, screen::center.y + 40});
        content_ = panel().add(newGroup());
        tabs_ =
            panel().add(make<gUI::TabBar>(gUI::TabBar::Options{.listener = {*this, [this](int page) { show(page); }}}));
        const bool hasChase = userModel().data.isOpenYamenChase;
        const std::vector<std::string> names = hasChase ? std::vector<std::string>{"防守消息", "仇人", "追捕"}
                                                        : std::vector<std::string>{"防守消息", "仇人"};
        for (std::size_t k = 0; k < names.size(); ++k) {
            // Spreads the tabs evenly about the centre of the screen: three stand at -180, 0 and
            // 180 from it, two at -90 and 90.
            const double x =
                screen::center.x + (static_cast<double>(k) - (static_cast<double>(names.size()) - 1) / 2) * tabGap;
            tabs_->addTab(names[k], {x, screen::center.y - 410});
        }
        // Checking the first tab draws its page through show, so the frame and the content group
        // have to be made before this.
        tabs_->check(1);
        popIn();
    }

private:
    // The old page is cleared before the new one is built, since all pages share the group. The
    // frame's height is set on every change, because the chase tab shortens it to 730 and the
    // others need 800 back.
    void show(int page) {
        content_->clear();
        frame_->setHeight(page == chaseTab ? 730 : 800);
        if (page == 1) showDefence();
        if (page == 2) showEnemies();
        if (page == chaseTab) content_->add(createChaseTab(screens_, *this), {0, 0});
    }

    void showEmpty(std::string_view text) {
        content_->add(newText(text, {.size = 38, .color = gColor::grayYellow}),
                      {screen::center.x, screen::center.y + 40}, anchor::center);
    }

    void showDefence() {
        const Json& rows = screens_.model().getDefendListTimes();
        if (rows.size() == 0) return showEmpty("暫無防守信息");
        // Row heights are asked for one by one here, since a streak makes a message taller; the
        // enemies' list gets by with a fixed 150.
        content_->add(
            gUI::createRowView({.width = contentWidth,
                                .height = 780,
                                .rowNum = rows.size(),
                                .rowHeightOf = {*this, [this](int index) { return defenceHeight(index); }},
                                .createItemFunc = {*this, [this](Group& row, int index) { fillDefence(row, index); }}}),
            {screen::center.x, screen::center.y + 40});
    }

    /// A message that tells a streak takes one more line.
    double defenceHeight(int index) const { return screens_.model().data.defendInfo[index].integer(9) > 2 ? 220 : 180; }

    void fillDefence(Group& row, int index) {
        const Json& message = screens_.model().data.defendInfo[index];
        const bool isStreak = message.integer(9) > 2;
        // Taken from the same function that the row view asks, so the score line and the rule,
        // both placed up from the bottom, match the room the row was given.
        const double height = defenceHeight(index);
        row.add(placePlate(index), {-280, 40});
        row.add(newText(playerLine(message.text(1), message.text(2)), {.size = 26, .color = gColor::orange}),
                {-230, 30}, anchor::left);
        row.add(newText(YamenViewModel::getVisitTime(message.amount(5)), {.size = 22, .color = gColor::orange}),
                {310, 30}, anchor::right);
        // The colour follows the cases of defenceLine: pink grey when the visitor beat somebody or
        // everybody, and the text control's own default when he was sent off.
        const auto line = ui::newMultiText({.texts = defenceLine(message),
                                            .size = 26,
                                            .width = 560,
                                            .defaultColor = message.integer(8) == 1 || message.amount(4) > 0
                                                                ? std::optional(gColor::pinkGray)
                                                                : std::nullopt});
        row.add(line, {-230, 60});
        // Placed by the measured height of the message, so it clears a wrapped text: one 66 high
        // puts the streak at 60 + 66 + 5 = 131.
        if (isStreak)
            row.add(newText("完成了" + message.text(9) + "連殺", {.size = 22, .color = gColor::red}),
                    {-230, 60 + line->height() + 5}, anchor::topLeft);
        const Amount change = message.amount(6);
        const bool isLoss = change < 0;
        // The sign is written separately and the amount without it, so -20 reads -20 rather than
        // --20, and no change reads +0.
        std::string score = fmt::format("對戰信息：衙門分數 {}{}", isLoss ? "-" : "+", isLoss ? -change : change);
        // Type 5 is the one defenceLine words as 追捕, and the note on doubling is added to a loss
        // only.
        if (isLoss && message.integer(7) == 5) score += "(損失雙倍分數)";
        row.add(newText(score, {.size = 22, .color = isLoss ? gColor::red : gColor::green}), {-230, height - 30},
                anchor::left);
        row.add(newImage("assets/image/other/rule1.png", {contentWidth, 2}), {0, height - 2});
    }

    void showEnemies() {
        const Json& rows = screens_.model().getEnemyListTimes();
        if (rows.size() == 0) return showEmpty("暫無仇人信息");
        content_->add(
            gUI::createRowView({.width = contentWidth,
                                .height = 780,
                                .rowHeight = 150,
                                .rowNum = rows.size(),
                                .isTableView = true,
                                .createItemFunc = {*this, [this](Group& row, int index) { fillEnemy(row, index); }}}),
            {screen::center.x, screen::center.y + 40});
    }

    // Rows are a fixed 150 high, so the rule at 148 closes each one off.
    void fillEnemy(Group& row, int index) {
        const Json& enemy = screens_.model().data.enemyInfo[index];
        row.add(placePlate(index), {-280, 40});
        row.add(newText(playerLine(enemy.text(2), enemy.text(3)), {.size = 26, .color = gColor::orange}), {-230, 30},
                anchor::left);
        row.add(newText("官品：" + UserModel::getOfficeName(enemy.integer(4)), {.size = 22}), {-230, 70}, anchor::left);
        row.add(newText("勢力：" + enemy.text(5), {.size = 22}), {-230, 105}, anchor::left);
        row.add(newText(YamenViewModel::getVisitTime(enemy.amount(6)), {.size = 22, .color = gColor::orange}),
                {310, 30}, anchor::right);
        row.add(newImage("assets/image/other/rule1.png", {contentWidth, 2}), {0, 148});
        // The revenge button is the last thing added, so leaving here drops it alone and keeps the
        // rest of the row.
        if (!screens_.model().isFightingOpen()) return;
        // Copied as a plain number, so the button's handler does not hold on to the JSON row it
        // came from.
        const Amount userID = enemy.amount(1);
        const auto button =
            row.insertWithTag(fmt::format("btnRevenge{}", index),
                              ui::newButton({.image = "assets/image/button/btn36.png",
                                             .over = "assets/image/button/btn36_over.png",
                                             .text = "復仇",
                                             .size = 26,
                                             // The revenge button plays no click of its own.
                                             .onRelease = {*this, [this, userID] { revenge(userID); }}}),
                              revengePlace);
        // The size is set after the button is made, and it has to stay the one from which
        // revengePlace was worked out.
        button->setSize(revengeSize);
    }

    /// A visitor with the score, or with the area where visitors come from another.
    std::string playerLine(std::string_view name, std::string_view score) const {
        // Without honours the score passed in is not used, and the variant joins the name with the
        // rival's area instead.
        const YamenViewModel& model = screens_.model();
        if (!model.variant.hasHonours) return model.variant.rivalName(name, model.rivalArea());
        return fmt::format("{} (衙門分數：{})", name, score);
    }

    // Hands over the fight type and the enemy's id with no servant set, and passes this popup
    // along as the second argument.
    void revenge(Amount userID) {
        openDispatch(screens_, *this, {.fightType = FightType::revenge, .enemyUserID = userID}, DispatchKind::revenge);
    }

    ArenaScreens& screens_;
    Ref<gUI::CommonBox> box_;
    Ref<ui::Sprite9Image> frame_;
    Ref<Group> content_;
    Ref<gUI::TabBar> tabs_;
};

}  // namespace

// Adds the popup to the arena's view under a tag; its first page is already drawn by the time it
// is inserted.
void createVisitView(ArenaScreens& screens) {
    screens.view().insertWithTag("visitPanel", make<VisitPanel>(screens));
}

}  // namespace tavorin::yamen
