/*
 * Shows the exile as a scrolling valley with one chest per seat, and runs the two dialogues that
 * fill and empty a seat. An empty chest opens its lid, then the picker; whether the player exiles
 * a servant or gives up, the path ends in closeChest(), which redraws the seat. An occupied chest
 * asks for the recall price, sends the request, opens the lid, shows a notice and then redraws.
 * The model's seat list is the one source for the drawing, so a changed seat shows after
 * redrawSeat() or refreshAllSeats().
 */
#include "data/clientData.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/seatGrid.h"
#include "gamelib/gUI/seats.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/exile/chest.h"
#include "scene/map/exile/exilePicker.h"
#include "scene/map/exile/notices.h"
#include "ui/ui.h"

namespace tavorin::exile {
namespace {

constexpr Size viewSize{750, 1004};
constexpr Size skySize{750, 350};
constexpr Size seatPitch{350, 400};
constexpr Color sand = Color::of(0xc4a877);
constexpr int seatsPerTile = 4;
// A tile of ground lies under two rows of seats, 800 in height; four seats to a tile thus means
// two in a row.
constexpr double tileHeight = 2 * seatPitch.height;

Ref<Group> newRulesPanel() {
    auto panel = newGroup();
    panel->add(newPicture("rules"), {}, anchor::topLeft)->blockTouches();
    panel->add(newText("規則說明", {.size = 26, .color = gColor::yellow}), {screen::center.x, 44});
    constexpr double size = 20;
    constexpr double left = 22;
    double y = 66;
    for (const RuleLine& rule : valueOr(clientData().data().systemRules, RulesPage::exile)) {
        panel->add(newText(rule.label, {.size = size, .color = gColor::deepYellow}), {left, y}, anchor::topLeft);
        const auto line =
            ui::newMultiText({.texts = {rule.text, {rule.highlighted, gColor::red}, rule.tail}, .size = size});
        // The text starts five characters' width right of its label, at 122, and its measured
        // height decides where the next rule begins, so long rules may wrap.
        y += panel->add(line, {left + 5 * size, y})->height() + 2;
    }
    return panel;
}

class ExileView final : public View<ExileViewModel> {
    // The order matters: the bars are added after the valley and so lie over it, and
    // refreshAllSeats() needs the grid, the tiles and the seat count that the two calls before it
    // create.
    void create() override {
        gMusic().rePlayBGM("raid");
        addValley();
        addBars();
        refreshAllSeats();
    }

    void addValley() {
        add(newRect(screen::size, sand), screen::center);  // Shows when the valley is pulled past its end.
        valley_ = add(newScrollView({.size = viewSize}), {0, 86}, anchor::topLeft);
        const auto sky = valley_->add(newContainer(skySize), {}, anchor::topLeft);
        sky->add(newImage("assets/image/scene/exile/sky.jpg"));
        sky->add(gUI::newSkeletalRole({.skeletonName = "wind"}));
        tiles_ = valley_->add(newGroup(), {0, skySize.height});
        grid_ = valley_->add(make<gUI::SeatGrid>({.pitch = seatPitch,
                                                  .drawSeat = {*this,
                                                               [this](Group& seat, int seatID) {
                                                                   // The list is read again at each drawing, so a
                                                                   // redraw picks up what the last reply changed.
                                                                   drawSeat(seat, model_->tExileList()[seatID]);
                                                               }}}),
                             {screen::center.x, 380});
    }

    void addBars() {
        add(gUI::createSeatsHeader("assets/image/scene/exile/title.png"));
        add(newImage("assets/image/image9/image65.png", {420, 56}), {screen::center.x, 130});
        seatCount_ = add(make<gUI::SeatCount>(gColor::yellow, Action{*this, [this] { expand(); }}), {350, 130});
        // The valley reaches down to 86 + 1004 = 1090 and the panel starts at 1074, so they
        // overlap; the panel's picture blocks touches there.
        add(newRulesPanel(), {0, 1074});
    }

    void refreshAllSeats() {
        grid_->redrawAll(model_->tExileList().size());
        refreshSeat();
    }

    // Enough while the number of seats stays the same. A bought seat needs refreshAllSeats(),
    // which gives the grid its new size.
    void redrawSeat(int seatID) {
        grid_->redraw(seatID);
        refreshSeat();
    }

    /// What follows the seats: their count, the offer of another, and the length of the valley.
    void refreshSeat() {
        const TimedSeats& seats = model_->tExileList();
        seatCount_->show(seats.occupiedCount(), seats.size());
        seatCount_->button().isVisible = model_->getNextSeatPrice().has_value();

        // Rounds up to whole tiles and keeps at least one: 4 seats give 1 + 3 / 4 = 1, 5 seats
        // give 1 + 4 / 4 = 2, and no seats still give 1.
        const int tileCount = 1 + std::max(seats.size() - 1, 0) / seatsPerTile;
        tiles_->clear();
        for (int tile = 0; tile < tileCount; ++tile)
            tiles_->add(newImage("assets/image/scene/exile/ground.jpg"), {0, tile * tileHeight}, anchor::topLeft);
        // With 5 seats this is 350 + 2 * 800 = 1950.
        valley_->setScrollSize({0, skySize.height + tileCount * tileHeight});
    }

    void drawSeat(Group& seat, const TimedSeat& state) {
        // The tap works on a copy of the state as it was drawn, so a seat that changes must be
        // redrawn before its chest acts on the new state.
        const Action onTap{*this, [this, state] { state.isEmpty() ? openChest(state.seatID) : askToRecall(state); }};
        const auto chest = seat.insertWithTag("chest", make<Chest>(state.servantID, onTap));
        if (state.isEmpty()) return;
        const std::int64_t remaining = state.remainingSeconds();
        // A finished exile still occupies its seat: a tap goes through the same recall, at a price
        // of 0.
        if (remaining == 0) return chest->showFinished();
        grid_->countDown(state.seatID, chest->status(), state.endTime, Chest::remainingText);
    }

    void expand() {
        gUI::offerSeat({.price = model_->getNextSeatPrice().value_or(0),
                        .question = "擴建流放位置？",
                        .buy = {*this, [this](Action done) { model_->reqAddSeat(std::move(done)); }},
                        .onBought = {*this, [this] { refreshAllSeats(); }}});
    }

    /// Blocks the screen meanwhile. The wait is the screen's own, since a countdown's end may replace the chest.
    void moveLid(int seatID, bool isOpen, Milliseconds time, const std::function<void()>& then) {
        // The chest is found by the tag that drawSeat() gave it. If the grid has no such seat, the
        // wait and the next step still run.
        if (const Ref<Group> seat = grid_->seat(seatID)) seat->f<Chest>("chest")->moveLid(isOpen, time);
        // The blocker is added while the closure is being built, so it stands from now on and not
        // from the end of the wait.
        after(time, {*this, [blocker = add(ui::newMaskLayer()), then] {
                         blocker->remove();
                         then();
                     }});
    }

    void openChest(int seatID) {
        gMusic().playEffect("boxUp");
        moveLid(seatID, true, 1200ms, [this, seatID] { pickServant(seatID); });
    }

    void pickServant(int seatID) {
        // Shared by the picker's close button and the notice's dismissal, so the lid comes down on
        // either way out.
        const Action close{*this, [this, seatID] { closeChest(seatID); }};
        const auto announce = [this, close](int servantID) {
            add(newExileNotice(servantID, model_->exileConfig().days, close));
        };
        add(make<ExilePicker>({.model = *model_, .seatID = seatID, .onExiled = {*this, announce}, .onClosed = close}));
    }

    void closeChest(int seatID) {
        gMusic().playEffect("boxDown");
        // The redraw waits until the lid is down; until then the chest still shows the state from
        // before the picker.
        moveLid(seatID, false, 1000ms, [this, seatID] { redrawSeat(seatID); });
    }

    void askToRecall(const TimedSeat& seat) {
        // The price is fixed here and handed on, so the check and the notice use the figure the
        // player agreed to, even if a day runs out meanwhile.
        const Amount price = model_->getRecallPrice(seat.seatID);
        add(gUI::createItemFrame({.format = AwardTuple::of(PlayerValue::gold, userModel().data.gold),
                                  .num = price,
                                  .text1 = "是否消耗",
                                  .text2 = "召回" + ServantModel::getName(seat.servantID),
                                  .okListener = {*this, [this, seat, price] { recall(seat, price); }}}));
    }

    /// The question and the request each block the screen by themselves, so a failure leaves nothing to undo.
    void recall(const TimedSeat& seat, Amount price) {
        if (price > userModel().data.gold) {
            gUI::toast("元寶不足，無法召回！");
            return;
        }
        // By the time the lid opens, the model has already emptied the seat. The redraw is left to
        // the notice's dismissal, so the servant stays in the chest until then.
        const auto welcome = [this, seat, price] {
            add(newRecallNotice(seat.servantID, price, {*this, [this, seat] { redrawSeat(seat.seatID); }}));
        };
        model_->reqRecallServant(seat.seatID,
                                 {*this, [this, seat, welcome] { moveLid(seat.seatID, true, 600ms, welcome); }});
    }

    Ref<ScrollView> valley_;
    // Apart from the grid, so that the ground can be laid anew without touching the chests; added
    // before it, so that it lies beneath them.
    Ref<Group> tiles_;
    Ref<gUI::SeatGrid> grid_;
    Ref<gUI::SeatCount> seatCount_;
};

const SceneEntry<ExileView> entry{"map.exileView"};

}  // namespace
}  // namespace tavorin::exile
