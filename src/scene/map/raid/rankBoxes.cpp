/*
 * Builds the raid's ranking popups from rows that earlier replies left in the view model: a tabbed
 * box for scores and kills, and the boss's damage ranking. Nothing is requested here, so `reqRank`
 * or `reqDamage` must have been answered first for the lists to be filled. The lists fetch their
 * cells through callbacks that hold copies of the rows, so a later reply does not change a list
 * already built.
 */
#include "scene/map/raid/rankBoxes.h"

#include <fmt/format.h>

#include "gamelib/battle/damageRank.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/tabbedBox.h"
#include "model/userModel.h"
#include "scene/map/raid/raidPages.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Size listSize{620, 640};
constexpr double listTop = -400;
const gUI::RankLook rankLook{.rowHeight = 70};
/// The first three places of the score ranking, whose rows the final damage ranking draws alike.
const gUI::PlaceColors podiumColors{.podium = {gColor::red, gColor::deepYellow, gColor::deepGreen}};

// The headings include the place column but the cells do not: three columns go with two cells, the
// nickname and the value.
Ref<gUI::RankList> newRankList(Object& owner, const std::vector<RankRow>& rows, const std::string& valueName,
                               const std::string& placeName = "排名") {
    // The rows are captured by value because the list keeps this callback beyond the call. Places
    // count from 1, so place 1 reads `rows[0]`.
    const auto cellsOf = [rows](int place) -> gUI::RankCells {
        return {rows[place - 1].nickName, rows[place - 1].value};
    };
    // `rankLook` is a shared constant, so a copy takes the colours.
    gUI::RankLook look = rankLook;
    look.colors = podiumColors;
    return make<gUI::RankList>({.size = listSize,
                                .columns = {{placeName, -230}, {"玩家昵稱", -20}, {valueName, 200}},
                                .rowCount = std::ssize(rows),
                                .cellsOf = {owner, cellsOf},
                                .look = look});
}

/// `valueLabel` is the value's name followed by "：".
void addOwnLine(Group& box, const std::string& valueLabel, const std::string& place, const std::string& value,
                double y) {
    // Takes up two lines: the nickname and place at `y`, and the value 46 further on, so a `y` of
    // 330 also fills 376.
    box.add(gUI::createLabelledValue("昵稱：", userModel().data.nickName, gColor::yellow), {-285, y});
    box.add(gUI::createLabelledValue("排名：", place, gColor::green), {80, y});
    box.add(gUI::createLabelledValue(valueLabel, value, gColor::green), {-285, y + 46});
}

// The score ranking and the kill record on two tabs. Each page is built from the model when its
// tab is shown.
class RankBox final : public gUI::TabbedBox {
public:
    explicit RankBox(Ref<RaidViewModel> model)
        : TabbedBox({.size = {700, 1060},
                     .title = "assets/image/title/title25.png",
                     .backing = "assets/image/image9/image21.png",
                     .backingSize = {650, 860},
                     .backingAt = {0, 20},
                     .tabs = {{"積分榜", {-110, -445}}, {"擊殺榜", {110, -445}}}}),
          model_(std::move(model)) {
        // Runs in the constructor's body, when `model_` is already set, because both pages read
        // it.
        open();
    }

private:
    // Tabs count from 1, in the order of the `tabs` list above.
    void showPage(int tab) override { tab == 1 ? showScores() : showKills(); }

    void showScores() {
        page().add(newRankList(*this, model_->scoreRank, "副本分數"), {0, listTop});
        addOwnLine(page(), "副本分數：", gUI::shownPlace(model_->myRank), std::to_string(model_->myScore), 330);
    }

    // Builds its list without `newRankList`, because these rows are a record and not a contest:
    // the number is a serial number, so there are no medals and no podium colours.
    void showKills() {
        const auto cellsOf = [rows = model_->killRank](int place) -> gUI::RankCells {
            return {rows[place - 1].nickName, rows[place - 1].value};
        };
        gUI::RankLook look = rankLook;
        look.badge.hasMedals = false;
        look.colors = gUI::PlaceColors::plain();
        page().add(make<gUI::RankList>({.size = listSize,
                                        .columns = {{"序號", -230}, {"玩家昵稱", -20}, {"擊殺時間", 200}},
                                        .rowCount = std::ssize(model_->killRank),
                                        .cellsOf = {*this, cellsOf},
                                        .emptyText = "",  // The footer says "無人擊殺".
                                        .look = look}),
                   {0, listTop});
        // The first row is taken as the latest kill, so the footer relies on the order in which
        // the reply lists them. The check for an empty list must come first, as `front()` of an
        // empty vector is undefined.
        const std::string footer =
            model_->killRank.empty() ? "無人擊殺" : "上次擊殺者：" + model_->killRank.front().nickName;
        page().add(newText(footer, {.size = 28, .color = gColor::red}), {0, 350});
    }

    Ref<RaidViewModel> model_;
};

}  // namespace

Ref<gUI::Popup> createRankBox(Ref<RaidViewModel> model) {
    return make<RankBox>(std::move(model));
}

Ref<gUI::Popup> createDamageRankBox(Ref<RaidViewModel> model) {
    // A reference into the model, good for the length of this call. The cell callback below copies
    // the rows, and `onShown` holds its own `Ref` to the model for the award it shows later.
    const std::vector<RankRow>& rows = model->damageRank;
    return createDamageRank({.headline = newText("前100名玩家可獲得排名獎勵", {.size = 26, .color = gColor::yellow}),
                             .headlineAt = {0, -440},
                             .plate = Bounds::around({0, 20}, {650, 820}),
                             .listSize = listSize,
                             .listAt = {0, listTop},
                             .columns = {{"排名", -230}, {"玩家昵稱", -20}, {"總傷害", 200}},
                             .rowCount = std::ssize(rows),
                             .cellsOf = [rows](int place) -> gUI::RankCells {
                                 // `place` starts at 1, as in the other lists, and must not exceed
                                 // `rowCount`.
                                 return {rows[place - 1].nickName, rows[place - 1].value};
                             },
                             .colors = podiumColors,
                             .ownLine = {{"昵稱：", userModel().data.nickName},
                                         {"排名：", gUI::shownPlace(model->myDamageRank)},
                                         {"總傷害：", std::to_string(model->myDamage)}},
                             .onShown = [model](gUI::Popup& rank) { showRankAward(rank, *model); }});
}

}  // namespace tavorin::raid
