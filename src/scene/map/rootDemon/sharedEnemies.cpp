/*
 * Shows a popup with what the alliance shares: one tab for enemies and boxes still open, one for
 * those dealt with. Choosing a tab leads to visit, which either draws the rows kept for that tab
 * or has the view model fetch a new list, keeps a copy and then draws it. draw empties the content
 * group and rebuilds it, with fill laying out one row at a time. The sort direction lives in the
 * view model, while rows and fetch times live in the box. The button of a row checks the event
 * before it leads on to the fight or the box.
 */
#include "scene/map/rootDemon/sharedEnemies.h"

#include <array>

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/bossFight.h"
#include "scene/map/rootDemon/demonTables.h"
#include "scene/map/rootDemon/encounters.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

constexpr Size listSize{620, 720};
constexpr double rowHeight = 150;

/// What a tab keeps while the box is open: its list and when it may fetch again.
struct TabState {
    // A copy, because the replies for both tabs land in the model's single `allianceEnemy` list.
    std::vector<SharedEnemy> rows;
    // Before this moment a visit draws the kept rows; from it onwards a visit asks for new ones.
    GameTime nextFetch = 0;
};

class SharedEnemies final : public gUI::Popup {
public:
    SharedEnemies(DemonNav nav, Group& group, Action onRefresh)
        : Popup(0.8), nav_(std::move(nav)), model_(nav_.model), group_(&group), onRefresh_(std::move(onRefresh)) {
        // One refresh period in the past, so that with a `timeRefresh` of 0 or more the first
        // visit to either tab fetches instead of drawing an empty list.
        const GameTime start = timelib::getCurTime() - model_->timeRefresh;
        for (TabState& tab : tabs_) tab.nextFetch = start;
        box_ = panel().add(gUI::createCommonBox(680, 1000), screen::center);
        box_->addTitle("assets/image/scene/rootDemon/title/title3.png");
        box_->btnClose->onRelease = closeAction();
        box_->add(
            ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width + 16, listSize.height + 16}, 20),
            {0, 40});
        bar_ = box_->add(make<gUI::TabBar>({.listener = {*this, [this](int page) { visit(page); }}}));
        bar_->addTab("未擊殺", {-110, -420});
        bar_->addTab("已擊殺", {110, -420});
        // Has to exist before a tab is checked below, since the tab's listener leads to draw,
        // which clears this group.
        content_ = box_->add(newGroup());
        bar_->check(1);
        popIn();
    }

private:
    // `page` counts from 1 and `tabs_` from 0. With a `timeRefresh` of 30 and a reply at second
    // 1000, a visit at 1029 draws the kept rows and one at 1030 fetches again.
    void visit(int page) {
        TabState& tab = tabs_[page - 1];
        if (timelib::getCurTime() < tab.nextFetch) return draw(page);
        model_->reqAllianceEnemy(page, {*this, [this, page] {
                                            TabState& fetched = tabs_[page - 1];
                                            // The rows go to the tab that asked for them, even if
                                            // the player has changed tabs while waiting.
                                            fetched.rows = model_->allianceEnemy;
                                            fetched.nextFetch = timelib::getCurTime() + model_->timeRefresh;
                                            // A late reply must not paint its list over the other
                                            // tab; its rows are kept and drawn on the next visit
                                            // within the refresh period.
                                            if (bar_->current() == page) draw(page);
                                        }});
    }

    void draw(int page) {
        content_->clear();
        const std::vector<SharedEnemy> rows =
            page == 1 ? getAllianceOrder(tabs_[0].rows, model_->allianceOrder) : getKillList(tabs_[1].rows);
        if (page == 1) {
            // The count is taken after getAllianceOrder, so entries it leaves out are not counted
            // either.
            content_->add(newText(fmt::format("共享敵軍：{}/{}", rows.size(), model_->allianceMaxNum),
                                  {.size = 26, .color = gColor::lightWhite}),
                          {-300, -360}, anchor::left);
            content_->add(gUI::createCommonButton({.text = model_->allianceOrder == 0 ? "升序" : "降序",
                                                   .btnType = 36,
                                                   .onRelease = gUI::withClick({*this, [this] { flipOrder(); }})}),
                          {0, 450});
        }
        content_->add(gUI::createRowView({.width = listSize.width,
                                          .height = listSize.height,
                                          .rowHeight = rowHeight,
                                          .rowNum = static_cast<int>(rows.size()),
                                          .delayRow = 10,
                                          .createItemFunc = {*this,
                                                             [this, rows, page](Group& row, int index) {
                                                                 // Row numbers start at 1. The function owns its copy
                                                                 // of the list, so rows made later still match
                                                                 // `rowNum`, even when a fetch has replaced the tab's
                                                                 // rows meanwhile.
                                                                 fill(row, rows[index - 1], page);
                                                             }},
                                          .emptyText = gUI::emptyListText}),
                      {0, 40});
    }

    // Redraws from the kept rows without a request. The direction is written to the model, so a
    // box opened later on the same model starts with it.
    void flipOrder() {
        model_->allianceOrder = model_->allianceOrder == 0 ? 1 : 0;
        tabs_[0].rows = getAllianceOrder(tabs_[0].rows, model_->allianceOrder);
        draw(1);
    }

    void fill(Group& row, const SharedEnemy& enemy, int page) {
        const double mid = rowHeight / 2;
        row.add(ui::newSprite9Image("assets/image/image9/image21.png", {listSize.width - 10, rowHeight - 8}, 20),
                {0, mid});
        row.add(newImage(fmt::format("assets/image/scene/rootDemon/icon/{}.png", enemy.npcID), {100, 100}),
                {-240, mid});
        const auto name = row.add(newText(npcName(enemy.npcID), {.size = 26, .color = gColor::orange}),
                                  {-175, mid - 40}, anchor::left);
        const bool isEnemy = isFought(enemy.npcID);
        if (page == 1 && isEnemy) {
            // Placed by the measured width of the name, so the name has to be added first. Boxes
            // have no HP to show.
            row.add(newText(" (" + bloodPercentText(enemy.hp, enemy.fullHP, hpPercent) + "%)",
                            {.size = 26, .color = gColor::green}),
                    {name->x + name->width(), mid - 40}, anchor::left);
        }
        row.add(newText("發現者：" + enemy.finder, {.size = 22, .color = gColor::lightWhite}), {-175, mid},
                anchor::left);
        if (page == 1) {
            // Takes the enemy by value, so the button does not depend on the list the row was
            // filled from.
            const Action go{*this, [this, enemy] { isFought(enemy.npcID) ? fight(enemy) : goToBox(enemy); }};
            row.add(gUI::createCommonButton(
                        {.text = isEnemy ? "戰斗" : "前往", .btnType = 36, .onRelease = gUI::withClick(go)}),
                    {220, mid});
            // What follows, the killer or opener and the awards, belongs to the second tab alone.
            return;
        }
        row.add(newText((isEnemy ? "擊殺者：" : "開啟者：") + enemy.killer, {.size = 22, .color = gColor::lightWhite}),
                {-175, mid + 30}, anchor::left);
        std::string award;
        // With exactly three awards the first amount is shown twice, as score and as points, and
        // the third is the item: amounts 50, 50 and 2 read +50, +50 and x2. Any other list shows
        // just its first award, and an empty one leaves the text blank.
        if (enemy.awards.size() == 3) {
            const Amount n = enemy.awards.front().amount;
            const AwardTuple& prop = enemy.awards[2];
            award = fmt::format("分數+{}、積分+{}、{}x{}", n, n, userModel().getFormatName(prop), prop.amount);
        } else if (!enemy.awards.empty()) {
            award = userModel().getFormatName(enemy.awards.front()) + "x" + std::to_string(enemy.awards.front().amount);
        }
        row.add(newText(isEnemy ? "擊殺獎勵：" : "開啟獎勵：", {.size = 22, .color = gColor::yellow}), {60, mid - 40},
                anchor::left);
        row.add(newText(award, {.size = 22, .color = gColor::green, .width = 220}), {60, mid - 20}, anchor::topLeft);
    }

    // The action handed over removes the whole group that holds this box, not the box alone.
    bool isRunning() {
        return isEventRunning(*model_, {*group_, [group = Ref<Group>(group_)] { group->remove(); }});
    }

    void fight(const SharedEnemy& enemy) {
        // Asked at the press, because the box can stay open past the end of the hunt.
        if (!isRunning()) return;
        joinFight(nav_, *group_, *this, enemy.npcIndex, onRefresh_, {*this, [this] { remove(); }});
    }

    void goToBox(const SharedEnemy& enemy) {
        if (!isRunning()) return;
        const Ref<Group> self{this};
        // The action names the group as its owner and carries its own references to the box and to
        // `onRefresh_`, so it can remove the box first and still run the refresh afterwards.
        createBoxFoundView(nav_, enemy.npcID, enemy.npcIndex, *group_, {*group_, [self, refresh = onRefresh_] {
                                                                            self->remove();
                                                                            refresh();
                                                                        }});
    }

    // Declared before `model_`, which is initialised from it; members are set up in order of
    // declaration.
    DemonNav nav_;
    Ref<RootDemonViewModel> model_;
    // A plain pointer: createAllianceEnemyView puts the box inside this same group.
    Group* group_;
    Action onRefresh_;
    Ref<gUI::CommonBox> box_;
    Ref<gUI::TabBar> bar_;
    Ref<Group> content_;
    std::array<TabState, 2> tabs_;
};

}  // namespace

Ref<Group> createAllianceEnemyView(const DemonNav& nav, Group& group, Action onRefresh) {
    return group.add(make<SharedEnemies>(nav, group, std::move(onRefresh)));
}

}  // namespace tavorin::rootDemon
