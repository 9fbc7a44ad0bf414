/*
 * Sets up the page that shows what ranks and kills pay and lets the player claim rank awards.
 * createRankAwardView gives a general award page the tiers of three kinds, and callbacks that tell
 * the kinds apart by number: 1 is personal and 2 is alliance. Through them the page reads the
 * claim state, sends a claim, shows what was paid and opens the full ranking. All of them work on
 * the one view model, whose claims must have been requested before the page is made.
 */
#include "scene/map/rootDemon/rankAwards.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardsPopup.h"
#include "gamelib/gUI/rankAwardPage.h"
#include "gamelib/gUI/rankDialog.h"
#include "gamelib/gUI/rankList.h"
#include "scene/map/rootDemon/demonTables.h"

namespace tavorin::rootDemon {
namespace {

/// What a kill of each kind of enemy pays, in the order of the enemies.
struct DemonKillAwardRow {
    static constexpr std::string_view table = "demonKillAward";
    static DemonKillAwardRow parse(const Json& record) {
        return {.killAward = parseAwards(record.list("killAward")),
                .randomAward = parseAwards(record.list("randomAward"))};
    }

    // Shown as the first of the two lists in a kill tier, with randomAward as the second.
    Awards killAward;
    Awards randomAward;
};

// Fits a table row type that has minRank, maxRank and lists. The tiers keep the order of the
// table.
template <typename T>
std::vector<gUI::RankAwardTier> rankTiers() {
    std::vector<gUI::RankAwardTier> tiers;
    for (const T& row : serverData().table<T>()) {
        tiers.push_back({.minRank = row.minRank, .maxRank = row.maxRank, .lists = row.lists});
    }
    return tiers;
}

// Kill tiers carry no rank range, so minRank and maxRank keep their defaults and a picture heads
// each tier instead.
std::vector<gUI::RankAwardTier> killTiers() {
    std::vector<gUI::RankAwardTier> tiers;
    int npc = 0;
    for (const DemonKillAwardRow& row : serverData().table<DemonKillAwardRow>()) {
        // Numbers the pictures from 1 by table order, so the first row gets 1.png and moving a row
        // in the table would pair it with another picture.
        ++npc;
        tiers.push_back({.lists = {row.killAward, row.randomAward},
                         .headImage = fmt::format("assets/image/scene/rootDemon/bosstitle/{}.png", npc)});
    }
    return tiers;
}

// Carries the state over by its number, so the values 1 to 3 must mean the same in both enums. A
// number outside that range, such as 0, becomes unreached.
std::pair<std::string, gUI::RankClaim> shownClaim(const DemonClaim& claim) {
    const int state = static_cast<int>(claim.state);
    return {gUI::shownPlace(claim.place),
            state >= 1 && state <= 3 ? static_cast<gUI::RankClaim>(state) : gUI::RankClaim::unreached};
}

// Opens the ranking once its reply is in. Type 1 is titled and labelled for players, other types
// for alliances, and closed runs when the dialog is removed.
void openRankList(const Ref<RootDemonViewModel>& model, Group& holder, int rankType, Action closed) {
    // The model is kept alive by its Ref, while holder is captured as a plain reference and so has
    // to outlive the callback that adds the dialog to it.
    model->reqRankList(
        rankType,
        {holder, [model, &holder, rankType, closed] {
             // Entries keep the order of the reply, as nothing is sorted here.
             std::vector<gUI::RankEntry> entries;
             for (const DemonRankRow& row : model->rankListInfo) {
                 entries.push_back({.name = row.nickName, .score = std::to_string(row.score)});
             }
             const DemonPlace& own = model->myRankListInfo;
             const auto dialog = holder.add(make<gUI::RankDialog>(gUI::RankDialog::Options{
                 .titlePath = rankType == 1 ? "assets/image/title/title125.png" : "assets/image/title/title124.png",
                 .scoreName = "分數",
                 .entries = std::move(entries),
                 .ownPlace = gUI::shownPlace(own.place),
                 .ownScore = std::to_string(own.score),
                 .look = {.rowHeight = 70,
                          .badge = {.color = gColor::hex("fffcb2")},
                          .headColor = gColor::hex("fffcb2"),
                          .divider = "assets/image/other/line.png"},
                 .boxSize = {700, 1100},
                 .panelPath = "assets/image/image9/image47.png",
                 .nameName = rankType == 1 ? "玩家昵稱" : "聯盟昵稱",
                 .ownName = own.nickName,
                 .ownColors = {gColor::hex("fff9d7"), gColor::hex("fffcb2"), gColor::hex("00ff00")}}));
             dialog->onRemove(closed);
         }});
}

// Reads tReward and the place from the model, so it has to run after the claim's reply is stored
// and before another claim overwrites tReward. Kind 1 takes the personal place, other kinds the
// alliance place.
void showClaimed(const RootDemonViewModel& model, Group& holder, int kind) {
    const int place = (kind == 1 ? model.myRankInfo : model.myAllianceInfo).place;
    holder.add(make<gUI::AwardsPopup>(gUI::AwardsPopup::Options{.awards = model.tReward,
                                                                .title = "assets/image/title/title50.png",
                                                                .caption = fmt::format("恭喜大人奪得排行第{}名", place),
                                                                .y = screen::center.y - 150}));
}

}  // namespace

Ref<Group> createRankAwardView(const DemonNav& nav) {
    // Null when there is no window, in which case the page gets a default one below.
    const ActiveWindow* window = demonWindow();
    const Ref<RootDemonViewModel> model = nav.model;
    // The page's callbacks and the boxes it opens live in this holder, which goes with the page.
    auto holder = newGroup();
    // The callbacks capture this plain reference. Capturing the Ref instead would let the holder
    // keep itself alive through the page inside it.
    Group& own = *holder;
    // The order of the kinds matters, as the callbacks take the first as 1 for personal and the
    // second as 2 for alliance.
    const auto page = holder->add(make<gUI::RankAwardPage>(gUI::RankAwardPage::Options{
        .titlePath = "assets/image/scene/rootDemon/title/title4.png",
        .background = "assets/image/scene/rootDemon/bg/bg4.jpg",
        .frame = "assets/image/scene/rootDemon/box/box6.png",
        .barImage = "assets/image/scene/rootDemon/box/box8.png",
        .cardImage = "assets/image/scene/rootDemon/box/box7.png",
        .cardEdge = 20,
        .claimEndsAtZero = true,
        .isTallyTimeGrey = true,
        .tabPitch = 180,
        .kinds = {{.tabName = "個人排名", .listName = "個人榜單", .tiers = rankTiers<DemonPerRankAwardRow>()},
                  {.tabName = "聯盟排名",
                   .listName = "聯盟榜單",
                   .tiers = rankTiers<DemonAllianceAwardRow>(),
                   .paysTwoLists = true,
                   .groupHeads = {"assets/image/scene/rootDemon/tip/alliance1.png",
                                  "assets/image/scene/rootDemon/tip/alliance2.png"}},
                  {.tabName = "擊殺獎勵",
                   .tiers = killTiers(),
                   .hasBar = false,
                   .paysTwoLists = true,
                   .groupHeads = {"assets/image/scene/rootDemon/tip/award1.png",
                                  "assets/image/scene/rootDemon/tip/award2.png"},
                   .dropsEmptyLists = true}},
        .window = window ? *window : ActiveWindow{},
        .ownState = {own,
                     [model](int kind) { return shownClaim(kind == 1 ? model->myRankInfo : model->myAllianceInfo); }},
        .claim = {own,
                  [model](int kind, Action done) {
                      // Sends the personal claim and leaves, so that one tap never sends both
                      // claims.
                      if (kind == 1) return model->reqOnceAward(done);
                      model->reqAllianceAward(done);
                  }},
        .onClaimed = {own, [model, &own](int kind) { showClaimed(*model, own, kind); }},
        .openList = {own, [model, &own](int kind, Action closed) { openRankList(model, own, kind, closed); }},
    }));
    // Closing the page takes the holder away too, and with it the ranking and award boxes that
    // were added to it.
    page->onRemove({own, [&own] { own.remove(); }});
    return holder;
}

}  // namespace tavorin::rootDemon
