/*
 * Lays out the bar and ties its parts to one refresh. The stamina label reads the stock through
 * `readStamina` and hands it to `follow`, which picks the button and sets the flowers, so whatever
 * changes stamina, luck or the one-key choice has only to call `refreshButtom`. The one-key choice
 * itself is kept in the user's scene data, not in the bar.
 */
#include "scene/map/find/visitBar.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

constexpr double luckY = 1185;
constexpr double buttonY = 1272;

Ref<Node> newBarButton(std::string text, std::string_view name, Action action) {
    auto button = gUI::createCommonButton({.text = std::move(text),
                                           .width = 220,
                                           .height = 80,
                                           .size = 32,
                                           .btnType = 4,
                                           .onRelease = gUI::withClick(std::move(action))});
    button->name = name;
    return button;
}

}  // namespace

// The order matters: `follow` uses `flowers_`, `buttons_` and `hasOneKeyBox_`, so they are set
// before the stamina label that calls it is made.
VisitBar::VisitBar(const Options& options) : model_(options.model) {
    add(newImage("assets/image/find/bar.png"), {0, screen::height}, anchor::bottomLeft);
    add(newText("運勢：", {.size = 28, .color = gColor::deepYellow}), {100, luckY}, anchor::left);
    flowers_ = add(make<LuckFlowers>(), {188, luckY});
    animations::breathingScale(*insertWithTag(
        "btnRelief",
        ui::newButton({.image = "assets/image/find/btnRelief.png", .onRelease = gUI::withClick(options.onRelief)}),
        {660, luckY - 8}));
    buttons_ = add(
        make<gUI::OneKeyButtons>({.single = newBarButton("尋訪", "btnVisit", options.onVisit),
                                  .oneKey = newBarButton("一鍵尋訪", "btnOneKey", options.onOneKeyVisit),
                                  .restore = newBarButton("恢復體力", "btnRestore", {*this, [this] { restore(); }})}),
        {screen::center.x, buttonY});
    // With this switch off there is neither box nor hint, and `hasOneKeyBox_` stays false.
    if (userModel().sceneData.oneKeySwitch.oneKeyFind) addOneKeyBox();
    stamina_ = add(make<gUI::StockLabel>({.prefix = "體力：",
                                          .style = {.size = 28},
                                          .read = {*this, [this] { return readStamina(); }},
                                          .onRefresh = {*this, [this](const gUI::Stock& stock) { follow(stock); }}}),
                   {140, buttonY});
}

void VisitBar::addOneKeyBox() {
    // Remembered because `follow` needs it too: a choice stored as on has no effect on the buttons
    // while the player may not have the box.
    hasOneKeyBox_ = checkLimit(OneKeyFeature::find, userModel().data.vipLV);
    if (!hasOneKeyBox_) {
        add(newText("*VIP2解鎖一鍵尋訪", {.size = 24, .color = gColor::yellow}), {615, buttonY});
        return;
    }
    // The choice is stored before the refresh, since `follow` reads it from there. The refresh
    // goes through `stamina_`, which is made after this box, so the listener may run only once the
    // constructor has got that far.
    const auto toggled = [this](bool isChecked) {
        userModel().sceneData.isOneFind = isChecked;
        refreshButtom();
    };
    add(make<gUI::OneKeyBox>(
            {.text = "一鍵尋訪", .isChecked = userModel().sceneData.isOneFind, .listener = {*this, toggled}}),
        {565, buttonY});
}

gUI::Stock VisitBar::readStamina() {
    // Credits the points that have come back by now. It must come first, as both the count and the
    // time of the last point are read from the model just below.
    model_->recover();
    return {.points = model_->power.count,
            .maximum = userModel().getPhysicalMax(),
            .nextPointAt = model_->power.lastTime + FindViewModel::physicsCoolTime};
}

// Without stamina the first argument is false, whatever the box says. With 3 points and the box
// ticked the call is `choose(true, true)`; with the box unticked it is `choose(true, false)`.
void VisitBar::follow(const gUI::Stock& stamina) {
    buttons_->choose(stamina.points > 0, hasOneKeyBox_ && userModel().sceneData.isOneFind);
    flowers_->setLuck(model_->luck.count);
}

// Uses one pill. Both ways, with and without the question, end in the same `usePill`, and the bar
// is refreshed only when the model reports success through `restored`.
void VisitBar::restore() {
    if (userModel().getPropNumber(FindViewModel::staminaPill) < 1) {
        gUI::toast("道具不足！");
        return;
    }
    // Laid over the parent, not just the bar, to hold off further taps. It goes by the clock:
    // after 800 ms it is gone, whether or not the player has answered or the request has come
    // back.
    const auto blocker = parent()->add(ui::newMaskLayer());
    after(800ms, {*blocker, [blocker] { blocker->remove(); }});

    const Action restored{*this, [this] {
                              gUI::toast("體力已恢復！");
                              refreshButtom();
                          }};
    const Action usePill{*this, [this, restored] { model_->reqProp(restored); }};
    // With the one-key choice on, the pill is used at once; otherwise the frame asks first and
    // `usePill` waits for its OK.
    if (userModel().sceneData.isOneFind) return usePill();
    gUI::createItemFrame(
        {.prop = FindViewModel::staminaPill, .text1 = "是否使用", .text2 = "恢復體力！", .okListener = usePill});
}

}  // namespace tavorin::visits
