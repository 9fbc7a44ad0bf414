#include "scene/map/allianceFight/hurtRank.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size listSize{710, 720};
constexpr double rowHeight = 74;
constexpr double headY = -380;
constexpr double listY = 40;
constexpr double footerY = 470;
/// The columns: rank, name, wins in a row, hurt.
constexpr double columns[] = {-240, -60, 110, 230};

std::optional<Color> rankColor(int rank) {
    switch (rank) {
        case 1: return gColor::red;
        case 2: return gColor::deepYellow;
        case 3: return gColor::green;
        default: return std::nullopt;
    }
}

class HurtRankBox final : public gUI::Popup {
public:
    explicit HurtRankBox(const AllianceFightViewModel& model) : Popup(0.7) {
        const int winner = model.isLeftWin ? 0 : 1;
        sides_ = {Side{model.tHurtRank[winner], model.tFightList[winner], "獲勝聯盟："},
                  Side{model.tHurtRank[1 - winner], model.tFightList[1 - winner], "戰敗聯盟："}};
        box_ = panel().add(gUI::createCommonBox(700, 1120), screen::center);
        box_->addTitle("assets/image/title/title25.png");
        box_->btnClose->onRelease = closeAction();
        box_->add(ui::newSprite9Image("assets/image/image9/image27.png", {640, 820}, 20), {0, listY - 10});
        const char* heads[] = {"排名", "玩家昵稱", "連勝", "傷害"};
        for (int k = 0; k < 4; ++k) {
            box_->add(newText(heads[k], {.size = 26, .color = gColor::yellow}), {columns[k], headY}, anchor::center);
        }
        box_->add(newImage("assets/image/other/rule.png"), {0, headY + 28});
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
        const Side& side = sides_[index - 1];
        page_->add(gUI::createRowView(
                       {.width = listSize.width,
                        .height = listSize.height,
                        .rowHeight = rowHeight,
                        .rowNum = static_cast<int>(side.list.size()),
                        .isTableView = true,
                        .createItemFunc = {*page_, [list = side.list](
                                                       Group& row, int rank) { fillRow(row, list[rank - 1], rank); }}}),
                   {0, listY});
        const std::string name =
            fmt::format("{}【{}區】{}", side.footer, gFunc::getPlat(side.team.areaType), side.team.allianceName);
        page_->add(newText(name, {.size = 26, .color = gColor::yellow}), {0, footerY}, anchor::center);
    }

    static void fillRow(Group& row, const HurtEntry& entry, int rank) {
        const double middle = rowHeight / 2;
        if (rank <= 3) {
            row.add(newImage(fmt::format("assets/image/other/rank{}.png", rank)), {columns[0], middle});
        } else {
            row.add(newImage("assets/image/bg/bg68.png"), {columns[0], middle});
            row.add(ui::newStrokeText(std::to_string(rank), {.size = 32, .color = gColor::white}),
                    {columns[0], middle});
        }
        const std::optional<Color> color = rankColor(rank);
        const auto cell = [&](const std::string& text, double x) {
            row.add(ui::newStrokeText(
                        text, {.size = 26, .color = color.value_or(gColor::lightWhite), .strokeColor = gColor::black}),
                    {x, middle});
        };
        cell(entry.name, columns[1]);
        cell(std::to_string(entry.killNum), columns[2]);
        cell(numlib::Y(static_cast<double>(entry.totalHurt)), columns[3]);
        row.add(newImage("assets/image/other/rule.png"), {0, rowHeight - 2});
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
