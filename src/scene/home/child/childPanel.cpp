/*
 * Draws one child with its mother, figure, attributes, vitality and experience, and a button that
 * fits its state; without a child there is only a hint. The constructor brings the training points
 * up to date before anything reads them. When a point comes in later the panel does not redraw
 * itself but calls onOutdated, while fillExperience moves the bar in place.
 */
#include "scene/home/child/childPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/home/child/childViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::children {
namespace {

constexpr double bandY = 155;
constexpr Size windowSize{750, 590};
constexpr double full = 100;

// Percent of the way to the next level: 30 of 120 gives 25, and experience beyond the need stays
// at 100. A missing need counts as 0 and gives 0, which also avoids the division.
double experienceShare(const ChildModel& child) {
    const Amount need = ChildViewModel::getNextLevelExp(child).value_or(0);
    return need > 0 ? std::clamp(full * static_cast<double>(child.exp) / static_cast<double>(need), 0.0, full) : 0;
}

}  // namespace

ChildPanel::ChildPanel(const Options& options) : options_(options), child_(options.child) {
    add(newImage("assets/image/bg/bg153.jpg", windowSize), {0, 180}, anchor::topLeft);
    // The methods called below use child_ without a test and rely on this return.
    if (!child_) {
        add(newText("隨機傳喚紅顏知己可觸發生子", {.size = 24}), {screen::center.x, bandY});
        return;
    }
    // The vitality row and the button both read trainTimes, so this has to come before them.
    ChildViewModel::calTrainTime(*child_);
    addMother();
    addFigure();
    addInformation();
    // A grown child is offered the examination in place of training, so it needs no vitality row.
    if (!ChildViewModel::isGrown(*child_)) addVitality();
    addExperience();
    refreshBtn();
}

void ChildPanel::addMother() {
    const WifeModel* mother = child_->getMommy();
    if (!mother) return;
    add(newText("母親：" + mother->name), {24, bandY}, anchor::left);
    add(newText(fmt::format("親密：{}         (親密度影響孩子升級屬性)", mother->favor)), {726, bandY}, anchor::right);
}

void ChildPanel::addFigure() {
    const bool isBaby = child_->lv < Child::firstMinorLevel;
    const auto body =
        add(childFigure::createChildBody(*child_), isBaby ? Point(190, 690) : Point(240, 685), anchor::bottom);
    // The bubble sits 60 above the figure but no higher than y 238: a top at 400 puts it at 340, a
    // top at 250 at 238.
    Group& bubble = *insertWithTag("gBubble", newGroup(), {body->x, std::max(238.0, body->bounds().top - 60)});
    bubble.add(ui::newSprite9Image("assets/image/image9/image85.png", {340, 90}, 24));
    bubble.add(newImage("assets/image/wives/bubbleTail.png"), {0, 39}, anchor::top);
    bubble.add(newText(isBaby ? "嗚哇，嗚哇~~~" : child_->spaeckText(),
                       {.size = 22, .color = Color::of(0xa63c53), .width = 310, .align = Align::center}));
    // bubble refers to the group itself and not to a local copy, so the capture still holds after
    // this method returns.
    bubble.onTap({bubble, [&bubble] { animations::popIn(bubble); }});
}

void ChildPanel::addInformation() {
    Group& panel = *add(newGroup(), infoPlace);
    panel.add(ui::newSprite9Image("assets/image/image9/image76.png", {280, 420}, 40));
    const bool isNamed = !child_->nickName.empty();
    const auto name =
        panel.add(newText(isNamed ? child_->nickName : "請大人賜名", {.size = 24, .color = gColor::yellow}), {0, -155});
    name->name = "txtName";
    // Only a name already given can be tapped here to change it; a nameless child is named through
    // the action button.
    if (isNamed) {
        const Bounds box = name->bounds();
        panel.add(newLine({box.left, box.bottom}, {box.right, box.bottom}, 2, gColor::yellow));
        name->onTap(gUI::withClick(options_.onName));
    }
    panel.add(newImage("assets/image/other/rule.png", {240, 14}), {0, -110});
    std::vector<std::string> lines = childFigure::attributeLines(*child_);
    lines.insert(lines.begin(), {fmt::format("等級：{}/{}", child_->lv, child_->getMaxLV()),
                                 fmt::format("屬性：{}", child_->getTotalAttr())});
    panel.add(childFigure::createLines(lines, 24), {-90, -60});
}

void ChildPanel::addVitality() {
    constexpr double slotWidth = 30;
    constexpr double firstSlot = 112;
    const int maximum = userModel().getVitalityMax();
    Group& row = *add(newGroup(), {0, 712});
    row.add(newImage("assets/image/bg/bg155.png"), {0, 0}, anchor::left);
    row.add(newText("活力：", {.size = 24}), {24, 0}, anchor::left);
    for (int slot = 0; slot < maximum; ++slot) {
        // Slots are 30 apart from 112 on. With a maximum of 3 they stand at 112, 142 and 172, and
        // the countdown follows at 202.
        const Point place(firstSlot + slot * slotWidth, 0);
        row.add(newImage("assets/image/other/empty.png"), place);
        // The filled point lies over the empty one. Points beyond the maximum are not drawn, as
        // the loop ends there.
        if (slot < child_->trainTimes) row.add(newImage("assets/image/other/yellowPoint.png"), place);
    }
    // The time to the next point shows only while there is none.
    const auto countdown = row.add(newText("", {.size = 28}), {firstSlot + maximum * slotWidth, 0}, anchor::left);
    countdown->isVisible = child_->trainTimes <= 0;
    // Set up even while its text is hidden, since a child with some points left still regains the
    // others.
    gFunc::countRecovery({.text = countdown,
                          .nextUnit = [this, maximum]() -> std::optional<GameTime> {
                              // With all points in hand there is no next one to wait for.
                              if (child_->trainTimes >= maximum) return {};
                              return child_->trainTime + vitalityCoolTime;
                          },
                          .words = [](std::int64_t seconds) { return fmt::format("({})", timelib::format(seconds)); },
                          .onUnit = {*this, [this, shown = child_->trainTimes] {
                                         // shown is the count this row was drawn with. The owner
                                         // is told only if the update changed it, so a call that
                                         // brings no point causes no redraw.
                                         ChildViewModel::calTrainTime(*child_);
                                         if (child_->trainTimes != shown) options_.onOutdated();
                                     }}});
}

void ChildPanel::addExperience() {
    constexpr Point place{screen::center.x, 750};
    const bool isGrown = ChildViewModel::isGrown(*child_);
    const std::optional<Amount> need = ChildViewModel::getNextLevelExp(*child_);
    add(newImage("assets/image/progress/progress11_bg.png"), place);
    experience_ = gUI::pakProgress(add(newImage("assets/image/progress/progress11.png"), place),
                                   isGrown ? full : experienceShare(*child_));
    // A child that is not grown may still lack a next need; the text then reads like 經驗:50/Max.
    const std::string text =
        isGrown ? "Max" : fmt::format("經驗:{}/{}", child_->exp, need ? std::to_string(*need) : "Max");
    add(ui::newStrokeText(text, {.size = 20, .color = gColor::lightWhite, .strokeColor = gColor::black}), place);
}

void ChildPanel::refreshBtn() {
    // The first match wins, so the order matters: a nameless child without vitality is offered 恢復
    // before 賜名, and training is left for a named child with points.
    const auto [text, action] = [this]() -> std::pair<std::string, Action> {
        if (ChildViewModel::isGrown(*child_)) return {"科舉", options_.onExamine};
        if (child_->trainTimes <= 0) return {"恢復", options_.onRestore};
        if (child_->nickName.empty()) return {"賜名", options_.onName};
        return {"培養", options_.onTrain};
    }();
    insertWithTag(
        "btnAction",
        gUI::createCommonButton({.text = text, .width = 168, .height = 64, .onRelease = gUI::withClick(action)}),
        {infoPlace.x, 655});
}

// After a rise in level the bar runs to its end, whatever share the child's present numbers would
// give; otherwise it runs to that share. Without a child no bar was made, so nothing happens.
void ChildPanel::fillExperience(bool hasRisen, Milliseconds time) {
    if (child_) experience_.transitionToValue(hasRisen ? full : experienceShare(*child_), time);
}

}  // namespace tavorin::children
