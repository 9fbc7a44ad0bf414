/*
 * Runs the relief popup, where luck is raised by hand and automatic relief is set up. The
 * constructor builds the fixed decoration once, and refresh rebuilds the rest inside content_ from
 * the model. A press on a manual row goes through tryRelief, which checks luck and holdings, to
 * relieve, which sends the request; the reply tells the listener, refreshes the popup and plays
 * the gain. luck_ is the number made by the latest refresh, so it must not be held across one.
 */
#include "scene/map/find/reliefDialog.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/countRow.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/oneKey.h"
#include "gamelib/gUI/resourceLabel.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/find/luckFlowers.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

constexpr double margin = 65;
constexpr double luckX = 295;
// The heading, the number and the rising gain all take their height from this.
constexpr double luckY = 258;

Ref<Group> newDecoration() {
    constexpr Point wheel{160, 315};
    auto decoration = newGroup();
    decoration->add(newImage("assets/image/other/taijiLight.png"), wheel);
    decoration->add(newImage("assets/image/other/taijiButtom.png"), wheel);
    const auto taiji = decoration->add(newImage("assets/image/other/taiji.png"), wheel);
    taiji->xScale = -1;
    animations::circle(*taiji, 10s);
    decoration->add(newImage("assets/image/other/taijizhezhao.png"), wheel);
    decoration->add(newText("*運勢越高尋訪到美女幾率越高", {.size = 26, .color = gColor::yellow}), {luckX, 372},
                    anchor::left);
    return decoration;
}

Ref<Text> newHeading(std::string_view text) {
    return newText(text, {.size = 28, .color = gColor::deepYellow});
}

Ref<Node> newGreenValue(std::string label, std::string value) {
    return ui::newMultiText({.texts = {std::move(label), {std::move(value), gColor::green}}, .size = 24});
}

}  // namespace

ReliefDialog::ReliefDialog(Ref<FindViewModel> model, Action listener)
    : Popup(0.8), model_(std::move(model)), listener_(std::move(listener)) {
    const auto box = panel().add(gUI::createCommonBox(700, 1150));
    box->addTitle("assets/image/title/title98.png");
    box->btnClose->onRelease = closeAction();
    // Stays outside content_, so refresh does not restart the turning wheel.
    panel().add(newDecoration());
    content_ = panel().add(newGroup());
    refresh();
    popIn();
}

void ReliefDialog::refresh() {
    content_->clear();
    addLuck();
    // Goes in before the automatic controls so that it lies behind them: it spans 425 to 625, and
    // they sit at 458, 520 and 585.
    content_->add(ui::newSprite9Image("assets/image/image9/image24.png", {660, 200}, 20), {screen::center.x, 525});
    addAutomaticLevel();
    addAutomaticKinds();
    content_->add(newHeading("手動賑災："), {margin, 662}, anchor::left);
    int index = 0;
    for (const PlayerValue resource : {PlayerValue::money, PlayerValue::food, PlayerValue::gold}) {
        content_->add(make<gUI::ResourceLabel>(resource), {160 + index * 215, 180});
        addManualRow(resource, 768 + index * 158);
        ++index;
    }
    if (const VipRow* vip = userModel().getVipConfig()) {
        content_->add(newText(fmt::format("VIP{}每日{}次免費轉運機會", vip->vipLV, vip->freeLuck),
                              {.size = 24, .color = gColor::yellow}),
                      {screen::center.x, 1195});
    }
}

void ReliefDialog::addLuck() {
    content_->add(newHeading("當前運勢："), {luckX, luckY}, anchor::left);
    luck_ = content_->insertWithTag("txtLuck", newText("", {.size = 34, .color = gColor::green}), {luckX + 172, luckY});
    const auto flowers = content_->add(make<LuckFlowers>(), {luckX, 315});
    const auto draw = [this, flowers] {
        luck_->setText(std::to_string(model_->luck.count));
        flowers->setLuck(model_->luck.count);
    };
    draw();
    gFunc::countRecovery({.text = luck_,
                          .nextUnit = [this]() -> std::optional<GameTime> {
                              const gFunc::RegeneratingCount& luck = model_->luck;
                              // There is no next unit from 90 up, since time raises luck no
                              // further. Below that it falls due 900 after the last one: a
                              // lastTime of 1000 gives 1900.
                              if (luck.count >= FindViewModel::fullLuck) return {};
                              return luck.lastTime + FindViewModel::luckCoolTime;
                          },
                          .words = [this](std::int64_t) { return std::to_string(model_->luck.count); },
                          .onUnit = {*flowers, [this, draw] {
                                         // The model catches up first, so that draw shows the new
                                         // count.
                                         model_->recover();
                                         draw();
                                     }}});
}

void ReliefDialog::addAutomaticLevel() {
    constexpr double headingY = 458;
    content_->add(newHeading("自動賑災："), {margin, headingY}, anchor::left);
    const auto level = content_->add(newText("", {.size = 26}), {luckX, headingY}, anchor::left);
    const auto setLevel = [this, level](int count) {
        model_->autoLuck = count;
        level->setText(fmt::format("運勢設置：{}", count));
    };
    // A change is written to the model directly and lasts as long as the screen, while a drag goes
    // through setAutoLuck and outlasts it.
    const auto row = make<gUI::CountRow>({.last = FindViewModel::fullLuck,
                                          .count = model_->autoLuck,
                                          .onChange = {*level, setLevel},
                                          .onDrag = {*level, [this](int count) { model_->setAutoLuck(count); }}});
    // Fills the blank label and gives the model the count that the row itself holds.
    setLevel(content_->add(row, {screen::center.x, 520})->count());
}

void ReliefDialog::addAutomaticKinds() {
    const auto boxes = content_->add(newGroup(), {0, 585});
    // The model takes both states together, so a press on either box reads both. The tags read
    // here must match the names given to addBox.
    const Action toggled{*boxes, [this, boxes] {
                             model_->setAutoType(boxes->f<gUI::OneKeyBox>("autoSilver")->isChecked(),
                                                 boxes->f<gUI::OneKeyBox>("autoFood")->isChecked());
                         }};
    const auto addBox = [&](std::string_view name, std::string_view label, AutoType kind, double x) {
        boxes->add(newText(label, {.size = 26}), {x - 28, 0}, anchor::right);
        // The kind both ticks either box, and none ticks neither.
        const bool isChecked = model_->autoType == kind || model_->autoType == AutoType::both;
        boxes->insertWithTag(name, make<gUI::OneKeyBox>({.isChecked = isChecked, .listener = {*boxes, toggled}}),
                             {x, 0});
    };
    addBox("autoSilver", "自動銀兩賑災：", AutoType::silver, 305);
    addBox("autoFood", "自動糧食賑災：", AutoType::food, 625);
}

std::optional<Amount> ReliefDialog::priceOf(PlayerValue resource) const {
    if (resource != PlayerValue::gold) return model_->getNeedValue();
    // A free turn costs 0, which still counts as a price and keeps the button. Only a turn with no
    // band of luck to price it comes back empty.
    return model_->hasFreeTurn() ? 0 : model_->getLuckGold();
}

void ReliefDialog::addManualRow(PlayerValue resource, double y) {
    constexpr double textX = -175;
    const AwardTuple unit = AwardTuple::of(resource, 1);
    const std::string name = userModel().getFormatName(unit);
    const bool isTurn = resource == PlayerValue::gold;
    const auto row = content_->add(newGroup(), {screen::center.x, y});
    row->add(ui::newSprite9Image("assets/image/image9/image21.png", {660, 148}, 20));
    // The unit of 1 serves to pick the icon, the name and the tag, so its number is hidden.
    row->add(gUI::createIconWithNum(unit), {-252, 0})->txtNum->isVisible = false;
    row->add(newText(isTurn ? "逆天轉運" : name + "賑災", {.size = 28, .color = gColor::hex("d58d21")}), {textX, -42},
             anchor::left);
    row->add(isTurn ? newGreenValue("轉運效果：", "運勢+10") : newGreenValue("賑災效果：", "運勢+2"), {textX, 40},
             anchor::left);

    const std::optional<Amount> price = priceOf(resource);
    // An unpriced luck turn keeps its title and effect but gets no cost line and no button. Silver
    // and food rows get past this, as priceOf gives them a value in every case.
    if (!price) return;
    row->add(newGreenValue("消耗" + name + "：", isTurn && model_->hasFreeTurn() ? "免費" : std::to_string(*price)),
             {textX, 2}, anchor::left);
    // Holds the price worked out for this build; the refresh after each relief replaces the
    // button, and the price with it.
    const Action press{*this, [=, this] { tryRelief(resource, *price); }};
    row->insertWithTag(
        fmt::format("btnRelief{}", unit.id),
        gUI::createCommonButton({.text = isTurn ? "轉運" : "賑災", .btnType = 36, .onRelease = gUI::withClick(press)}),
        {230, 0});
}

void ReliefDialog::tryRelief(PlayerValue resource, Amount price) {
    const bool isTurn = resource == PlayerValue::gold;
    const Amount held = userModel().getCurNumber(AwardTuple::of(resource, 0));
    // The order matters. At 100 nothing is allowed; from 90 to 99 silver and food stop but a luck
    // turn goes on, so at 95 only gold works. A free turn has price 0 and passes the holdings test
    // even with no gold.
    if (model_->luck.count >= FindViewModel::highestLuck) {
        gUI::toast("運勢已達上限！");
    } else if (!isTurn && model_->luck.count >= FindViewModel::fullLuck) {
        gUI::toast("運勢大于90，無法賑災");
    } else if (held < price) {
        isTurn ? gUI::gotoRecharge() : gUI::toast("資源不足！");
    } else if (isTurn && !model_->hasFreeTurn()) {
        // Only a turn paid in gold asks first; silver, food and a free turn go straight to
        // relieve.
        gUI::createItemFrame({.format = AwardTuple::of(resource, held),
                              .num = price,
                              .text1 = "是否使用",
                              .text2 = "逆天轉運？",
                              .okListener = {*this, [this, resource] {
                                                 gMusic().playEffect("get");
                                                 relieve(resource);
                                             }}});
    } else {
        relieve(resource);
    }
}

void ReliefDialog::relieve(PlayerValue resource) {
    model_->reqRelieve(resource, {*this, [this](Amount luckGained) {
                                      gMusic().playEffect("get");
                                      listener_();
                                      refresh();
                                      // Has to follow refresh, which clears content_ and makes a
                                      // new luck_: a gain started earlier would be wiped, and its
                                      // tween would run on the old number.
                                      showGain(luckGained);
                                  }});
}

void ReliefDialog::showGain(Amount luckGained) {
    const auto blocker = content_->add(ui::newMaskLayer());
    // The mask lies over the content for the 500 ms in which the number grows, and goes before it
    // shrinks back.
    tween::chain(*luck_, {{.scale = 2, .time = 500ms, .onComplete = {*blocker, [blocker] { blocker->remove(); }}},
                          {.scale = 1, .time = 500ms}});
    const auto gain =
        content_->add(ui::newStrokeText(fmt::format("運勢+{}", luckGained),
                                        {.size = 40, .color = gColor::lightWhite, .strokeColor = gColor::black}),
                      {600, luckY + 20});
    tween::to(*gain, {.y = gain->y - 100, .time = 1500ms, .onComplete = {*gain, [gain] { gain->remove(); }}});
    // The fade starts at 1000 ms and takes 500, so the text is invisible just as the 1500 ms rise
    // ends and removes it.
    tween::to(*gain, {.alpha = 0, .time = 500ms, .delay = 1000ms});
}

}  // namespace tavorin::visits
