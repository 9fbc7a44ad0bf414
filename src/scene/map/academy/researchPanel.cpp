/*
 * Shows the research levels in a table and plays the sequence that follows an upgrade. A tap on a
 * row's button goes through `research` to the model, then `stamp` seals the row, `celebrate` lets
 * the holders' names rise, and `refreshRow` rebuilds the contents from the model's new state. The
 * list's position is carried across that rebuild, so the view moves on from where the player left
 * it.
 */
#include "scene/map/academy/researchPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/tableView.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr Size listSize{574, 780};
constexpr Point listPlace{0, 55};
constexpr double rowHeight = 190;

}  // namespace

ResearchPanel::ResearchPanel(AcademyViewModel& model, Action onClosed) : Popup(0.7), model_(model) {
    constexpr Point titlePlace{0, -485};
    const auto box = panel().add(newGroup(), screen::center);
    box->add(newPicture("bg/2.png"));
    box->add(newImage("assets/image/box/box113.png"), titlePlace);
    box->add(newImage("assets/image/title/title171.png"), titlePlace);
    box->add(newPicture("bg/10.png"), listPlace);
    // Takes its own copy of `onClosed`, because the button uses it long after the constructor has
    // returned.
    const auto close = [this, onClosed] {
        remove();
        onClosed();
    };
    box->insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn112.png", .onRelease = gUI::withClick({*this, close})}),
        {315, -470});
    contents_ = box->add(newGroup());
    refreshRow();
    popIn();
}

// Replaces the experience text and the whole list, so `list_` and the rows from before are no
// longer the ones on show.
void ResearchPanel::refreshRow() {
    contents_->clear();
    contents_->add(
        newText(fmt::format("翰林經驗：{}", model_.data().academyExp), {.size = 28, .color = gColor::deepYellow}),
        {0, -392});

    const std::vector<BookInfo> levels = getBookInfo();
    const Callback<void(ResearchRow&)> onUpgrade{*this, [this](ResearchRow& row) { research(row); }};
    // The table asks for rows after this method has returned, so the levels and the callback are
    // copied into the builder. Its index counts from 1, hence `index - 1`.
    const auto buildRow = [=, this](Group& slot, int index) {
        // A row is drawn around its origin, so it goes to the middle of its slot, at (287, 95).
        slot.add(make<ResearchRow>(levels[index - 1], model_.data(), onUpgrade), {listSize.width / 2, rowHeight / 2});
    };
    list_ = contents_->add(make<TableView>({.size = listSize,
                                            .rowHeight = rowHeight,
                                            .rowCount = static_cast<int>(levels.size()),
                                            .buildRow = {*this, buildRow}}),
                           listPlace);
    // The new list first takes the old one's place, so that the scroll below starts from there and
    // not from the top.
    list_->setViewPosition(listPosition_);

    // Two researched levels stay in sight above the next one.
    const double rowsAbove = std::max(model_.data().academyLevel - 2.0, 0.0);
    // Scrolling down makes the position negative. At level 5 three rows go out of sight, a target
    // of -570, unless the end of the list comes sooner; at level 2 or less the target is 0.
    list_->scrollToPosition({.y = std::max(-rowsAbove * rowHeight, list_->range().top), .time = 1000ms});
}

void ResearchPanel::research(ResearchRow& row) {
    // Exactly the required experience is enough, in step with the green cost text on the row.
    if (model_.data().academyExp < row.level.academyExp) {
        gUI::toast("經驗不足，無法升級");
        return;
    }
    // A list that still coasts could carry the row out of sight before the reply arrives.
    list_->stopFling();
    // The reference keeps the row alive until the reply, even if the list has dropped it by then.
    model_.reqReserch({*this, [this, row = Ref<ResearchRow>(&row)] { stamp(row); }});
}

// The panel owns every step and not the row, which the list drops when it leaves the sight.
void ResearchPanel::stamp(const Ref<ResearchRow>& row) {
    const auto cover = add(ui::newMaskLayer());
    // Only the next level has a button, and only its tap leads here, so the pointer is set.
    row->button->isVisible = false;
    listPosition_ = list_->getContentPosition();

    // The cover goes first; the rows are rebuilt 600ms later, which leaves the stamped row in
    // sight for a moment.
    const Action finish{*this, [this, cover] {
                            cover->remove();
                            after(600ms, {*this, [this] { refreshRow(); }});
                        }};
    const auto onLanded = [this, row, finish] {
        row->mark->isVisible = true;
        gUI::toast("升級成功");
        // The names rise from just above the row's cost, at (-50, 52 - 30) = (-50, 22) in the row,
        // converted because the texts are added to the panel.
        celebrate(row->level, row->localToContent(ResearchRow::costPlace - Point(0, 30)), finish);
    };
    animations::sealEffect(*this, *row->mark, {.onListener = {*this, onLanded}});
}

// Holders follow each other at steps of 200ms: three of them show at 200, 400 and 600ms, and
// `done` is due at 600ms as well. Without a holder the delay stays 0, so the sequence still comes
// to its end.
void ResearchPanel::celebrate(const BookInfo& level, Point place, const Action& done) {
    Milliseconds delay = 0ms;
    for (const auto& [servantID, holder] : valueOr(userModel().data.bookServants, level.bookID)) {
        const auto rise = [this, place, words = fmt::format("{}《{}》+1", holder, level.name)] {
            gMusic().playEffect("bookLvUp");
            const auto text = add(
                ui::newStrokeText(words, {.size = 28, .color = gColor::green, .strokeColor = gColor::black}), place);
            animations::upToDisappera(*text, {.onComplete = {*text, [text] { text->remove(); }}});
        };
        after(delay += 200ms, {*this, rise});
    }
    after(delay, done);
}

}  // namespace tavorin::academy
