/*
 * Shows a wife's skills as a scrolling list of blocks and lets the player spend her experience on
 * raising them. The constructor builds the fixed frame once, while refresh() empties and refills
 * the experience line and the list from her current values. A block's button leads to raise(),
 * which checks her experience and hands the request to the view model; on success the dialog
 * redraws itself and then tells its opener. The wife is held by reference, so she must outlive the
 * dialog.
 */
#include "scene/home/wife/skillDialog.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

constexpr Size listSize{640, 860};
constexpr double blockHeight = 200;

void addTitle(Group& block, std::string_view title, Color color) {
    block.add(newText(title, {.size = 28, .color = color}), {24, 32}, anchor::left);
}

/// Lines count from 1, below the title.
void addLine(Group& block, int line, std::string_view text, Color color = gColor::lightWhite) {
    block.add(newText(text, {.size = 24, .color = color}), {24, 38 + 40.0 * line}, anchor::left);
}

}  // namespace

SkillDialog::SkillDialog(Ref<WifeViewModel> model, const WifeModel& wife, Action onRaised, Action onClosed)
    : model_(std::move(model)), wife_(wife), onRaised_(std::move(onRaised)) {
    constexpr Point expPlace{0, -455};
    constexpr Point listPlace{0, 10};
    const auto box = panel().add(gUI::createCommonBox(706, 1063));
    box->addTitle("assets/image/title/title84.png");
    box->btnClose->onRelease = closeAction(std::move(onClosed));
    box->add(newImage("assets/image/bg/bg16.png", {420, 46}), expPlace);
    expLine_ = box->add(newGroup(), expPlace);
    box->add(ui::newSprite9Image("assets/image/image9/image28.png", {652, 868}, 20), listPlace);
    list_ = box->add(newScrollView({.size = listSize}), listPlace);
    box->add(newText("*魅力值影響紅顏經驗產出", {.size = 24, .color = gColor::yellow}), {0, 480});
    refresh();
    popIn();
}

void SkillDialog::refresh() {
    expLine_->clear();
    expLine_->add(ui::newMultiText({.texts = {"紅顏經驗：", {std::to_string(wife_.exp), gColor::green}}, .size = 26}),
                  {0, 0}, anchor::center);
    list_->clear();
    for (int index = 1; const WifeSkill& skill : wife_.skill) {
        // The index counts from 1, as reqUpSkill() expects, so the first block lies at 0, the
        // second at 200 and the third at 400.
        list_->add(newBlock(index, skill), {0, (index - 1) * blockHeight});
        ++index;
    }
}

Ref<Group> SkillDialog::newBlock(int index, const WifeSkill& skill) {
    auto block = newGroup();
    const std::string title = fmt::format("{}.{}", index, skill.name);
    const std::string effect = WifeViewModel::getEffectText(skill.effectFormat, skill.lv);
    // The order of the tests matters: a skill whose favour is not reached shows as locked even if
    // a price for its next level exists. Without a price, for whatever cause, the block falls
    // through to the last form and has no button.
    if (skill.favor > wife_.favor) {
        addTitle(*block, title, Color::grey(0.7));
        addLine(*block, 1, "解鎖效果：" + effect, Color::grey(0.6));
        addLine(*block, 3, fmt::format("解鎖條件：親密度≥{}", skill.favor), Color::grey(0.6));
    } else if (const std::optional<Amount> need = WifeViewModel::getNeedExp(skill)) {
        addTitle(*block, fmt::format("{}(Lv:{})", title, skill.lv), gColor::orange);
        addLine(*block, 1, "當前效果：" + effect);
        addLine(*block, 2, "升級效果：" + WifeViewModel::getEffectText(skill.effectFormat, skill.lv + 1));
        addLine(*block, 3, fmt::format("升級所需：{} 紅顏經驗", *need), gColor::green);
        // Keeps the index and the price by value, so a click charges the price that the block
        // shows. refresh() builds new blocks after a raise, each with its new price.
        const Action release{*this, [this, index, need] { raise(index, *need); }};
        block->add(gUI::createCommonButton({.text = "升級", .width = 120, .onRelease = gUI::withClick(release)}),
                   {570, 100});
    } else {
        addTitle(*block, title + "(Max)", gColor::orange);
        addLine(*block, 1, "當前效果：" + effect);
    }
    block->add(newImage("assets/image/other/rule.png"), {listSize.width / 2, blockHeight}, anchor::bottom);
    return block;
}

void SkillDialog::raise(int index, Amount needExp) {
    // Exactly enough is enough: at a price of 50, 50 experience passes and 49 gets the toast.
    if (wife_.exp < needExp) {
        gUI::toast("紅顏經驗不足！");
        return;
    }
    gMusic().playEffect("get1");
    // Runs once the view model has taken the experience and lifted the level, so refresh() already
    // reads the new values.
    const auto raised = [this] {
        gUI::toast("技能升級成功！");
        refresh();
        onRaised_();
    };
    model_->reqUpSkill(wife_.wifeID, index, needExp, {*this, raised});
}

}  // namespace tavorin::wives
