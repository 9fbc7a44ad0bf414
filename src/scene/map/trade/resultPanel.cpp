/*
 * Builds the cards that close a trade: a win card shared by the single duel and the one-key run,
 * and a plain loss card. The win card reads cost, score and awards from the view-model when it is
 * created, so the model must already hold the outcome. Every card closes through one action, which
 * removes the card and then runs `onClosed`.
 */
#include "scene/map/trade/resultPanel.h"

#include <fmt/format.h>

#include "gamelib/battle/resultCard.h"
#include "gamelib/ladder/awardArea.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::trade {
namespace {

constexpr double shade = 0.6;
constexpr double cardY = screen::center.y - 100;
constexpr double areaTop = 144;
constexpr double maxAreaHeight = 500;
constexpr double maxLockedHeight = 300;
constexpr double scoreY = 18;

Action closing(ResultCard& card, const Action& onClosed) {
    return {card, [&card, onClosed] {
                card.remove();
                onClosed();
            }};
}

Ref<Group> createWin(const TradeViewModel& model, const std::string& title, std::string_view line,
                     const Action& onClosed) {
    const auto card =
        make<ResultCard>({.title = title, .particles = "assets/particle/3.json", .shade = shade, .y = cardY});
    const Action close = closing(*card, onClosed);
    // The cost comes from the model and not from the duel, so the same line serves one trade or a
    // whole run.
    card->body().add(newText(fmt::format("大人消耗 {} 銀兩", numlib::Y(model.useMoney)), {.size = 26}), {0, 80});
    card->body().add(newText(line, {.size = 26}), {0, 120});

    const auto area = make<ladder::AwardArea>();
    area->add(newText("通商分數+" + numlib::text(model.awardScore), {.size = 24, .color = gColor::green}),
              {screen::center.x, scoreY});
    area->addIcons(model.awardWin, scoreY + 90);
    // The icons must be in before this call, and the lines below must follow it, as they all work
    // with the fitted height.
    area->fit(maxAreaHeight, close);
    // A short list is locked in place and a longer one is left free: 250 is locked, 420 is not.
    area->isLocked = area->height() <= maxLockedHeight;
    // Half the height is added so that the top edge stays at 144 however many icons there are: an
    // area 200 high is centred at 244.
    card->body().add(area, {0, areaTop + area->height() / 2});
    // The band grows with the list, 200 giving 370; below 100 the card keeps its own band.
    if (area->height() >= 100) card->setBandHeight(area->height() + 170);
    card->show(close);
    return card;
}

Ref<Group> createLoss(const Action& onClosed) {
    const auto card = make<ResultCard>({.isWin = false, .shade = shade, .y = cardY});
    card->body().add(newText("請官老爺再接再厲哦", {.size = 26}), {0, 120});
    card->show(closing(*card, onClosed));
    return card;
}

}  // namespace

Ref<Group> createDuelResult(const TradeViewModel& model, const Duel& duel, Action onClosed) {
    // A loss shows nothing from the model, so its values do not matter here.
    if (!duel.isWon) return createLoss(onClosed);
    return createWin(model, "assets/image/tip/tip25.png",
                     fmt::format("成功通商 {}.{}", duel.city.levelNum, duel.city.levelName), onClosed);
}

Ref<Group> createOneKeyResult(const TradeViewModel& model, int citiesWon, Action onClosed) {
    return createWin(model, "assets/image/tip/tip154.png", fmt::format("成功通商{}個國家，獲得以下獎勵", citiesWon),
                     onClosed);
}

}  // namespace tavorin::trade
