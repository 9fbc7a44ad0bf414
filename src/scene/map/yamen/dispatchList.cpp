/*
 * Lists the player's servants in a popup so that one can be sent to a duel, either as a challenge
 * or as revenge. openDispatch() refuses with a toast while a servant is already fighting;
 * otherwise it adds the popup to the caller's panel. A tap on a row's button passes the servant's
 * ID to the callback, which puts it into a copy of the order and sends the request. When the reply
 * comes, the caller's panel is removed and the pre-fight view opens.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/servantList.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

// Half of the rowHeight given to the row view, so the plate sits in the middle of its row; change
// the two together.
constexpr double rowMiddle = 90;

// The x places count from the plate's middle, whose edges lie at about -322 and 322. The button,
// 151 wide around 230, ends at 305.5 and so stays inside. A plate 160 high in a row of 180 leaves
// a gap of 20 between rows.
const gUI::ServantRowLook rowLook{.plate = "assets/image/image9/image23.png",
                                  .plateSize = Size{645, 160},
                                  .plateEdges = std::nullopt,
                                  .figurePlace = Point{-230, 0},
                                  .figureScale = 0.9,
                                  .textLeft = -130,
                                  .name = {.size = 26, .color = gColor::orange},
                                  .textSize = 26,
                                  .labelColor = gColor::lightWhite,
                                  .nameGap = 40,
                                  .linePitch = 35,
                                  .buttonX = 230};

class DispatchList final : public gUI::Popup {
public:
    // The servants and the set of those already sent are read once, when the popup is made. The
    // rows are filled from these members, so a change in the model shows only when the list is
    // opened again.
    DispatchList(ArenaScreens& screens, Callback<void(int)> onPick, DispatchKind kind)
        : Popup(0.6),
          onPick_(std::move(onPick)),
          kind_(kind),
          servants_(screens.model().getServantOrder()),
          sent_(screens.model().isBattle()) {
        const auto box = panel().add(gUI::createCommonBox(706, 960), screen::center);
        box->addTitle("assets/image/title/title53.png");
        box->btnClose->onRelease = closeAction();
        const double top = screen::center.y - 420;
        panel().add(newText("出使條件：門客等級達到60級", {.size = 24}), {60, top}, anchor::left);
        // The prop may be missing from the user's data; the label then has an empty name but still
        // shows the count.
        const PropModel* token = userModel().prop(YamenViewModel::challengeToken);
        panel().add(newText(fmt::format("{}：{}", token ? token->name : "",
                                        userModel().getPropNumber(YamenViewModel::challengeToken)),
                            {.size = 24, .color = gColor::yellow}),
                    {690, top}, anchor::right);
        panel().add(ui::newSprite9Image("assets/image/image9/image28.png", {670, 800}, ui::Edges(20)),
                    {screen::center.x, screen::center.y + 40});
        panel().add(
            gUI::createRowView({.width = 670,
                                .height = 780,
                                .rowHeight = 180,
                                .rowNum = static_cast<int>(servants_.size()),
                                .isTableView = true,
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {screen::center.x, screen::center.y + 40});
        popIn();
    }

private:
    // The row view counts from 1, so index 1 is servants_[0].
    void fillRow(Group& row, int index) {
        const ServantModel& servant = *servants_[static_cast<std::size_t>(index - 1)];
        const auto plate = row.add(make<gUI::ServantListRow>(servant, 645, rowLook), {0, rowMiddle});
        plate->addLine("等級：", std::to_string(servant.lv));
        plate->addLine("資質：", std::to_string(servant.getBookTotalAttr()));
        plate->addLine("屬性：", std::to_string(servant.getTotalAttr()));
        // A servant already sent gets the note in place of a button and so cannot be picked from
        // this list.
        if (sent_.contains(servant.servantID)) return plate->addNote("已出使", {.size = 28, .color = gColor::red});
        // The ID is copied so that the click callback depends on neither the row's arguments nor
        // the servant object.
        const int servantID = servant.servantID;
        const auto button =
            ui::newButton({.image = "assets/image/button/btn36.png",
                           .over = "assets/image/button/btn36_over.png",
                           .text = kind_ == DispatchKind::challenge ? "挑戰" : "復仇",
                           .size = 26,
                           .onRelease = gUI::withClick({*this, [this, servantID] { onPick_(servantID); }})});
        // Gives the button a name of its own per servant, such as btnSend12 for servant 12.
        button->name = fmt::format("btnSend{}", servantID);
        button->setSize({151, 64});
        plate->addButton(button);
    }

    Callback<void(int)> onPick_;
    DispatchKind kind_;
    std::vector<ServantModel*> servants_;
    std::set<int> sent_;
};

}  // namespace

Ref<Group> createDispatchView(ArenaScreens& screens, Callback<void(int servantID)> onPick, DispatchKind kind) {
    return make<DispatchList>(screens, std::move(onPick), kind);
}

// The callbacks keep references to screens and panel, so both must outlive the request; the order
// is captured by value and may be a temporary.
void openDispatch(ArenaScreens& screens, Group& panel, ReadyOrder order, DispatchKind kind) {
    YamenViewModel& model = screens.model();
    // Checked before the list is built, so no second servant can be chosen while one is fighting.
    if (model.data.haveAccept == 1) return void(gUI::toast("已有門客正在戰斗中！"));
    panel.add(createDispatchView(screens,
                                 {panel,
                                  [&screens, &model, &panel, order](int servantID) {
                                      // The captured order is const inside the lambda and stays
                                      // without a servant; each pick fills in a fresh copy.
                                      ReadyOrder picked = order;
                                      picked.servantID = servantID;
                                      model.reqReady(picked, {panel, [&screens, &panel] {
                                                                  panel.remove();
                                                                  screens.preFightView();
                                                              }});
                                  }},
                                 kind));
}

}  // namespace tavorin::yamen
