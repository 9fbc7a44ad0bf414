/*
 * Opens the rank award page for an event and connects it to the view model. Tiers are read once
 * when the page is built, while the own rank and claim state are looked up through a callback when
 * the page asks. A claim sends the personal or the alliance request, and the popup then reads the
 * reward the model holds; the full rank list is requested first and shown as a dialog when the
 * reply comes. Throughout, rank type 1 is personal and 2 is the alliance.
 */
#include "scene/active/multiActive/rankAwardPanel.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardsPopup.h"
#include "gamelib/gUI/rankAwardPage.h"
#include "gamelib/gUI/rankDialog.h"

namespace tavorin::multiActive {
namespace {

std::vector<gUI::RankAwardTier> tiersOf(const MultiNav& nav, int rankType) {
    std::vector<gUI::RankAwardTier> tiers;
    for (const RankTier& tier : nav.model->getListAwardConfig(nav.activeID, rankType))
        tiers.push_back({.minRank = tier.minRank, .maxRank = tier.maxRank, .lists = tier.rewardFormat});
    return tiers;
}

// A rank type missing from myInfo gives an empty rank and the unreached state. Otherwise the
// stored number is cast directly, so the values in myInfo must match those of RankClaim.
std::pair<std::string, gUI::RankClaim> ownState(const MultiActiveViewModel& model, int rankType) {
    const auto found = model.data.myInfo.find(rankType);
    if (found == model.data.myInfo.end()) return {"", gUI::RankClaim::unreached};
    return {found->second.first.text(), static_cast<gUI::RankClaim>(found->second.second)};
}

void openRankList(const MultiNav& nav, Group& holder, int rankType, Action closed) {
    // The holder is passed as the callback's owner as well as captured by reference, because the
    // reply needs it as the dialog's parent.
    nav.model->reqlookRankListDetails(
        nav.activeID, rankType,
        {holder, [model = nav.model, &holder, rankType, closed](const Json&) {
             std::vector<gUI::RankEntry> entries;
             for (const RankRow& row : model->data.rankList)
                 entries.push_back({.name = row.name, .score = std::to_string(row.score)});
             const RankRow& own = model->data.myRankInfo;
             const auto dialog = holder.add(make<gUI::RankDialog>(gUI::RankDialog::Options{
                 .titlePath = rankType == 1 ? "assets/image/title/title125.png" : "assets/image/title/title124.png",
                 .scoreName = "活動分數",
                 .entries = std::move(entries),
                 .ownPlace = own.rank.text(),
                 .ownScore = std::to_string(own.score),
                 .look = {.rowHeight = 70,
                          .headColor = gColor::hex("fffcb2"),
                          .divider = "assets/image/other/line.png"},
                 .boxSize = {700, 1100},
                 .panelPath = "assets/image/image9/image47.png",
                 .nameName = rankType == 1 ? "玩家昵稱" : "聯盟昵稱",
                 .ownName = own.name,
                 .ownColors = {gColor::hex("fff9d7"), gColor::hex("fffcb2"), gColor::hex("00ff00")}}));
             // `closed` is tied to the removal of the dialog, not to the reply, so the page hears
             // of it only when the player is done with the list.
             dialog->onRemove(closed);
         }});
}

// Reads tReward as it stands, so it must run after the claim's reply has been stored.
void showClaimed(const MultiActiveViewModel& model, Group& holder, int rankType) {
    holder.add(make<gUI::AwardsPopup>(
        gUI::AwardsPopup::Options{.awards = model.data.tReward,
                                  .title = "assets/image/title/title50.png",
                                  .caption = "恭喜大人奪得排行第" + ownState(model, rankType).first + "名"}));
}

}  // namespace

Ref<Group> showRankAwardPanel(const MultiNav& nav) {
    const ActiveWindow* window = nav.model->getMultiActiveTimeConfig(nav.activeID);
    const Ref<MultiActiveViewModel> model = nav.model;
    const int id = nav.activeID;
    // The page's callbacks and the boxes it opens live in this holder, which goes with the page.
    const auto holder = nav.root->add(newGroup());
    // The callbacks below capture this plain reference; capturing `holder` would make the group's
    // own children keep it alive.
    Group& own = *holder;
    const auto page = holder->add(make<gUI::RankAwardPage>(gUI::RankAwardPage::Options{
        .kinds = {{.tabName = "個人排名", .listName = "個人榜單", .tiers = tiersOf(nav, 1)},
                  {.tabName = "聯盟排名", .listName = "聯盟榜單", .tiers = tiersOf(nav, 2), .paysTwoLists = true}},
        .window = window ? *window : ActiveWindow{},
        .ownState = {own, [model](int kind) { return ownState(*model, kind); }},
        .claim = {own,
                  [model, id](int kind, Action done) {
                      // Both kinds of claim share this reply, which tells the page through `done`
                      // that the claim has been answered.
                      const ReplyCallback claimed{*model, [done](const Json&) { done(); }};
                      kind == 1 ? model->reqOnceAward(id, claimed) : model->reqAllianceAward(id, claimed);
                  }},
        .onClaimed = {own, [model, &own](int kind) { showClaimed(*model, own, kind); }},
        .openList = {own, [nav, &own](int kind, Action closed) { openRankList(nav, own, kind, closed); }},
    }));
    // The holder has no purpose without its page; left alone it would stay under the root as an
    // empty group.
    page->onRemove({own, [&own] { own.remove(); }});
    return holder;
}

}  // namespace tavorin::multiActive
