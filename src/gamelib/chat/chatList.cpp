/*
 * Shows chat messages as a scrolling column that grows at its end, and reports a pull beyond its
 * start. `addRow` places rows below `nextTop_` and decides whether to follow them, while the
 * scroll listener drives the spinner.
 */
#include "gamelib/chat/chatList.h"

#include "gamelib/spinner.h"
#include "gamelib/taps.h"

namespace tavorin::gUI {
namespace {

constexpr double listWidth = 650;
constexpr double rowGap = 10;
constexpr double bottomRoom = 20;
constexpr double pullDistance = 150;
// A reader within this distance of the end still counts as being there.
constexpr double nearEnd = 100;

}  // namespace

ChatList::ChatList(const Options& options)
    : ScrollView({.size = {listWidth, options.height}}), createItem_(options.createItem) {
    spinner_ = add(createLoading(), {listWidth / 2, 0});
    spinner_->isVisible = false;
    listener = {*this, [this] { showSpinner(); }};
    onPullAtStart = {*this, [this, pull = options.downRefreshFunc] {
                         if (getContentPosition().y > pullDistance) pull();
                     }};
    addRow(options.initData, ChatScroll::jump);
}

void ChatList::addRow(const ChatMessages& rows, ChatScroll scroll) {
    // Measured before the rows go in, since they move the end. With a view of 888 and a content of
    // 2000 the end lies at -1112, and any position below -1012 counts.
    const bool isAtEnd = getContentPosition().y < height() - getHeight() + nearEnd;
    Ref<Node> last;
    for (const ChatMessage& message : rows) {
        last = add(createItem_(message), {listWidth / 2, nextTop_}, anchor::top);
        nextTop_ += last->height() + rowGap;
    }
    // The gap after the last row gives way to the bottom room.
    setScrollSize({listWidth, nextTop_ - rowGap + bottomRoom});
    if (last && (scroll != ChatScroll::whenAtEnd || isAtEnd))
        gFunc::scrollToItem(*this, *last, {.isNoScroll = scroll == ChatScroll::jump});
}

void ChatList::setViewY(double offset, Action done) {
    isVisible = false;
    after(100ms, {*this, [this, offset, done] {
                      isVisible = true;
                      // A fling still running would carry the view away from the offset set next.
                      stopFling();
                      setViewPosition({0, offset});
                      done();
                  }});
}

void ChatList::showSpinner() {
    const double pulled = getContentPosition().y;
    // The same threshold as for the pull itself, so a visible spinner means that letting go loads
    // history. At a pull of 160 it sits at -80, halfway into the gap.
    spinner_->isVisible = pulled > pullDistance;
    spinner_->y = -pulled / 2;
}

}  // namespace tavorin::gUI
