/*
 * Shows the game's notices in a popup as a folding list. showGameNotice decides whether to show
 * them at all and otherwise runs the follow-up at once; NoticeBoard keeps its own copy of the
 * notices and the index of the unfolded one. A tap on a header changes that index and rebuilds the
 * whole list from it.
 */
#include "scene/home/home/gameNotice.h"

#include "data/runtimeData.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/text.h"

namespace tavorin::home {
namespace {

constexpr Size listSize{580, 590};
constexpr double headerHeight = 64;
/// The body of the notice at this index would open out of sight, so the list moves up for it.
constexpr std::size_t lowNotice = 5;

Ref<Group> newHeader(const GameNotice& notice) {
    auto header = newGroup();
    header->add(newImage("assets/image/bg/bg187.png"), {listSize.width / 2, headerHeight / 2})->xScale = 0.98;
    header->add(newText(notice.title, {.size = 28, .color = gColor::orange}), {30, headerHeight / 2}, anchor::left);
    header->add(newText(notice.subtitle, {.size = 28, .color = gColor::black}), {200, headerHeight / 2}, anchor::left);
    return header;
}

Ref<Group> newBody(const std::string& text) {
    // The box is 305 high for texts of up to 320 as wlen measures them, and grows by one for each
    // unit beyond: 400 gives 385.
    const double height = 305 + std::max(common::wlen(text) - 320, 0);
    auto body = newGroup();
    body->add(ui::newSprite9Image("assets/image/box/box88.png", {listSize.width - 12, height}, 20),
              {listSize.width / 2, 0}, anchor::top);
    body->add(newText(text, {.size = 26, .width = 545, .height = 290}), {listSize.width / 2, 10}, anchor::top);
    return body;
}

/// The notices as a list of headers, of which at most one is unfolded.
class NoticeBoard final : public gUI::Popup {
public:
    NoticeBoard(std::vector<GameNotice> notices, Action onClosed) : Popup(0.5), notices_(std::move(notices)) {
        const auto board = panel().add(newImage("assets/image/bg/bg159.png"), screen::center);
        // Placed by the upper edge of the board, so the board has to be added first.
        panel().add(newImage("assets/image/title/title122.png"), {screen::center.x, board->bounds().top + 35});
        list_ = panel().add(newScrollView({.size = listSize}), screen::center + Point(0, 30));
        panel().insertWithTag(
            "btnClose", ui::newButton({.image = "assets/image/button/btn7.png", .onRelease = closeAction(onClosed)}),
            {683, 309});
        showRows();
        popIn();
    }

private:
    // Lays out the list from the top, each header followed by its body if it is the open one. With
    // the first notice open and its body 305 high, the second header lies at 369.
    void showRows() {
        list_->clear();
        double y = 0;
        for (std::size_t index = 0; index < notices_.size(); ++index) {
            gFunc::touchRelease(*list_->add(newHeader(notices_[index]), {0, y}),
                                gUI::withClick({*this, [this, index] { toggle(index); }}));
            y += headerHeight;
            // An empty open_ equals no index, so then no body is added.
            if (index == open_) y += list_->add(newBody(notices_[index].body), {0, y})->height();
        }
    }

    void toggle(std::size_t index) {
        // Tapping the open notice folds it; tapping another opens that one and thereby folds the
        // first. With 2 open, a tap on 2 leaves none open and a tap on 4 leaves 4.
        open_ = open_ == index ? std::nullopt : std::optional(index);
        showRows();
        list_->setViewPosition(list_->getContentPosition());
        // Moves up by two headers, 128. Folding that notice empties open_, so the list does not
        // move then.
        if (open_ == lowNotice) list_->scrollToPosition({.y = -2 * headerHeight, .time = 500ms});
    }

    std::vector<GameNotice> notices_;
    // The first notice starts unfolded; empty means that all are folded.
    std::optional<std::size_t> open_ = 0;
    Ref<ScrollView> list_;
};

}  // namespace

void showGameNotice(Group& parent, Action then) {
    const std::vector<GameNotice>& notices = userModel().sceneData.gameNotice;
    if (runtimeData().hadHomeNotice || notices.empty()) return then();
    // Set only when notices are really shown. A call that finds none leaves it unset, so a later
    // call in the same run can still show some.
    runtimeData().hadHomeNotice = true;
    parent.add(make<NoticeBoard>(notices, std::move(then)));
}

}  // namespace tavorin::home
