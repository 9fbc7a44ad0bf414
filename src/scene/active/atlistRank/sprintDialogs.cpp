/*
 * Builds the two pop-ups of the sprint panel: the rank list, filled from what the view model last
 * fetched, and the celebration after a claim. Neither sends a request, so the data has to be there
 * before the call.
 */
#include "scene/active/atlistRank/sprintDialogs.h"

#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/awardPopup.h"
#include "gamelib/gUI/rankDialog.h"
#include "model/userModel.h"

namespace tavorin::atlistRank {
namespace {

/// A value as the list shows it: the stage's name for the campaign's progress.
std::string shownValue(int type, const NumberOrText& value) {
    // Only type 10 is translated; other values are shown as they came.
    return type == stageType ? gFunc::getPointName(value.text()) : value.text();
}

}  // namespace

// The model's list is overwritten by the next fetch of any type, so this belongs in the completion
// of the same type's list request.
Ref<Node> newSprintRankDialog(const AtlistRankViewModel& model, int type, Action onClosed) {
    const OwnEntry& own = model.data.tMyData;
    // Decides whether names are those of alliances or players, and where the player's own name
    // comes from: the reply or the user model.
    const bool isAlliance = type == allianceType;
    gUI::RankDialog::Options options{.titlePath = "assets/image/title/title42.png",
                                     .scoreName = std::string(valueLabel(type)),
                                     .ownPlace = own.rank.text(),
                                     .ownScore = shownValue(type, own.value),
                                     .boxSize = {706, 1090},
                                     .nameName = isAlliance ? "聯盟昵稱" : "玩家昵稱",
                                     .ownName = isAlliance ? own.allianceName : userModel().data.nickName,
                                     .ownPlaceName = "排名: ",
                                     .onClosed = std::move(onClosed),
                                     .shade = 0.5};
    // Entries carry no place of their own, so the fetched order must be kept.
    for (const RankEntry& each : model.data.tPlayerData)
        options.entries.push_back({.name = each.name, .score = shownValue(type, each.value)});
    options.look.rowHeight = 70;
    options.look.badge.imgType = 10;
    options.look.colors.podium = {Color::of(0xe61c17), Color::of(0xe6d120), Color::of(0x88c233)};
    return make<gUI::RankDialog>(options);
}

// The rank is text put into the line as it stands: "3" gives "恭喜大人奪得沖榜第 3 名".
void showSprintCelebration(const Awards& reward, const std::string& rank) {
    gUI::showAwardPopup({.awards = reward,
                         .line = "恭喜大人奪得沖榜第 " + rank + " 名",
                         .plate = "assets/image/bg/bg57.png",
                         .banner = "assets/image/box/box18.png",
                         .showsEmpty = true,
                         .closesEarly = true});
}

}  // namespace tavorin::atlistRank
