/*
 * Shows the ranking of the arena: the list is asked of the view-model first, and the dialog is
 * built from the model's data once the reply is in. Each row of the reply becomes one entry, whose
 * office cell is either a title picture or the name of the office.
 */
#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/rankDialog.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"

namespace tavorin::yamen {
namespace {

gUI::RankCell officeOf(const Json& row) {
    // Field 5 of a row leads to the honour. Where it gives no picture number, honorID stays 0 and
    // the cell remains text.
    const std::optional<int> honour = pictureID(row[5]);
    const int honorID = honour ? UserModel::getHonorID(*honour) : 0;
    gUI::RankCell office{UserModel::getOfficeName(row.integer(2))};
    // The office of a player who holds an honour, shown only because its title is put away, keeps the plain colour.
    if (row.integer(5) != 0) office.color = gColor::lightWhite;
    // The text cell is complete by now, colour included, so both early returns can hand it out as
    // it stands.
    if (honorID == 0) return office;
    const auto picture = newOptionalImage(fmt::format("assets/image/user/title/{}.png", honorID));
    if (!picture) return office;
    picture->setScale(0.9);
    // The picture takes the place of the whole cell, so the office name and its colour are
    // dropped.
    return {Ref<Node>(picture)};
}

}  // namespace

void createYamenRankView(ArenaScreens& screens) {
    YamenViewModel& model = screens.model();
    model.reqRank({screens.view(), [&screens, &model] {
                       // The entries keep the order of the reply, as nothing is sorted here. The
                       // player's own place and score come from separate fields and need no row in
                       // the list.
                       std::vector<gUI::RankEntry> entries;
                       for (const Json& row : model.data.playerRank.elements())
                           entries.push_back({.name = row.text(1), .score = row.text(3), .office = officeOf(row)});
                       screens.view().insertWithTag(
                           "yamenRank", make<gUI::RankDialog>(gUI::RankDialog::Options{
                                            .titlePath = "assets/image/scene/yamen/titleRank.png",
                                            .scoreName = "衙門分數",
                                            .entries = std::move(entries),
                                            .ownPlace = std::to_string(model.data.myRank),
                                            .ownScore = std::to_string(model.data.myScore),
                                            .officeName = "官品",
                                            .look = {.rowHeight = 70,
                                                     .colors = {{gColor::red, gColor::deepYellow, gColor::deepGreen}},
                                                     .headColor = gColor::yellow,
                                                     .headShade = 0.3,
                                                     .textSize = 28,
                                                     .rowColor = gColor::hex("080d18")},
                                            .boxSize = {706, 1063}}));
                   }});
}

}  // namespace tavorin::yamen
