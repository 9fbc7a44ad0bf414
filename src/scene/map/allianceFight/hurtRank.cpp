/*
 * Shows the damage ranking of a finished fight in a popup, with one tab for the winners and one
 * for the losers. The constructor copies what it needs from the model into two sides, winner
 * first. Choosing a tab clears the shared page and rebuilds the list and the footer from the
 * matching side. The lists are shown in the order they arrive in, so the ranking must be done
 * beforehand.
 */
#include "scene/map/allianceFight/hurtRank.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/tabs.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr double headY = -380;
constexpr double listY = 40;
constexpr double footerY = 470;
/// The line under the titles, and the gap from it to the rows.
constexpr double headLineY = headY + 28;
constexpr double rowsGap = 32;

const gUI::RankLook look{
    .rowHeight = 74,
    .badge = {.plate = "assets/image/bg/bg68.png", .color = gColor::white, .strokeColor = Color::grey(0.5)},
    .hasHeadBar = false,
    .headBar = Size{0, 2 * (headLineY - headY)},
    .isStroked = true,
    .isHeadPlain = true,
    .headLine = "assets/image/other/rule.png",
    .headLineWidth = 620,
    .rowsGap = rowsGap,
    .divider = "assets/image/other/rule.png",
    .dividerWidth = 620,
};

class HurtRankBox final : public gUI::Popup {
public:
    explicit HurtRankBox(const AllianceFightViewModel& model) : Popup(0.7) {
        // Index of the winning team in the model's left and right arrays; 1 - winner is the other
        // one.
        const int winner = model.isLeftWin ? 0 : 1;
        // Filled before the tabs exist, as is page_, because their listener showSide() reads both.
        sides_ = {Side{model.tHurtRank[winner], model.tFightList[winner], "獲勝聯盟："},
                  Side{model.tHurtRank[1 - winner], model.tFightList[1 - winner], "戰敗聯盟："}};
        box_ = panel().add(gUI::createCommonBox(700, 1120), screen::center);
        box_->addTitle("assets/image/title/title25.png");
        box_->btnClose->onRelease = closeAction();
        box_->add(ui::newSprite9Image("assets/image/image9/image27.png", {640, 820}, 20), {0, listY - 10});
        box_->add(ui::newSprite9Image("assets/image/image9/image21.png", {640, 130}, 20), {0, footerY});
        page_ = box_->add(newGroup());
        tabs_ = box_->add(
            make<gUI::TabBar>(gUI::TabBar::Options{.listener = {*this, [this](int index) { showSide(index); }}}));
        tabs_->addTab("獲勝方", {-110, -455});
        tabs_->addTab("戰敗方", {110, -455});
        tabs_->check(1);
        popIn();
    }

private:
    struct Side {
        std::vector<HurtEntry> list;
        TeamRecord team;
        std::string footer;
    };

    void showSide(int index) {
        page_->clear();
        // Tabs count from 1 and sides_ from 0, so tab 1 is the winning side whichever team that
        // was.
        const Side& side = sides_[index - 1];
        // The callback holds its own copy of the list, so it does not depend on the Side it came
        // from. Places count from 1.
        const auto cellsOf = [list = side.list](int place) -> gUI::RankCells {
            const HurtEntry& entry = list[place - 1];
            return {entry.name, entry.killNum, numlib::Y(static_cast<double>(entry.totalHurt))};
        };
        constexpr Size size{710, 720};
        // The y is 40 - 360 - 32 = -352, which is headLineY, less the head's height. A change to
        // listY, the list height or rowsGap must keep that match, or the titles leave their line.
        page_->add(make<gUI::RankList>({.size = size,
                                        .columns = {{"排名", -240}, {"玩家昵稱", -60}, {"連勝", 110}, {"傷害", 230}},
                                        .rowCount = std::ssize(side.list),
                                        .cellsOf = {*page_, cellsOf},
                                        .emptyText = {},
                                        .look = look}),
                   {0, listY - size.height / 2 - rowsGap - gUI::RankList::headHeight});
        const std::string name =
            fmt::format("{}【{}區】{}", side.footer, gFunc::getPlat(side.team.areaType), side.team.allianceName);
        page_->add(newText(name, {.size = 26, .color = gColor::yellow}), {0, footerY}, anchor::center);
    }

    std::array<Side, 2> sides_;
    Ref<gUI::CommonBox> box_;
    Ref<Group> page_;
    Ref<gUI::TabBar> tabs_;
};

}  // namespace

void showHurtRank(const AllianceFightViewModel& model, Group& parent) {
    parent.add(make<HurtRankBox>(model));
}

}  // namespace tavorin::allianceFight
