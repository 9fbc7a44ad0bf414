/*
 * Shows the popup in which the player buys a temporary buff for the arena, paid in gold or stars.
 * A row's button leads through onBuy() and buy() to the model's request; the reply continues in
 * stamp() and showBought(), which update the numbers, redraw the rows, call the opener's action
 * and close the popup once the changed value has been animated. The shop keeps no copy of the
 * fighter's data: own() reads it from the model, so what is shown after a purchase is what the
 * model then holds.
 */
#include <fmt/format.h>

#include <map>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/oneKey.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::yamen {
namespace {

constexpr std::array levelNames = {"初級", "中級", "高級"};
constexpr std::array typeNames = {"攻擊加成", "技能加成", "血量加成"};
constexpr double barWidth = 544;
/// A purchase reads as one: the claims' stamp says 已領取.
constexpr const char* boughtStamp = "assets/image/tip/tip160.png";

// Types count from 1, so type 1 reads typeNames[0]. A type outside 1 to 3 gives an empty name
// instead of an index out of range.
std::string_view typeName(int type) {
    return type >= 1 && type <= 3 ? typeNames[static_cast<std::size_t>(type - 1)] : "";
}

// 450 of 600 gives 75. A maxHP of 0 gives 0, which avoids a division by zero before the fight's
// data is filled.
double hpPercent(const OwnSide& own) {
    return own.maxHP > 0 ? static_cast<double>(own.curHP) * 100 / static_cast<double>(own.maxHP) : 0;
}

class BuffShop final : public gUI::Popup {
public:
    // The close button gets the popup's own closeAction(); `done` is kept for showBought(), which
    // calls it after a purchase. The group for the rows has to exist before refreshRows(), which
    // clears it first.
    BuffShop(ArenaScreens& screens, Action done) : Popup(0.7), screens_(screens), done_(std::move(done)) {
        const auto box = panel().add(gUI::createCommonBox(720, 850), screen::center);
        box->addTitle("assets/image/title/title54.png");
        box->btnClose->onRelease = closeAction();
        addHeader();
        rows_ = panel().add(newGroup());
        refreshRows();
        addFooter();
        popIn();
    }

private:
    // Returns a reference into the model, not a copy, so each caller sees the state at the time of
    // its call.
    OwnSide& own() { return screens_.model().data.fightInfo.myInfo; }

    void addHeader() {
        const double y = screen::center.y - 330;
        panel().add(newImage("assets/image/res/4.png"), {110, y});
        gold_ = panel().add(newText(numlib::YW(userModel().data.gold), {.size = 30}), {140, y}, anchor::left);
        panel().add(newImage("assets/image/other/6.png"), {420, y});
        star_ = panel().add(newText(std::to_string(own().star), {.size = 30}), {450, y}, anchor::left);
    }

    void refreshRows() {
        rows_->clear();
        // These buttons belong to the rows just cleared. fillRow() enters the new ones, if the new
        // rows have any.
        buyButtons_.clear();
        rows_->add(
            gUI::createRowView({.width = 680,
                                .height = 560,
                                .rowHeight = 170,
                                .rowNum = 3,
                                .topPadding = 30,
                                .createItemFunc = {*this, [this](Group& row, int level) { fillRow(row, level); }}}),
            {screen::center.x, screen::center.y - 20});
    }

    void fillRow(Group& row, int level) {
        const OwnSide& side = own();
        // Levels count from 1 and there are always three rows, so with two offers the third row
        // stays blank.
        if (level > std::ssize(side.buff)) return;
        const BuffOffer& offer = side.buff[static_cast<std::size_t>(level - 1)];
        row.add(ui::newSprite9Image("assets/image/image9/image23.png", {660, 150}), {0, 75});
        // The picture is named by type and level: type 2 in row 3 takes 2_3.png. Another type has
        // no picture here, and its row goes without one.
        if (offer.buffType >= 1 && offer.buffType <= 3)
            row.add(newImage(fmt::format("assets/image/props/yamen_skill/{}_{}.png", offer.buffType, level)),
                    {-250, 75});
        row.add(newText(fmt::format("{}{}", levelNames[static_cast<std::size_t>(level - 1)], typeName(offer.buffType)),
                        {.size = 26, .color = gColor::orange}),
                {-170, 35}, anchor::left);
        row.add(newText(fmt::format("臨時{}{}%", typeName(offer.buffType), numlib::text(offer.value)), {.size = 24}),
                {-170, 75}, anchor::left);
        addPrice(row, level);
        // One purchase closes the whole offer. With buyLevel 0 each offered row gets a button;
        // with buyLevel 2 row 2 carries the stamp and rows 1 and 3 show neither stamp nor button.
        if (side.buyLevel == level && level > 0) {
            row.insertWithTag("bought", newImage(boughtStamp), {220, 75});
        }
        if (side.buyLevel == 0) {
            // What the player holds is weighed as the row is drawn.
            const bool isEnough = screens_.model().buffEnough(level);
            const auto button = row.insertWithTag(
                fmt::format("btnBuy{}", level),
                ui::newButton(
                    {.image = "assets/image/button/btn6.png",
                     .over = "assets/image/button/btn6_over.png",
                     .text = "購買",
                     .size = 26,
                     .onRelease = gFunc::oneAtATime(
                         *this, gUI::withClick({*this, [this, level, isEnough] { onBuy(level, isEnough); }}))}),
                {230, 75});
            button->setSize({153, 64});
            buyButtons_.insert_or_assign(level, button);
        }
    }

    void addPrice(Group& row, int level) {
        const std::vector<BuffPrice> prices = screens_.model().getTempAttribute(level);
        if (prices.empty()) return;
        // Only the first price is shown, and gold goes before stars: gold 0 and star 20 shows the
        // star icon with 20, while any gold other than 0 shows the gold icon. If both are 0, the
        // row has no price line.
        const BuffPrice& price = prices.front();
        const bool isGold = price.gold != 0;
        if (!isGold && price.star == 0) return;
        const auto label = row.add(newText("消耗：", {.size = 24}), {-170, 115}, anchor::left);
        // Six spaces' room for the icon, as the price line has always had.
        const double iconX = -170 + label->width() + 24;
        row.add(newImage(isGold ? "assets/image/res/4.png" : "assets/image/other/6.png"), {iconX, 115});
        // Follows the measured label: at a label width of 72 the icon lies at -170 + 72 + 24 = -74
        // and the number starts at -44.
        row.add(newText(std::to_string(isGold ? price.gold : price.star), {.size = 24, .color = gColor::yellow}),
                {iconX + 30, 115}, anchor::left);
    }

    void addFooter() {
        const double y = screen::center.y + 290;
        const OwnSide& side = own();
        attack_ = addValue("攻擊加成:", fmt::format("{}%", numlib::text(side.fightAdd)), {70, y});
        skill_ = addValue("技能加成:", fmt::format("{}%", numlib::text(side.skillAdd)), {400, y});
        panel().add(newText("血量:", {.size = 24}), {70, y + 50}, anchor::left);
        // Six wider than the bar and centred on the same point, so 3 show on each side of a full
        // bar.
        panel().add(ui::newSprite9Image("assets/image/progress/progress10_bg.png", {barWidth + 6, 29}), {440, y + 50});
        bar_ = panel().add(
            ui::newProgress(
                {.path = "assets/image/progress/progress10.png", .value = hpPercent(side), .width = barWidth}),
            {440, y + 50});
        bar_->setAnchor(anchor::center);
        percent_ = panel().add(ui::newStrokeText(fmt::format("{}%", numlib::text(numlib::numPointTwo(hpPercent(side)))),
                                                 {.size = 20, .color = gColor::white, .strokeColor = gColor::black}),
                               {440, y + 50}, anchor::center);
        // The choice lasts for the visit, and is not stored on the device.
        panel().add(
            make<gUI::OneKeyBox>(gUI::OneKeyBox::Options{
                .text = "隱藏臨時屬性加成",
                .isChecked = screens_.model().data.isYaMenShow,
                .listener = {*this, [this](bool isChecked) { screens_.model().data.isYaMenShow = isChecked; }}}),
            {100, y + 100});
    }

    // Sets the value 6 behind the label's measured width, so labels of different length need no
    // places of their own. Only the value's text is returned, since that is the part showBought()
    // changes.
    Ref<Text> addValue(std::string_view label, std::string_view value, Point at) {
        const auto head = panel().add(newText(label, {.size = 24}), at, anchor::left);
        return panel().add(newText(value, {.size = 24, .color = gColor::green}), at + Point(head->width() + 6, 0),
                           anchor::left);
    }

    void onBuy(int level, bool isEnough) {
        if (!isEnough) {
            gUI::showTextOption({.texts = {"費用不足，無法購買"}, .showType = gUI::ShowType::okOnly});
            return;
        }
        const BuffOffer& offer = own().buff[static_cast<std::size_t>(level - 1)];
        // Health is the one buff with a ceiling, so going past it needs the player's consent. At
        // 80 percent an offer of 30 would reach 110 and asks first; at 70 percent it reaches
        // exactly 100 and is bought at once.
        if (offer.buffType == 3 && hpPercent(own()) + offer.value > 100) {
            gUI::showTextOption(
                {.texts = {"血量超出上限，是否購買？"}, .okListener = {*this, [this, level] { buy(level); }}});
            return;
        }
        buy(level);
    }

    void buy(int level) {
        screens_.model().reqBuff(level, {*this, [this, level] { stamp(level); }});
    }

    void stamp(int level) {
        // All buttons go, not just the one pressed, because a single purchase is allowed. They are
        // hidden rather than removed: the seal effect still needs the pressed one as its target.
        for (const auto& [each, button] : buyButtons_) {
            if (button) button->isVisible = false;
        }
        const int type = own().buff[static_cast<std::size_t>(level - 1)].buffType;
        // The stamp lands where the row's button stood.
        const auto bought = buyButtons_.find(level);
        const Ref<Node> target = bought == buyButtons_.end() ? nullptr : Ref<Node>(bought->second);
        // Without a button to aim at, the effect is skipped, but the numbers, the opener's action
        // and the closing still have to follow.
        if (!target) return showBought(type);
        animations::sealEffect(panel(), *target,
                               {.path = boughtStamp, .onListener = {*this, [this, type] { showBought(type); }}});
    }

    void showBought(int type) {
        const OwnSide& side = own();
        gold_->setText(numlib::YW(userModel().data.gold));
        star_->setText(std::to_string(side.star));
        // Handed to the animations below as their last step, so the shop stays open until the new
        // value has been seen.
        const Action close{*this, [this] { popOut(); }};
        // Attack and skill swell and shrink their text in two steps of 500 ms; any other type is
        // shown as health, whose bar moves for 1000 ms. Both ways take the same time before the
        // popup closes.
        if (type == 1 || type == 2) {
            Text& text = type == 1 ? *attack_ : *skill_;
            text.setText(fmt::format("{}%", numlib::text(type == 1 ? side.fightAdd : side.skillAdd)));
            tween::chain(text, {{.scale = 2, .time = 500ms}, {.scale = 1, .time = 500ms, .onComplete = close}});
        } else {
            percent_->setText(fmt::format("{}%", numlib::text(numlib::numPointTwo(hpPercent(side)))));
            bar_->transitionToValue(hpPercent(side), 1000ms, close);
        }
        refreshRows();
        // What the purchase changed shows behind the shop while its value still grows.
        done_();
    }

    ArenaScreens& screens_;
    Action done_;
    Ref<Group> rows_;
    Ref<Text> gold_;
    Ref<Text> star_;
    Ref<Text> attack_;
    Ref<Text> skill_;
    Ref<ui::Progress> bar_;
    Ref<Text> percent_;
    // Keyed by level, counted from 1 like the rows; empty when the rows were drawn without
    // buttons.
    std::map<int, Ref<ui::Button>> buyButtons_;
};

}  // namespace

Ref<Group> createBuffShopView(ArenaScreens& screens, Action done) {
    return make<BuffShop>(screens, std::move(done));
}

}  // namespace tavorin::yamen
