/*
 * Turns the stages of a fight into sentences and lists them as numbered rows in a scroll view.
 * narrationText() picks the sentence from the role's state and the phase, and an empty result
 * means there is nothing to tell. NarrationList gives each sentence the next number from k_ and
 * places it at countY_, then moves both on. Rows therefore have to be added in the order in which
 * they are to be read.
 */
#include "scene/map/allianceFight/narration.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/taps.h"
#include "model/servantModel.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

using Phase = AllianceFightRole::Phase;

constexpr Size listSize{750, 300};
constexpr double rowLeft = 20;

std::string positionName(int position) {
    switch (position) {
        case 1: return "盟主";
        case 2: return "副盟主";
        case 3: return "精英";
        case 4: return "成員";
        default: return "";
    }
}

Color sideColor(int side) {
    return side == 1 ? gColor::blue1 : gColor::yellow;
}

std::string enterText(const AllianceFightRole& role, const std::string& alliance) {
    const std::string position = positionName(role.positionID);
    const double bonus = AllianceFightViewModel::getAllianceAdd(role.allianceLV, role.positionID);
    std::string text = fmt::format("【{}】{} {}派遣 {}出戰，", alliance, position, role.nickName,
                                   ServantModel::getName(role.servantID));
    if (bonus != 0) text += fmt::format("{}加成 {}%！", position, numlib::text(bonus));
    // Read before the test for plan 0, so planEntry() has to return an entry for a role without a
    // plan too.
    const PlanEntry& plan = role.planEntry();
    if (role.planID() == 0 || plan.value == 0) return text + fmt::format("戰斗力：{}", role.maxBlood);
    // This plan acts on the enemy, so the sentence gives the enemy's value after the change, or 0
    // when no enemy is set. The other plans report the role's own maxBlood.
    if (role.planID() == weakenPlan) {
        const Amount enemyValue = role.enemyPosition ? role.enemyPosition->curBlood : 0;
        return text + fmt::format("使用{}錦囊，對方戰斗力{}%！剩余戰斗力：{}", plan.name, numlib::text(plan.value),
                                  enemyValue);
    }
    return text +
           fmt::format("使用{}錦囊，戰斗力提升{}%！戰斗力：{}", plan.name, numlib::text(plan.value), role.maxBlood);
}

}  // namespace

std::string narrationText(const AllianceFightRole& role, Phase phase, const AllianceNames& names) {
    const std::string& alliance = names[role.iType == 1 ? 0 : 1];
    switch (phase) {
        case Phase::enter: return enterText(role, alliance);
        case Phase::preFight:
            // Tested before the streak plan, so a role marked as an ambush gets this sentence
            // whatever its streak is.
            if (role.isAmbush) {
                return fmt::format("【{}】{}\n使用{}錦囊，派出 {}繼續戰斗，戰斗力：{}", alliance, role.nickName,
                                   role.planEntry().name, ServantModel::getName(role.servantID), role.maxBlood);
            }
            // The streak plan is announced at a streak of 1 only, not before each later duel.
            if (role.planID() == streakPlan && role.comboNum == 1) {
                return fmt::format("【{}】{}\n使用{}錦囊，連勝上限增加5次！", alliance, role.nickName,
                                   role.planEntry().name);
            }
            return "";
        case Phase::preOver:
            // Only the winner speaks here, so one duel gives one such line rather than two.
            if (!role.isWin || !role.enemyPosition) return "";
            return fmt::format("大人{}成功擊敗大人{}，剩余戰斗力：{}，獲得{}連勝", role.nickName,
                               role.enemyPosition->nickName, role.curBlood, role.comboNum);
        case Phase::over:
            // The order of these tests matters. A beaten fighter leaves with this line whatever
            // its plan; a last-stand winner is named before the streak is looked at, because it
            // goes after any win. With 200 left, a streak of 2 and a limit of 3, an ordinary
            // winner reaches the final line and its remaining value is told.
            if (role.curBlood <= 0) return fmt::format("【{}】{}遺憾退場！", alliance, role.nickName);
            if (role.planID() == lastStandPlan)
                return fmt::format("【{}】{}死士爆發功成身退而去！", alliance, role.nickName);
            if (role.comboNum >= role.maxComboNum) {
                return fmt::format("【{}】{}完成{}連勝！凱旋歸去！", alliance, role.nickName, role.maxComboNum);
            }
            return fmt::format("【{}】{}剩余戰斗力：{}", alliance, role.nickName, role.curBlood);
    }
    // Reached only for a phase that has no case above; callers treat the empty text as no row.
    return "";
}

// The loser's line comes first and the winner's second, so callers must keep the order of the
// pair.
std::array<std::string, 2> narrationEndTexts(bool isLeftWin, const AllianceNames& names) {
    const std::string& loser = names[isLeftWin ? 1 : 0];
    const std::string& winner = names[isLeftWin ? 0 : 1];
    return {fmt::format("聯盟【{}】再無可上場門客！遺憾告敗！", loser),
            fmt::format("聯盟【{}】所向披靡，取得本次盟戰勝利！", winner)};
}

NarrationList::NarrationList(const AllianceNames& names, const std::array<Amount, 2>& totals) : names_(names) {
    add(newImage("assets/image/image9/image126.jpg", {listSize.width, 310}));
    scrollView = add(newScrollView({.size = listSize, .padding = {.top = 10, .bottom = 20}}));
    header_ = scrollView->add(newGroup());
    // Hidden until the first row or the closing lines are added, yet its room is reserved from the
    // start.
    header_->isVisible = false;
    header_->add(newText("開始戰斗...", {.size = 26}), {listSize.width / 2, 0}, anchor::top);
    const std::string lines[] = {
        fmt::format("1. 聯盟【{}】進入戰場！總戰斗力：{}，來勢洶洶！", names[0],
                    numlib::Y(static_cast<double>(totals[0]))),
        fmt::format("2. 聯盟【{}】進入戰場！總戰斗力：{}，毫不遜色！", names[1],
                    numlib::Y(static_cast<double>(totals[1]))),
    };
    for (int k = 0; k < 2; ++k) {
        header_->add(newText(lines[k], {.size = 24, .color = gColor::blue1, .width = 720}), {rowLeft, 40.0 + 40 * k},
                     anchor::topLeft);
    }
    // The header lines already carry the numbers 1 and 2. They start at 40 and 80, and the first
    // row follows 30 below the second, at 110.
    k_ = 3;
    setCountY(40 + 40 + 30);
}

void NarrationList::showHeader() {
    header_->isVisible = true;
}

// The number is a text of its own, so wrapped lines align beside it and not under it. Each call
// uses up a number, so it should be made only for a row that will be shown.
Ref<Group> NarrationList::numberedRow(const std::string& text, Color color, double size, double width, double lineGap) {
    const auto row = newGroup();
    const auto number =
        row->add(newText(fmt::format("{}.", k_), {.size = size, .color = color}), {0, 0}, anchor::topLeft);
    row->add(ui::newMultiText({.texts = {{text, color}}, .size = size, .width = width, .yDis = lineGap}),
             {number->width() + 6, 0});
    ++k_;
    return row;
}

void NarrationList::place(const Ref<Group>& row, Mode mode) {
    scrollView->add(row, {rowLeft, countY_});
    setCountY(countY_ + row->height());
    // The scroll size must grow before the scrolling below, so that the new row lies within reach.
    // A row 60 high placed at 110 moves countY_ to 170 and the size to 190.
    scrollView->setScrollSize({0, countY_ + 20});
    if (mode == Mode::scrolled) {
        gFunc::scrollToItem(*scrollView, *row, {.isToDown = true, .isWithinMargins = true, .time = 300ms});
    }
}

Ref<Group> NarrationList::createNarrationRow(const AllianceFightRole& role, Phase phase) {
    const std::string text = narrationText(role, phase, names_);
    // Returning here, before numberedRow(), keeps the numbering free of gaps.
    if (text.empty()) return nullptr;
    return numberedRow(text, sideColor(role.iType), 24, 690, 10);
}

void NarrationList::addRow(const AllianceFightRole& role, Phase phase, Mode mode) {
    showHeader();
    // A stage that says nothing takes no number and no room.
    if (const auto row = createNarrationRow(role, phase)) place(row, role.isSkip ? Mode::placed : mode);
}

void NarrationList::addEnd(int _lisOver, Mode mode) {
    showHeader();
    // _lisOver is 0 when the left side has won; any other value counts as a win for the right.
    const bool isLeftWin = _lisOver == 0;
    const auto [first, second] = narrationEndTexts(isLeftWin, names_);
    const auto end = newGroup();
    // Numbered within the line, as the header lines are.
    const auto line = [this](const std::string& text, Color color) {
        return newText(fmt::format("{}. {}", k_++, text), {.size = 26, .color = color, .width = 730});
    };
    // The two lines are built in separate statements so that k_ numbers them in reading order.
    const auto one = end->add(line(first, isLeftWin ? gColor::blue1 : gColor::yellow), {0, 0}, anchor::topLeft);
    // 40 apart, from the last line of the first should it wrap.
    const double lastLineTop = one->height() - one->height() / one->lineCount();
    end->add(line(second, isLeftWin ? gColor::yellow : gColor::blue1), {0, lastLineTop + 40}, anchor::topLeft);
    place(end, mode);
}

Ref<NarrationList> createNarrationList(const AllianceNames& names, const std::array<Amount, 2>& totals) {
    return make<NarrationList>(names, totals);
}

}  // namespace tavorin::allianceFight
