/*
 * Assembles the card for one enemy out of pictures, texts and a button, all placed relative to the
 * card's top-left corner. The enemy supplies its figure, soldiers and possible drops, while the
 * points for winning come from the view-model.
 */
#include "scene/map/crusade/enemyRow.h"

#include <fmt/format.h>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/ladder/ladderWidgets.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::crusade {
namespace {

// The figure, its soldier plate and the count are centred on `figureX`; the text lines start from
// `textX`.
constexpr double figureX = 114;
constexpr double textX = 232;

void addFigure(Group& row, const Enemy& enemy) {
    const auto body = row.add(npcFigure::createBody(enemy.npcID), {figureX, 134});
    body->setScale(0.5);
    body->setMask("assets/image/other/mask2.jpg").y = 280;
    row.add(newImage("assets/image/progress/progress1_bg1.png"), {figureX, 248});
    row.add(newText("士兵：" + numlib::Y(enemy.soldier)), {figureX, 247});
}

}  // namespace

Ref<Group> createEnemyRow(const TaofaViewModel& model, const Enemy& enemy, Action onAttack) {
    auto row = newGroup();
    // Added first so that everything else lies on top of it, and sized by `enemyRowSize`, which
    // the view also uses to space the rows.
    row->add(newImage("assets/image/scene/crusade/enemyCard.png", enemyRowSize), {}, anchor::topLeft);
    addFigure(*row, enemy);

    row->add(newText(TaofaViewModel::getNpcConfig(enemy.npcID).name, {.size = 30, .color = gColor::deepYellow}),
             {textX, 44}, anchor::left);
    // Both numbers belong to the current wave and not to the enemy, so the rows of one wave show
    // the same ones.
    const ui::TextPiece score(std::to_string(model.score), gColor::green);
    const ui::TextPiece exp(std::to_string(model.userExp), gColor::green);
    row->add(ui::newMultiText({.texts = {"獎勵：分數 +", score, "、政績 +", exp}, .size = 24}), {textX, 96},
             anchor::left);
    row->add(newText("有概率獲得以下道具：", {.color = gColor::grayYellow}), {textX + 8, 154}, anchor::left);
    row->add(
        ladder::createAwardPreview(enemy.awardFormat, {.slots = 5, .pitch = 92, .scale = 0.7, .showsAmounts = false}),
        {textX + 48, 216});
    row->insertWithTag(
        "btnFight",
        gUI::createCommonButton({.text = "討伐", .width = 151, .height = 64, .onRelease = std::move(onAttack)}),
        {624, 54});
    return row;
}

}  // namespace tavorin::crusade
