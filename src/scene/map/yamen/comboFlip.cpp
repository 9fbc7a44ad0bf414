/*
 * Shows six face-down cards on a panel that drops in from above, lets the player turn one for an
 * award and then reveals the rest. A tap on a card requests the award; the reply fills awards_,
 * whose first entry goes to the tapped card and whose later entries go to the others. The turning
 * runs as a chain of tween callbacks, from the picked card to the other five and then to
 * allOpen(), and a tap during it can jump to the same end state through finishAll(). The mask
 * behind the panel closes the popup only once isClosable_ is set.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr Point panelPlace = screen::center;
constexpr double cardGap = 190;
constexpr double cardScale = 1.5;
constexpr int cardCount = 6;

// Offsets from the panel's middle, three cards to a row: card 0 lies at (-190, -80) and card 4,
// column 1 of row 1, at (0, 110).
Point cardPlace(int card) {
    const int column = card % 3;
    const int row = card / 3;
    return {(column - 1) * cardGap, (row == 0 ? -80 : 110)};
}

}  // namespace

ComboAwardFlip::ComboAwardFlip(YamenViewModel& model, int kills, Action done)
    : model_(model), kills_(kills), done_(std::move(done)) {
    const auto mask = add(ui::newMaskLayer(0.5));
    mask->blockTouches();
    mask->onTap({*this, [this] {
                     if (isClosable_) close();
                 }});
    // Starts one screen height above its resting place, since y grows downwards; fall() brings it
    // in.
    panel_ = add(newGroup(), panelPlace - Point(0, screen::height));
    panel_->add(newImage("assets/image/bg/bg102.png"));
    panel_->add(newImage("assets/image/title/title56.png"), {0, -250});
    for (int card = 0; card < cardCount; ++card) {
        const auto holder = panel_->add(newGroup(), cardPlace(card));
        cards_.push_back(holder);
        const auto button =
            holder->insertWithTag(fmt::format("comboCard{}", card + 1),
                                  ui::newButton({.image = "assets/image/button/btn32.png",
                                                 .onRelease = gUI::withClick({*this, [this, card] { pick(card); }})}));
        button->setScale(cardScale);
    }
    isOpen_.assign(cardCount, false);
    fall();
}

void ComboAwardFlip::fall() {
    // Lies over the cards while the panel drops, so a tap in that time ends the drop and cannot
    // pick a card.
    catcher_ = add(ui::newMaskLayer(0.01));
    catcher_->blockTouches();
    catcher_->onTap({*this, [this] {
                         tween::cancel(*panel_);
                         panel_->setPosition(panelPlace - Point(0, model_.variant.comboDropCut));
                         discard(catcher_);
                     }});
    // Overshoots by 60 below the resting place, bounces to 60 above it and settles, 360 ms in all.
    // The last step takes the catcher away, and only then can the cards be tapped.
    tween::chain(*panel_,
                 {{.y = panelPlace.y + 60, .time = 200ms, .ease = easing::inQuad},
                  {.y = panelPlace.y - 60, .time = 80ms, .ease = easing::outCubic},
                  {.y = panelPlace.y, .time = 80ms, .ease = easing::inQuad, .onComplete = {*this, [this] {
                                                                                               discard(catcher_);
                                                                                           }}}});
}

void ComboAwardFlip::close() {
    // Copied first because remove() may destroy this popup, and done_ with it.
    const Action done = done_;
    remove();
    done();
}

void ComboAwardFlip::pick(int card) {
    // Once a reply has filled awards_, the choice is final. After a failed request awards_ is
    // still empty, so a card can be picked again.
    if (!awards_.empty()) return;
    model_.reqAward({*this,
                     [this, card] {
                         awards_ = model_.getAwardTable(kills_);
                         picked_ = card;
                         blocker_ = panel_->add(ui::newMaskLayer(0.01));
                         blocker_->blockTouches();
                         catcher_ = add(ui::newMaskLayer(0.01));
                         catcher_->blockTouches();
                         catcher_->onTap({*this, [this] {
                                              if (isFaceIn_) finishAll();
                                          }});
                         turn(card, awards_.front(), {*this, [this] { openOthers(); }});
                     }},
                    // With no award to turn over, the player may still leave.
                    {*this, [this] { isClosable_ = true; }});
}

// Turns a card in two halves: the back narrows to nothing in 300 ms, then the holder is emptied
// and the face widens from nothing in 400 ms. `then` runs after the second half.
void ComboAwardFlip::turn(int card, const AwardTuple& award, Action then) {
    Group& holder = *cards_[static_cast<std::size_t>(card)];
    const Ref<Node> back = holder.children().front();
    tween::to(*back, {.xScale = 0,
                      .time = 300ms,
                      .onComplete = {holder, [this, &holder, card, award, then] {
                                         holder.clear();
                                         const auto face = holder.add(newGroup());
                                         face->add(newImage("assets/image/button/btn32_over.png"));
                                         const auto icon = face->add(gUI::createIconWithNumNotTap(award));
                                         face->setScale(cardScale);
                                         // Must follow setScale(), which sets both axes; the
                                         // height stays at 1.5 while the width grows from 0.
                                         face->xScale = 0;
                                         if (card == picked_) {
                                             // From here on a tap may skip the rest. During the
                                             // first half of the picked card's turn, taps on the
                                             // catcher do nothing.
                                             isFaceIn_ = true;
                                             if (catcher_) catcher_->toFront();
                                         }
                                         tween::to(*face, {.xScale = cardScale, .time = 400ms, .onComplete = then});
                                     }}});
}

void ComboAwardFlip::openOthers() {
    isOpen_[static_cast<std::size_t>(picked_)] = true;
    Group& picked = *cards_[static_cast<std::size_t>(picked_)];
    animations::breathingScale(picked, {.showScale = 1, .hideScale = 0.9});
    showLine(awards_.front());
    // Counts the cards still turning, shared by their callbacks. The loop raises it to 5 before a
    // tween can end, so allOpen() runs once, after the last card.
    const auto left = std::make_shared<int>(0);
    int decoy = 1;
    for (int card = 0; card < cardCount; ++card) {
        if (card == picked_) continue;
        // Entry 0 belongs to the picked card, so the others take entries 1, 2 and so on in card
        // order, whichever card was picked. With card 2 picked, cards 0, 1, 3, 4 and 5 get entries
        // 1 to 5. A table that runs short leaves an empty award.
        const AwardTuple award = decoy < std::ssize(awards_) ? awards_[static_cast<std::size_t>(decoy)] : AwardTuple{};
        ++decoy;
        ++*left;
        turn(card, award, {*this, [this, card, left] {
                               isOpen_[static_cast<std::size_t>(card)] = true;
                               if (--*left == 0) allOpen();
                           }});
    }
}

// Builds the end state directly, whether the picked card or the others were turning. The turning
// tweens run on the children of the holders, so those are cancelled before the holders are
// emptied.
void ComboAwardFlip::finishAll() {
    tween::cancel(*panel_);
    for (int card = 0; card < cardCount; ++card) {
        Group& holder = *cards_[static_cast<std::size_t>(card)];
        for (const Ref<Node>& child : holder.children()) tween::cancel(*child);
    }
    // Deals the entries exactly as openOthers() does, so a skip never changes what a card shows:
    // with card 5 picked, card 3 gets entry 4 either way.
    int decoy = 1;
    for (int card = 0; card < cardCount; ++card) {
        Group& holder = *cards_[static_cast<std::size_t>(card)];
        const bool isPicked = card == picked_;
        const AwardTuple award = isPicked                      ? awards_.front()
                                 : decoy < std::ssize(awards_) ? awards_[static_cast<std::size_t>(decoy)]
                                                               : AwardTuple{};
        if (!isPicked) ++decoy;
        holder.clear();
        const auto face = holder.add(newGroup());
        face->add(newImage("assets/image/button/btn32_over.png"));
        face->add(gUI::createIconWithNumNotTap(award));
        face->setScale(cardScale);
        isOpen_[static_cast<std::size_t>(card)] = true;
    }
    Group& picked = *cards_[static_cast<std::size_t>(picked_)];
    // openOthers() may already have started the breathing on this holder; stopping it and
    // resetting the scale keeps a second one from starting at a half-shrunk size.
    tween::cancel(picked);
    picked.setScale(1);
    animations::breathingScale(picked, {.showScale = 1, .hideScale = 0.9});
    // The line is already there if openOthers() has run.
    if (!line_) showLine(awards_.front());
    allOpen();
}

void ComboAwardFlip::allOpen() {
    discard(blocker_);
    discard(catcher_);
    isClosable_ = true;
}

void ComboAwardFlip::showLine(const AwardTuple& award) {
    line_ = panel_->add(newGroup(), {0, 250});
    line_->add(newImage("assets/image/image9/image41.png"));
    line_->add(newText(fmt::format("獲得{}+{}", userModel().getFormatName(award), award.amount),
                       {.size = 34, .color = gColor::yellow}),
               {0, 0}, anchor::center);
}

}  // namespace tavorin::yamen
