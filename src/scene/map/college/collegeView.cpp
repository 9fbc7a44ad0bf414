/*
 * Shows the college, where servants study on timed seats and bring awards when done. create builds
 * the scrolling court and the bars, and refreshSeats fills them from the model. Each seat is drawn
 * from its state, which also decides what a tap does: pick a student, claim, or nothing. After a
 * change only that seat and the count are redrawn, while buying a seat redraws the grid.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/playerTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/seatGrid.h"
#include "gamelib/gUI/seats.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "scene/map/college/studentPicker.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::college {
namespace {

constexpr Size viewSize{750, 1118};
constexpr double firstRowY = 520;
constexpr Size seatPitch{350, 350};
constexpr Size seatSize{250, 300};
constexpr Point deskPlace{0, 85};
constexpr Point awardsPlace{0, -150};

Ref<Node> newPicture(std::string_view name) {
    return newImage(fmt::format("assets/image/scene/college/{}.png", name));
}

// Returns the text so that a studying seat can hand it to the grid as its clock.
Ref<Text> addStatus(Group& seat, std::string_view status, Color color) {
    constexpr Point place{0, 150};
    seat.add(newImage("assets/image/bg/bg16.png"), place);
    return seat.add(newText(status, {.size = 26, .color = color}), place);
}

class CollegeView final : public View<CollegeViewModel> {
    void create() override {
        gMusic().rePlayBGM("college");
        // The court comes first, so that the bars lie over it. refreshSeats comes last, as it uses
        // nodes that the other two create.
        addCourt();
        addBars();
        refreshSeats();
    }

    void addCourt() {
        court_ = add(newScrollView({.size = viewSize}), {0, 86}, anchor::topLeft);
        court_->add(newImage("assets/image/scene/college/court.jpg"), {}, anchor::topLeft);
        grid_ = court_->add(make<gUI::SeatGrid>({.pitch = seatPitch,
                                                 .drawSeat = {*this,
                                                              [this](Group& seat, int seatID) {
                                                                  // Looks the seat up in the model on each drawing, so
                                                                  // a redraw shows the present state and not the one
                                                                  // from when the grid was made.
                                                                  drawSeat(seat, model_->seatStatus()[seatID]);
                                                              }}}),
                            {screen::center.x, firstRowY});
    }

    void addBars() {
        add(gUI::createSeatsHeader("assets/image/scene/college/title.png"));

        add(newPicture("footer"), {0, screen::height}, anchor::bottomLeft);
        seatCount_ = add(make<gUI::SeatCount>(gColor::lightWhite, Action{*this, [this] { expand(); }}), {150, 1276});
        oneKey_ = add(
            gUI::createCommonButton({.text = "一鍵完成", .onRelease = gUI::withClick({*this, [this] { claimAll(); }})}),
            {590, 1268});
        oneKeyHint_ = add(newText("", {.size = 24, .color = gColor::yellow}), {720, 1276}, anchor::right);
    }

    void refreshSeats() {
        grid_->redrawAll(model_->seatStatus().size());
        // The scroll height runs from the top of the picture past the last row: 520 - 150 +
        // rowsHeight() + 50. Rows of 1050 in total give 1470. It has to be set anew whenever seats
        // are added.
        court_->setScrollSize({0, firstRowY - seatSize.height / 2 + grid_->rowsHeight() + 50});
        refreshSeatCount();

        const bool isOffered = userModel().sceneData.oneKeySwitch.oneKeyCollege;
        // The button needs both the switch and enough seats. When only the seats are lacking, the
        // hint takes its place; with the switch off neither shows. The 5 in the hint is plain
        // text, so it must be kept in step with what checkLimit requires.
        const bool isOpen = checkLimit(OneKeyFeature::college, model_->seatStatus().size());
        oneKey_->isVisible = isOffered && isOpen;
        oneKeyHint_->setText(isOffered && !isOpen ? "*席位達5個解鎖一鍵完成" : "");
    }

    void refreshSeatCount() { seatCount_->show(model_->seatStatus().occupiedCount(), model_->seatStatus().size()); }

    void refreshSeat(int seatID) {
        grid_->redraw(seatID);
        refreshSeatCount();
    }

    void drawSeat(Group& seat, const TimedSeat& state) {
        seat.add(newPicture("mat"), deskPlace);
        if (state.isEmpty()) return drawEmptySeat(seat, state.seatID);

        // Read once, so that both checks below agree even if the time runs out in between. They
        // are apart because the glow belongs behind the student and the label in front.
        const std::int64_t remaining = state.remainingSeconds();
        if (remaining == 0)
            animations::breathingAlpha(*seat.add(newPicture("done")), {.showAlpha = 1, .hideAlpha = 0.4});
        seat.add(servantFigure::createFullBody(state.servantID), {0, -25})->setScale(0.55);
        seat.add(newPicture("desk"), deskPlace);
        if (remaining == 0) {
            addStatus(seat, "已完成", gColor::green);
            // Captures the id and not the state, which is only a reference into the model.
            onSeatTap(seat, [this, seatID = state.seatID] { claim(seatID); });
            return;
        }
        constexpr Point bookPlace{0, 30};
        seat.add(newPicture("book"), bookPlace);
        seat.add(gUI::createEffectSprite({.name = "book_effect", .time = 500ms, .loop = endless}), bookPlace);
        const auto clock = addStatus(seat, "", gColor::yellow);
        // A seat in use gets no tap handler. The grid keeps its clock running towards endTime.
        grid_->countDown(state.seatID, clock, state.endTime);
    }

    void drawEmptySeat(Group& seat, int seatID) {
        constexpr Point bubblePlace{0, -30};
        seat.add(newPicture("desk"), deskPlace);
        seat.add(newPicture("bubble"), bubblePlace);
        seat.add(newText("請點擊派遣門客學習", {.size = 24, .color = gColor::deepCoffee}), bubblePlace + Point(0, -8));
        onSeatTap(seat, [this, seatID] {
            // The picker gets a callback that redraws just this seat, where the student then
            // appears.
            add(make<StudentPicker>(*model_, seatID, Action{*this, [this, seatID] { refreshSeat(seatID); }}));
        });
    }

    void onSeatTap(Group& seat, const std::function<void()>& action) {
        // The sensor is added after the seat's pictures and spans 250 by 300, so a tap counts
        // anywhere on the seat, also between the pictures.
        seat.add(newSensor(seatSize))->onTap(gUI::withClick({*this, action}));
    }

    void expand() {
        const CollegeSeatRow* next = model_->getNextSeatConfig();
        // Null means that there is no further seat to buy.
        if (!next) {
            gUI::toast("席位個數已達上限！");
            return;
        }
        gUI::offerSeat({.price = next->gold,
                        .question = "擴建書院？",
                        .buy = {*this, [this](Action done) { model_->reqAddSeat(std::move(done)); }},
                        .onBought = {*this, [this] { refreshSeats(); }}});
    }

    void claim(int seatID) {
        model_->reqGetReward(seatID, {*this, [this](const Claim& claim) { presentClaim(claim, 0ms); }});
    }

    void claimAll() {
        model_->reqOneGetReward({*this, [this](const std::vector<Claim>& claims) {
                                     for (int index = 0; index < std::ssize(claims); ++index)
                                         presentClaim(claims[index], index * 100ms);
                                 }});
    }

    /// The seat is covered at once, so that it cannot be claimed again while it waits its turn.
    void presentClaim(const Claim& claim, Milliseconds delay) {
        const Ref<Group> seat = grid_->seat(claim.seatID);
        // A claim whose seat is not in the grid is passed over without any display.
        if (!seat) return;
        seat->add(newSensor(seatSize))->blockTouches();
        after(delay, {*seat, [this, seat, claim] {
                          // Redraws the seat from the model once the award has played, which also
                          // updates the count.
                          const Action finish{*seat, [this, seatID = claim.seatID] { refreshSeat(seatID); }};
                          if (claim.isMiracle) return presentMiracle(*seat, claim.awards, finish);
                          // An ordinary claim lowers the count as its award starts. A miracle has
                          // already returned, so its count changes only with finish.
                          refreshSeatCount();
                          seat->add(gUI::createAwardFullEffect(claim.awards, finish), awardsPlace);
                      }});
    }

    /// Shows the ordinary award as many times as it was granted.
    void presentMiracle(Group& seat, Awards awards, const Action& finish) {
        constexpr Milliseconds interval = 1500ms;
        const int multiple = gUI::miracleRepeats(gUI::Miracle::college);
        add(gUI::miracle(gUI::Miracle::college));
        // The awards come with the multiple included, so each round shows a share. With a multiple
        // of 3, an amount of 300 shows as 100 at 0, 1500 and 3000ms, and finish runs at 4500ms.
        // The multiple must not be zero. awards is a copy, so the claim keeps its full amounts.
        for (AwardTuple& award : awards) award.amount /= multiple;
        for (int round = 0; round < multiple; ++round)
            after(round * interval,
                  {seat, [&seat, awards] { seat.add(gUI::createAwardFullEffect(awards), awardsPlace); }});
        after(multiple * interval, finish);
    }

    Ref<ScrollView> court_;
    Ref<gUI::SeatGrid> grid_;
    Ref<gUI::SeatCount> seatCount_;
    Ref<Node> oneKey_;
    Ref<Text> oneKeyHint_;
};

// The view sits in an unnamed namespace, so other code reaches it through this entry's name and
// not through its type.
const SceneEntry<CollegeView> entry{"map.collegeView"};

}  // namespace
}  // namespace tavorin::college
