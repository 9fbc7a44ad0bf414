/*
 * Shows one of two rank lists at a time, picked by a tab bar, with the player's or the alliance's
 * own line below it. A tab press stores the tab and calls rebuild(), which picks the board data,
 * works out the own rank and passes both to showRows(). That method clears the shared area, builds
 * the list and, when the own rank is among the rows, starts the pin that links the own line to the
 * list. Everything is read from the model's last board, so new data appears only after another
 * rebuild().
 */
#include "scene/active/multiActive/topLists.h"

#include <fmt/format.h>

#include <limits>

#include "gamelib/gColor.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::multiActive {
namespace {

constexpr double tabsY = 1015;
// With rows 40 high, the 190 of height shows four whole rows and most of a fifth.
constexpr Size listSize{710, 190};
constexpr double rowHeight = 40;
constexpr double listTop = 1045;
constexpr Color ownColor = Color::of(0x6cff00);

// Each picture needs a second file for the selected state: btn73 loads btn73.png and
// btn73_over.png.
Ref<Group> newPictureTab(std::string_view picture) {
    auto group = newGroup();
    group->insertWithTag("btn", ui::newButton({.image = "assets/image/button/btn11.png"}));
    group->insertWithTag("imgDefault", newImage(fmt::format("assets/image/button/{}.png", picture)));
    group->insertWithTag("imgOver", newImage(fmt::format("assets/image/button/{}_over.png", picture)));
    return group;
}

/// The own rank as a number, or one past the list when it is not ranked, as also where the number is beyond any count.
int rankOf(const NumberOrText& rank, std::size_t listed) {
    const std::optional<double> number = rank.number();
    // The strict bounds keep the cast to int defined and also turn down NaN, which fails both
    // comparisons. A rank of 7 stays 7; a rank without a number beside ten listed rows becomes 11,
    // which matches no row.
    const bool isCount =
        number && *number > std::numeric_limits<int>::min() && *number < std::numeric_limits<int>::max();
    return isCount ? static_cast<int>(*number) : static_cast<int>(listed) + 1;
}

}  // namespace

TopLists::TopLists(MultiNav nav) : nav_(std::move(nav)) {
    add(ui::newSprite9Image("assets/image/image9/image28.png", {730, 300}, 20), {screen::center.x, 1130});
    const auto tabs = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) {
                                                              tab_ = tab;
                                                              rebuild();
                                                          }}}));
    // The order of the pairs sets the tab numbers: the first added is tab 1, the personal list,
    // and the second the alliance list.
    for (const auto& [picture, x] : {std::pair{"btn73", 260.0}, std::pair{"btn74", 490.0}}) {
        const auto group = tabs->add(newPictureTab(picture), {x, tabsY});
        tabs->addTab(*group);
    }
    area_ = add(newGroup());
    // Has to come after area_ is made, because the tab listener leads through rebuild() to
    // showRows(), which clears area_.
    tabs->check(1);
}

void TopLists::rebuild() {
    tab_ == 1 ? singleRank() : allianceRank();
}

void TopLists::singleRank() {
    const Data& data = nav_.model->data;
    const OwnStanding& own = data.perDataInfo.own;
    const int rank = rankOf(own.rank, data.rankOneTopTen.size());
    // An unranked player still gets a line here, with the number just past the list, such as 11
    // below ten rows.
    showRows(data.rankOneTopTen, rank,
             fmt::format("{}. {} {}", rank, userModel().data.nickName,
                         nav_.model->noticeText(nav_.activeID, 2, std::to_string(own.score))));
}

void TopLists::allianceRank() {
    const Data& data = nav_.model->data;
    const AllianceStanding& own = data.perDataInfo.alliance;
    const int rank = rankOf(own.rank, data.allianceRankTopTen.size());
    // A player without an alliance has no own line here.
    const std::string line = own.name.empty()
                                 ? ""
                                 : fmt::format("{}. {} {}", rank, own.name,
                                               nav_.model->noticeText(nav_.activeID, 2, std::to_string(own.score)));
    // An empty line makes showRows() stop after the list, so neither an own line nor a pin is
    // made.
    showRows(data.allianceRankTopTen, rank, line);
}

void TopLists::showRows(const std::vector<RankRow>& rows, int ownRank, const std::string& ownText) {
    area_->clear();
    // The pin works on the list and the own line of the previous build, which have just been
    // cleared, so it must be stopped before new ones take their place.
    pin_.cancel();
    const int activeID = nav_.activeID;
    const Ref<MultiActiveViewModel> model = nav_.model;
    const auto list =
        area_->add(gUI::createRowView({.width = listSize.width,
                                       .height = listSize.height,
                                       .rowHeight = rowHeight,
                                       .rowNum = static_cast<int>(rows.size()),
                                       .createItemFunc = {*this,
                                                          [rows, ownRank, model, activeID](Group& row, int index) {
                                                              // Rows are numbered from 1, so an own rank of 3
                                                              // colours the third row, which reads rows[2].
                                                              const Color color =
                                                                  index == ownRank ? gColor::green : gColor::lightWhite;
                                                              const RankRow& entry = rows[index - 1];
                                                              row.add(newText(fmt::format("{}. {}", index, entry.name),
                                                                              {.size = 24, .color = color}),
                                                                      {-330, rowHeight / 2}, anchor::left);
                                                              row.add(
                                                                  newText(model->noticeText(
                                                                              activeID, 2, std::to_string(entry.score)),
                                                                          {.size = 24, .color = color}),
                                                                  {330, rowHeight / 2}, anchor::right);
                                                          }},
                                       .emptyText = gUI::emptyListText}),
                   {screen::center.x, listTop + listSize.height / 2});
    // An empty board shows the list's own empty text and no own line, even when there is one to
    // show.
    if (rows.empty() || ownText.empty()) return;
    // Starts at the same 330 left of centre as the names in the rows, at y 1045 + 190 + 20 = 1255,
    // just below the list.
    const auto own = area_->add(newText(ownText, {.size = 24, .color = ownColor}),
                                {screen::center.x - 330, listTop + listSize.height + 20}, anchor::left);
    // An own rank past the last row has no row to be linked with: rank 15 beside ten rows keeps
    // its line below the list and starts no pin.
    if (ownRank > static_cast<int>(rows.size())) return;
    pin_ = gUI::pinOwnLine(list, own, ownRank, rowHeight);
}

}  // namespace tavorin::multiActive
