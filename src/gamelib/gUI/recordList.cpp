/*
 * Shows the newest entry of a log on a bar and slides the whole log up on request. A press on the
 * button runs checkMore, which either fetches the log and hands it to open, or calls close. Both
 * slides add a temporary mask layer and end in a settle step that removes it, turns the arrow and
 * redraws the bar. The list and the bar are both drawn from records_, which open replaces before
 * it rebuilds anything.
 */
#include "gamelib/gUI/recordList.h"

#include "engine/widgets/tableView.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double shadeAlpha = 0.5;
constexpr double lineWidth = 480;
constexpr Point listPlace{375, 1238};
constexpr Milliseconds slideTime = 100ms;
/// The bar is its picture's height at four fifths; its entry and button stand on its middle line.
constexpr double barHeight = 120 * 0.8;
// The bar is 96 high, so this lies 48 above the screen's lower edge.
constexpr double barMiddle = screen::height - barHeight / 2;

void cutToFirstLine(ui::MultiText& text) {
    if (text.lineNum() < 2 || text.lineObject(1).empty()) return;
    for (int line = 2; line <= text.lineNum(); ++line) {
        for (const Ref<Text>& piece : text.lineObject(line)) piece->isVisible = false;
    }
    const Bounds last = text.lineObject(1).back()->bounds();
    text.add(newText("...", {.size = 24}), {last.right, last.centre().y}, anchor::left);
    text.y -= 8;
}

/// How far below its top an entry on the bar shows something: its pictures and texts, less the hidden button and
/// the lines cut away.
double shownHeight(const Group& item) {
    double bottom = 0;
    for (const Ref<Node>& child : item.children()) {
        if (!child->isVisible) continue;
        const auto text = child.as<ui::MultiText>();
        if (!text || text->lineNum() == 0) {
            bottom = std::max(bottom, child->bounds().bottom);
            continue;
        }
        for (const Ref<Text>& piece : text->lineObject(1)) {
            // A piece's bounds are relative to its text, so the text's own y is added: a text at
            // 10 with a piece reaching down to 25 counts as 35.
            bottom = std::max(bottom, text->y + piece->bounds().bottom);
        }
    }
    return bottom;
}

}  // namespace

RecordList::RecordList(const Options& options) : options_(options), records_(options.initData) {
    shade_ = add(ui::newMaskLayer(shadeAlpha));
    shade_->isVisible = false;
    list_ = add(newGroup(), listPlace);

    const auto bar = add(newImage("assets/image/box/box20.png"), {375, screen::height}, anchor::bottom);
    bar->setHeight(bar->height() * 0.8);
    arrow_ = add(newImage("assets/image/other/angle.png"), {708, barMiddle + 2});
    animations::upDownAction(*arrow_);
    button_ = insertWithTag("btnCheckMore",
                            ui::newButton({.image = "assets/image/button/btn29.png",
                                           .onRelease = withClick({*this, [this] { checkMore(); }})}),
                            {613, barMiddle + 2});
    bottomLine_ = add(newGroup());
    // Comes last because it writes to arrow_, button_ and bottomLine_.
    showNewest(false);
}

void RecordList::checkMore() {
    if (isShow_) return close();
    // Set before the answer arrives, so a second press during the fetch closes instead of fetching
    // again.
    isShow_ = true;
    options_.checkMoreFunc({*this, [this](const Records& records) { open(records); }});
}

void RecordList::open(const Records& records) {
    // A fetch that was sent again may answer after the press that gave it up.
    isShow_ = true;
    records_ = records;
    const auto blocker = add(ui::newMaskLayer());
    refreshAllMsg();
    const auto settle = [this, blocker] {
        // With an empty log this hides the button. The line that shows it again must therefore
        // come later, or the open list could not be closed.
        showNewest(true);
        blocker->remove();
        arrow_->yScale = -1;
        button_->isVisible = true;
    };
    // refreshAllMsg has just put the list at listPlace. The tween starts it one screen height
    // lower and ends there.
    tween::from(*list_, {.y = listPlace.y + screen::height, .time = slideTime, .onComplete = {*this, settle}});
    shade_->isVisible = true;
    tween::from(*shade_, {.alpha = 0, .time = slideTime});
}

// The state changes at once, but the entries are cleared and the bar is redrawn only when the
// slides end. It also runs for a press that gives up a pending fetch.
void RecordList::close() {
    isShow_ = false;
    tween::to(
        *list_,
        {.y = listPlace.y + screen::height, .time = slideTime, .onComplete = {*this, [this] { list_->clear(); }}});
    const auto blocker = add(ui::newMaskLayer());
    const auto settle = [this, blocker] {
        shade_->isVisible = false;
        // The fade left the alpha at 0. The next opening fades from 0 to whatever the shade has,
        // so it needs its value back.
        shade_->alpha = shadeAlpha;
        blocker->remove();
        arrow_->yScale = 1;
        showNewest(false);
    };
    tween::to(*shade_, {.alpha = 0, .time = slideTime, .onComplete = {*this, settle}});
}

void RecordList::showNewest(bool isOpen) {
    refreshTopMsg(records_.empty() ? std::nullopt : std::optional(records_.front()), isOpen);
}

void RecordList::refreshTopMsg(const std::optional<Record>& record, bool isOpen) {
    arrow_->isVisible = button_->isVisible = record.has_value();
    bottomLine_->clear();
    if (!record) return;

    const auto item = bottomLine_->add(record->createItem(lineWidth, isOpen), {20, 0}, anchor::topLeft);
    if (const auto button = item->find("btn")) button->isVisible = false;
    if (const auto text = item->find("txtMultiInfo").as<ui::MultiText>()) cutToFirstLine(*text);
    // Centres what is left to see on the bar's middle line: an entry showing 60 starts 30 above
    // it. This has to follow the hiding and cutting, which change the height.
    item->y = barMiddle - shownHeight(*item) / 2;
}

void RecordList::refreshAllMsg() {
    list_->clear();
    // Closing leaves the list a screen height lower, so its place is set anew.
    list_->setPosition(listPlace);
    const auto ground = list_->add(newImage("assets/image/image9/image57.png"), {}, anchor::bottom);
    const Size size(ground->width() - 10, ground->height() - 10);
    // The ground stands on the list's origin, so its middle is half its height above. The view is
    // 10 smaller each way, which leaves a margin of 5 on every side.
    list_->add(options_.height > 0 ? newTable(size) : newStack(size), {0, -ground->height() / 2});
}

Ref<Node> RecordList::newTable(Size size) {
    // The table calls this whenever it builds a row, so it holds its own copy of the entries. Row
    // numbers start at 1.
    const auto buildRow = [this, size, records = records_](Group& row, int number) {
        row.add(newEntry(records[number - 1], number, size.width));
    };
    return make<TableView>({.size = size,
                            .rowHeight = options_.height,
                            .rowCount = static_cast<int>(records_.size()),
                            .buildRow = {*this, buildRow}});
}

Ref<Node> RecordList::newStack(Size size) {
    const auto view = newScrollView({.size = size, .padding = {.top = 20, .bottom = 20}});
    const auto addEntry = [this, &view = *view, size, records = records_](int number) {
        const auto& above = view.content().children();
        // Each entry starts where the one before it ends: after entries 120 and 90 high, the third
        // starts at 210. This relies on the bounds that newEntry gives its group.
        const double top = above.empty() ? 0 : above.back()->bounds().bottom;
        view.add(newEntry(records[number - 1], number, size.width), {0, top});
    };
    gFunc::delayToFunc(*view,
                       {.totalTimes = static_cast<int>(records_.size()), .time = 10ms, .delayFunc = {*view, addEntry}});
    return view;
}

Ref<Group> RecordList::newEntry(const Record& record, int number, double width) const {
    constexpr Point badgePlace{50, 48};
    constexpr double left = 96;
    auto entry = newGroup();
    entry->add(newImage("assets/image/other/rank4.png"), badgePlace);
    entry->add(newText(std::to_string(number), {.size = 32, .color = gColor::rgb(237, 161, 16)}), badgePlace);

    const auto item = entry->add(record.createItem(width - left - 30, false), {left, 30}, anchor::topLeft);
    // With an item 100 high and no contentSpanY this is 130, so the time stands at 160 and the
    // divider at 190.
    const double bottom = item->y + item->height() + options_.contentSpanY;
    entry->add(newText("時間：" + record.time, {.size = 26}), {left, bottom + 30}, anchor::left);
    const auto divider = entry->add(newImage("assets/image/other/rule2.png"), {width / 2, bottom + 60});
    // An unseen rectangle from the origin to the divider's lower edge makes the entry's bounds
    // cover its full width and height, whatever the record draws.
    entry->add(newRect({width, divider->bounds().bottom}), {}, anchor::topLeft)->alpha = 0;
    return entry;
}

}  // namespace tavorin::gUI
