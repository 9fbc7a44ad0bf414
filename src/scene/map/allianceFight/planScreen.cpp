/*
 * Shows the plans a player may use for the round and sends the chosen one through the view-model.
 * A tap on an entry goes to `use`, which turns down what is not allowed, then to `send`, directly
 * or by way of a servant picker for the ambush plan. When the request succeeds, the screen and the
 * picker go away and the overlay redraws its array.
 */
#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "scene/map/allianceFight/fightPages.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size listSize{640, 760};
constexpr double listTop = -420;
constexpr double entryHeight = 180;
constexpr double textLeft = 150;

class PlanScreen final : public gUI::Popup {
public:
    explicit PlanScreen(FightOverlay& overlay) : Popup(0.7), overlay_(overlay) {
        const auto box = panel().add(gUI::createCommonBox(700, 1140), screen::center);
        box->addTitle("assets/image/title/title163.png");
        box->btnClose->onRelease = closeAction();
        const TextStyle note{.size = 22, .color = gColor::blue5};
        box->add(newText("每輪盟戰只能使用一個錦囊", {.size = 24, .color = gColor::blue5}), {0, -470}, anchor::center);
        box->add(
            ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width + 16, listSize.height + 16}, 20),
            {0, listTop + listSize.height / 2});
        // Children are placed by their centre, so the list's top at -420 becomes -420 + 760 / 2 =
        // -40. The frame behind it uses the same centre and is 16 larger each way.
        const auto list = box->add(newScrollView({.size = listSize}), {0, listTop + listSize.height / 2});
        double y = 0;
        for (const PlanRow& plan : serverData().table<PlanRow>()) {
            // Hidden plans are passed over before `y` grows, so they leave no gap between the
            // entries.
            if (plan.isShow != 1) continue;
            list->add(createEntry(plan), {0, y});
            y += entryHeight;
        }
        box->add(newText("1.錦囊使用后無法取消，錦囊效果只在本輪盟戰有效", note), {-300, 380}, anchor::left);
        box->add(newText("2.只能在備戰日使用錦囊，開戰日無法使用", note), {-300, 420}, anchor::left);
        popIn();
    }

private:
    Ref<Group> createEntry(const PlanRow& plan) {
        auto entry = newGroup();
        entry->add(ui::newSprite9Image("assets/image/image9/image21.png", {listSize.width - 10, entryHeight - 10}, 20),
                   {listSize.width / 2, entryHeight / 2});
        entry->add(gUI::createIcon(AwardTuple::prop(plan.propID)), {75, entryHeight / 2});
        entry->add(newText(PropModel::getPropName(plan.propID), {.size = 26, .color = gColor::deepYellow}),
                   {textLeft, 30}, anchor::left);
        entry->add(newText("數量：" + std::to_string(userModel().getPropNumber(plan.propID)),
                           {.size = 22, .color = gColor::blue5}),
                   {textLeft + 200, 30}, anchor::left);
        entry->add(newText(PropModel::getPropEffect(plan.propID), {.size = 22, .color = gColor::blue5, .width = 450}),
                   {textLeft, 56}, anchor::topLeft);
        entry->add(
            gUI::createCommonButton(
                {.text = "使用", .btnType = 36, .onRelease = gUI::withClick({*this, [this, plan] { use(plan); }})}),
            {listSize.width - 90, entryHeight - 42});
        return entry;
    }

    // The checks run in order and the first that fails gives its message: no item left, a plan
    // already set on the player's row, no servant sent. Nothing is requested until all three pass.
    void use(const PlanRow& plan) {
        AllianceFightViewModel& model = overlay_.model;
        if (userModel().getPropNumber(plan.propID) <= 0) return void(gUI::toast("道具數量不足！"));
        // `myJoinIndex` counts from 1, so 3 reads `joinList[2]`. The range test keeps 0, or an
        // index past a shortened list, from reaching the vector; without a row, no earlier plan is
        // assumed.
        const bool hasRow = model.myJoinIndex >= 1 && model.myJoinIndex <= std::ssize(model.joinList);
        if (hasRow && model.joinList[model.myJoinIndex - 1].plan.planID > 0)
            return void(gUI::toast("錦囊使用后無法更換！"));
        if (model.myJoinServantID == 0) return void(gUI::toast("請先派遣門客！"));
        if (plan.planID != ambushPlan) return send(plan, 0, {});
        // The callback reads `ambushPicker_` when a servant is picked, not when it is made: the
        // picker exists only once `openFightPicker` has returned, so a copy captured here would be
        // empty.
        ambushPicker_ = openFightPicker(overlay_, PickFor::ambush,
                                        {*this, [this, plan](int servantID) { send(plan, servantID, ambushPicker_); }});
    }

    void send(const PlanRow& plan, int servantID, Ref<Group> picker) {
        FightOverlay& overlay = overlay_;
        overlay.model.reqUsePlan(plan.planID, servantID, userModel().prop(plan.propID),
                                 {*this, [this, &overlay, picker] {
                                      // The overlay and the picker are captured on their own, so
                                      // nothing after `remove()` reads a member of this screen.
                                      // Plans other than the ambush pass an empty picker, which
                                      // `isExist` filters out.
                                      remove();
                                      if (isExist(picker)) picker->remove();
                                      overlay.refreshArray();
                                      gUI::toast("錦囊使用成功！");
                                  }});
    }

    FightOverlay& overlay_;
    Ref<Group> ambushPicker_;
};

}  // namespace

void openPlanScreen(FightOverlay& overlay) {
    overlay.add(make<PlanScreen>(overlay));
}

}  // namespace tavorin::allianceFight
