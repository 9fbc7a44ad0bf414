#include "scene/map/palace/seatPage.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "scene/map/palace/holderCard.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::palace {
namespace {

constexpr int highestOffice = 18;
constexpr Point figurePlace{-8, 770};

}  // namespace

SeatPage::SeatPage(const Seat& seat) {
    if (seat.holder) {
        addHolder(*seat.holder);
    } else {
        add(newImage("assets/image/otherRole/shade/1.png"), {0, 990}, anchor::bottom);
        nameplate_->add(newOptionalImage(fmt::format("assets/image/user/title/{}.png", seat.honorID)));
    }
    add(playerFigure::createTitlePlate(seat.honorID), {215, 520});
    add(nameplate_, {0, 1025});
}

void SeatPage::addHolder(const Holder& holder) {
    add(playerFigure::createBody({holder.figureID, highestOffice, holder.honorID}), figurePlace)->setScale(1.1);
    nameplate_->add(newImage("assets/image/bg/bg16.png"));
    nameplate_->add(newText(holder.name, {.size = 28, .color = gColor::yellow}));
    if (!holder.declaration.empty()) addDeclaration(holder.declaration);

    const Callback<void(const Row&)> showCard{
        *this, [holder](const Row& row) { scenes().current()->add(make<HolderCard>(holder, parsePlayerCard(row))); }};
    const Action askForCard{*this, [holder, showCard] { gReq().reqUserInfo({.userID = holder.userID}, showCard); }};
    insertWithTag("holder", newSensor({480, 722}), {0, 690})->onTap(gUI::withClick(askForCard));
}

void SeatPage::addDeclaration(std::string_view declaration) {
    const auto bubble = add(newGroup(), {0, 330});
    const auto words =
        newText(declaration, {.size = 22, .color = gColor::yellow, .width = 330, .align = Align::center});
    bubble->add(ui::newSprite9Image("assets/image/chat/chat14.png", {380, words->height() + 44}, 20));
    bubble->add(words);
    animations::popIn(*bubble, {.noMask = true});
    tween::to(*bubble, {.alpha = 0, .time = 1000ms, .delay = 5000ms});
}

}  // namespace tavorin::palace
