/*
 * Shows who has joined the fight in a popup, grouped by position, with buttons to send a servant
 * and to choose a plan. The popup is built once from the model and does not update itself. Instead
 * openJoinedList() stores a refresh handler in the overlay, which removes the popup and opens a
 * new one. Code that changes the joined rows calls that handler to bring the list up to date.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/servantModel.h"
#include "model/userModel.h"
#include "scene/map/allianceFight/fightPages.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size listSize{640, 800};
constexpr double listTop = -430;
constexpr double headerHeight = 110;
constexpr double rowHeight = 74;
constexpr double ambushHeight = 34;
constexpr double panelGap = 16;
constexpr double left = 40;

std::string figure(Amount value) {
    return numlib::Y(static_cast<double>(value));
}

/// The rows of one position, under its heading.
Ref<Group> createPositionPanel(const AllianceFightViewModel& model, int position, const std::vector<JoinRow>& rows) {
    auto panel = newGroup();
    double height = headerHeight;
    // The background needs the full height before the rows are placed, so this sum must match the
    // steps of y below. Two rows, one of them with an ambush, give 110 + 74 + 74 + 34 = 292.
    for (const JoinRow& row : rows) height += rowHeight + (row.plan.ambushServantID > 0 ? ambushHeight : 0);
    panel->add(
        ui::newSprite9Image("assets/image/scene/alliance/other/infoPanel.png", {listSize.width - 10, height}, 20),
        {listSize.width / 2, height / 2});
    // Positions 1 to 4 use the heading images 9 to 12.
    panel->add(newImage(fmt::format("assets/image/scene/alliance/tip/tip{}.png", position + 8)),
               {listSize.width / 2, 34});
    panel->add(newText(fmt::format("{}級聯盟職位加成{}%", model.myAllianceLV,
                                   numlib::text(AllianceFightViewModel::getAllianceAdd(model.myAllianceLV, position))),
                       {.size = 22, .color = gColor::yellow3}),
               {listSize.width / 2, 82}, anchor::center);
    // Used to pick out the player's own row by colour.
    const Amount me = userModel().data.userID;
    double y = headerHeight;
    const TextStyle line{.size = 22, .color = gColor::blue5};
    for (const JoinRow& row : rows) {
        const auto name =
            panel->add(newText(row.nickName, {.size = 24, .color = row.userID == me ? gColor::yellow3 : gColor::blue1}),
                       {left, y + 16}, anchor::left);
        // The icon follows the measured name, so a long nickname pushes it to the right. A row
        // whose plan resolves to 0 gets none.
        if (const int plan = knownPlan(row.plan.planID); plan > 0) {
            panel->add(newImage(fmt::format("assets/image/scene/alliance/other/{}.png", plan)),
                       {left + name->width() + 26, y + 16});
        }
        panel->add(newText("門客：" + ServantModel::getName(row.servantID), line), {left, y + 50}, anchor::left);
        panel->add(newText("戰斗力：" + figure(row.fightValue), line), {360, y + 50}, anchor::left);
        y += rowHeight;
        // Must be the same condition as in the height sum above, or the rows and the background no
        // longer agree.
        if (row.plan.ambushServantID > 0) {
            panel->add(newText("伏兵：" + ServantModel::getName(row.plan.ambushServantID), line), {left, y + 10},
                       anchor::left);
            panel->add(newText("戰斗力：" + figure(row.plan.ambushValue), line), {360, y + 10}, anchor::left);
            y += ambushHeight;
        }
    }
    return panel;
}

class JoinedList final : public gUI::Popup {
public:
    // The popup keeps a reference to the overlay and reads the model through it when a button is
    // pressed, so the overlay must outlive it.
    explicit JoinedList(FightOverlay& overlay) : Popup(0.7), overlay_(overlay) {
        AllianceFightViewModel& model = overlay.model;
        const auto box = panel().add(gUI::createCommonBox(700, 1140), screen::center);
        box->addTitle("assets/image/scene/alliance/title/title16.png");
        box->btnClose->onRelease = closeAction();
        const TextStyle head{.size = 24, .color = gColor::blue5};
        box->add(newText(fmt::format("參戰人數：{}", model.joinList.size()), head), {-300, -480}, anchor::left);
        box->add(newText("總戰斗力：" + figure(model.totalFightValue), head), {300, -480}, anchor::right);
        // The frame is 16 larger than the list in both directions, which leaves a margin of 8 on
        // each side. Both are centred at -430 + 400 = -30.
        box->add(
            ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width + 16, listSize.height + 16}, 20),
            {0, listTop + listSize.height / 2});
        addPanels(*box);

        // Only the button's label depends on this; both cases open the same picker.
        const bool hasServant = model.myJoinServantID > 0;
        box->add(gUI::createCommonButton({.text = hasServant ? "變更" : "派遣",
                                          .onRelease = gUI::withClick({*this, [this] { dispatch(); }})}),
                 {-150, 470});
        box->add(gUI::createCommonButton({.text = "錦囊", .onRelease = gUI::withClick({*this, [this] { plans(); }})}),
                 {150, 470});
        popIn();
    }

private:
    void addPanels(Group& box) {
        const auto groups = overlay_.model.groupedJoinList();
        const bool isEmpty = std::ranges::all_of(groups, [](const auto& group) { return group.empty(); });
        // With no rows at all, a notice takes the place of the scroll view, at the same centre.
        if (isEmpty) {
            box.add(newText("暫無人派遣", {.size = 28, .color = gColor::blue5}), {0, listTop + listSize.height / 2},
                    anchor::center);
            return;
        }
        const auto list = box.add(newScrollView({.size = listSize}), {0, listTop + listSize.height / 2});
        double y = 0;
        // Panels follow in position order, and an empty position takes no room. After a panel 292
        // high the next one starts at 292 + 16 = 308.
        for (int position = 1; position <= 4; ++position) {
            const auto& rows = groups[position - 1];
            if (rows.empty()) continue;
            const auto panel = list->add(createPositionPanel(overlay_.model, position, rows), {0, y});
            y += panel->height() + panelGap;
        }
    }

    void dispatch() {
        openFightPicker(overlay_, PickFor::dispatch, {*this, [this] {
                                                          // refreshArray() comes last because the handler set
                                                          // by openJoinedList() removes this very popup.
                                                          overlay_.refreshMySend();
                                                          overlay_.refreshArray();
                                                      }});
    }

    void plans() {
        const AllianceFightViewModel& model = overlay_.model;
        // myJoinIndex counts from 1, and a value below that means the player has no row. This test
        // must stay first, since the next line uses the index to look into joinList.
        if (model.myJoinIndex < 1) return void(gUI::toast("請先派遣門客！"));
        // A plan that is already set blocks the screen, so a row's plan can be chosen only once
        // from here.
        if (model.joinList[model.myJoinIndex - 1].plan.planID > 0) return void(gUI::toast("錦囊使用后無法更換！"));
        openPlanScreen(overlay_);
    }

    FightOverlay& overlay_;
};

}  // namespace

// Each opening replaces the overlay's refresh handler with one bound to the new popup.
void openJoinedList(FightOverlay& overlay) {
    const auto list = overlay.add(make<JoinedList>(overlay));
    overlay.refreshArray = {*list, [&overlay, list] {
                                list->remove();
                                overlay.refreshText();
                                // Kept as the last step: it assigns refreshArray anew while the
                                // old handler is still running, so nothing after it may use the
                                // captures.
                                openJoinedList(overlay);
                            }};
}

}  // namespace tavorin::allianceFight
