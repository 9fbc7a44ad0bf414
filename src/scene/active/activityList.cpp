/*
 * Builds a list with a row for each activity window and keeps the rows in step with the phases of
 * their windows. The options are shared with the row maker and the callbacks, which still need
 * them after createActivityList() has returned. fillRow() assembles a row, shows its present phase
 * and starts a countdown; the end of a phase brings showPhase() again, and the end of the last
 * greys the entry.
 */
#include "scene/active/activityList.h"

#include <algorithm>
#include <memory>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rowView.h"

namespace tavorin::active {
namespace {

using Shared = std::shared_ptr<const ActivityListOptions>;

/// The label and colour of the phase the window is in; the words are the countdown's.
void showPhase(const ActivityListOptions& options, const ActiveWindow& window, Text& status, Text* label) {
    const auto look = std::ranges::find(options.phases, window.phase(), &PhaseLook::phase);
    // A phase without a look leaves the label and colour as they were.
    if (look == options.phases.end()) return;
    if (label) label->setText(look->label);
    if (look->color) status.setColor(*look->color);
}

void fillRow(const Shared& options, Group& row, const ActiveWindow& window) {
    options->addLook(row, window);
    Ref<Text> label;
    if (options->labelStyle)
        label = row.add(newText(options->label, *options->labelStyle), options->statusPlace, anchor::left);
    const auto status = row.add(newText("", options->statusStyle), options->statusPlace, anchor::left);
    const auto enter = row.add(gUI::createCommonButton(options->enter), options->enterPlace);
    const auto redDot = row.add(gUI::newRedDot(options->isRed(window)), options->redDotPlace);
    enter->btn->onRelease = {
        row, [options, window, redDot] {
            gMusic().playEffect("button");
            // The red dot is asked for again when the panel closes, as a claim made there may have
            // settled it.
            options->open(window, {*redDot, [options, window, redDot] { redDot->isVisible = options->isRed(window); }});
        }};
    // A row over when the list is made reads as it was made.
    if (window.phase() == ActivePhase::over) return enter->setAvailable(false);

    // Label and status start at the same place, so the status is moved behind the label after each
    // draw, whatever the label's width is now.
    const auto follow = [status, label] {
        if (label) status->x = label->x + label->bounds().width();
    };
    // Reads the phase when it runs, so one callback serves the end of each phase but the last.
    const auto next = [options, window, status, label] { showPhase(*options, window, *status, label.get()); };
    // `options->phases` must hold at least one look, as the last is reached through back() and its
    // onEnd replaced.
    std::vector<gFunc::PhaseWords> phases;
    for (const PhaseLook& look : options->phases)
        phases.push_back({.phase = look.phase, .words = look.words, .onEnd = {*status, next}});
    // Past its end a row reads as on its last second, its entry greyed.
    phases.back().onEnd = {*enter, [enter, status, words = phases.back().words] {
                               // Words for one second left, so the row does not end on an empty or
                               // zero time.
                               if (words) status->setText(words(1));
                               enter->setAvailable(false);
                           }};
    phases.back().alarm = {.secondsLeft = 1, .action = options->onLastSecond};
    // Sets the label and colour at once; otherwise they would wait for the first phase to end.
    next();
    gFunc::countDown({.text = status, .stages = gFunc::phaseStages(window, phases), .onDraw = {*status, follow}});
}

}  // namespace

Ref<ScrollView> createActivityList(const Owner& owner, ActivityListOptions options) {
    const auto shared = std::make_shared<const ActivityListOptions>(std::move(options));
    return gUI::createRowView({.width = shared->size.width,
                               .height = shared->size.height,
                               .rowHeight = shared->rowHeight,
                               .rowNum = static_cast<int>(shared->windows.size()),
                               .createItemFunc = {owner, [shared](Group& row, int index) {
                                                      // Rows are counted from 1, the windows from 0.
                                                      fillRow(shared, row, shared->windows[index - 1]);
                                                  }}});
}

}  // namespace tavorin::active
