/*
 * Builds the cards shown after a crusade, one for a loss and one shared by the single and the
 * one-key win. The win card reads the gains and awards that the view-model holds at that moment,
 * so it has to be created before another reply changes them. Texts come first in two columns,
 * props follow as icons, and the card grows with them.
 */
#include "scene/map/crusade/resultPanel.h"

#include "gamelib/battle/resultCard.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/ladder/awardArea.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::crusade {
namespace {

constexpr double shade = 0.7;
// The upper edge of the award area, measured in the card's body.
constexpr double areaTop = 120;
constexpr double maxAreaHeight = 700;
constexpr double lineHeight = 40;

// `onClosed` is copied because the action outlives this call; the card is held by reference and is
// itself the action's first argument.
Action closing(ResultCard& card, const Action& onClosed) {
    return {card, [&card, onClosed] { card.popOut(onClosed); }};
}

/// The gains, and then every award that is not a prop, from the last to the first.
std::vector<std::string> awardTexts(const TaofaViewModel& model) {
    std::vector texts{"討伐分數+" + numlib::text(model.awardExpAndScore.score),
                      "政績+" + numlib::text(model.awardExpAndScore.exp)};
    for (auto award = model.awardWin.rbegin(); award != model.awardWin.rend(); ++award) {
        if (award->kind != AwardKind::prop) texts.push_back(gFunc::getAwardToFullStr({*award}));
    }
    return texts;
}

void fillAwards(ladder::AwardArea& area, const TaofaViewModel& model) {
    // Starts half a line above zero, since each left-hand text first moves down one line. Three
    // texts land at (245, 20), (505, 20) and (245, 60), and the icons then go to y = 150.
    double y = -lineHeight / 2;
    bool isLeft = true;
    for (const std::string& text : awardTexts(model)) {
        if (isLeft) y += lineHeight;
        area.add(newText(text, {.size = 24, .color = gColor::green}), {isLeft ? 245 : 505, y});
        isLeft = !isLeft;
    }
    // Works on a copy, so the model keeps its full award list.
    Awards props = model.awardWin;
    std::erase_if(props, [](const AwardTuple& award) { return award.kind != AwardKind::prop; });
    area.addIcons(props, y + 90);
}

Ref<Group> createWin(const TaofaViewModel& model, const std::string& title, const std::vector<ui::TextPiece>& line,
                     const Action& onClosed) {
    const auto card = make<ResultCard>({.title = title, .particles = "assets/particle/3.json", .shade = shade});
    const Action close = closing(*card, onClosed);
    card->body().add(ui::newMultiText({.texts = line, .size = 26}), {0, 88}, anchor::center);

    const auto area = make<ladder::AwardArea>();
    fillAwards(*area, model);
    // The area must be filled and fitted before its height is read, because its position and the
    // card's band both depend on it.
    area->fit(maxAreaHeight, close);
    card->body().add(area, {0, areaTop + area->height() / 2});
    // The default height is the lower limit. An area 300 high is centred at 270 and asks for a
    // band of 120 + 300 + 24 = 444.
    card->setBandHeight(std::max(ResultCard::Options{}.height, areaTop + area->height() + 24));
    card->show(close);
    return card;
}

Ref<Group> createLoss(const Action& onClosed) {
    const auto card = make<ResultCard>({.isWin = false, .shade = shade});
    card->body().add(newText("請官老爺再接再厲哦", {.size = 26}), {0, 125});
    card->show(closing(*card, onClosed));
    return card;
}

}  // namespace

Ref<Group> createFightResult(const TaofaViewModel& model, const Fight& fight, Action onClosed) {
    // A loss shows only an encouraging line, so the model's gains are not read for it.
    if (!fight.isWon) return createLoss(onClosed);
    const ui::TextPiece wave(std::to_string(fight.wave), gColor::deepYellow);
    const ui::TextPiece name(TaofaViewModel::getNpcConfig(fight.enemy.npcID).name, gColor::deepYellow);
    return createWin(model, "assets/image/tip/tip25.png", {"成功討伐第", wave, "波犯人 ", name}, onClosed);
}

Ref<Group> createOneKeyResult(const TaofaViewModel& model, int wavesWon, Action onClosed) {
    const ui::TextPiece waves(std::to_string(wavesWon), gColor::deepYellow);
    return createWin(model, "assets/image/tip/tip139.png", {"成功一鍵討伐", waves, "波犯人,獲得以下獎勵"}, onClosed);
}

}  // namespace tavorin::crusade
