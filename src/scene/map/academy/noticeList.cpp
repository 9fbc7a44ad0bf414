/*
 * Lays out a room's notices as numbered rows in a scroll view at the bottom of the screen.
 * `createNoticeList` stacks the rows in the order given, and `createRow` puts the actor and the
 * deed on the left and the time stamp on the right.
 */
#include "scene/map/academy/noticeList.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr Size listSize{740, 240};
constexpr double margin = 20;
constexpr double rowGap = 5;
constexpr double textSize = 20;
constexpr std::size_t rowsInSight = 6;

// The texts begin with a space because they follow the actor's name directly.
std::string actionText(const StudyNotice& notice) {
    using enum StudyNotice::Kind;
    switch (notice.kind) {
        case created: return " 消耗翰林令牌x1，開始學習";
        case seated: return " 前來入席";
        case robbed: return fmt::format(" 將 {} 逼迫離席，強行占位", notice.other);
        case repelled: return fmt::format(" 前來搗亂，被 {} 呵斥離開", notice.other);
    }
    return {};
}

Ref<Group> createRow(int number, const StudyNotice& notice) {
    // A robbery turns the whole row red, stamp included; other kinds keep the colour passed in.
    const auto colorOr = [&](Color usual) { return notice.kind == StudyNotice::Kind::robbed ? gColor::red : usual; };
    auto row = newGroup();
    row->add(ui::newMultiText({.texts = {{fmt::format("{}. {}", number, notice.actor), colorOr(gColor::deepYellow)},
                                         {actionText(notice), colorOr(gColor::lightWhite)}},
                               .size = textSize,
                               .width = listSize.width - 2 * margin}),
             {margin, 0});
    row->add(newText(notice.stamp, {.size = textSize, .color = colorOr(gColor::gray)}), {listSize.width - margin, 0},
             anchor::topRight);
    return row;
}

}  // namespace

Ref<Group> createNoticeList(const std::vector<StudyNotice>& notices) {
    const auto list = newScrollView({.size = listSize, .padding = {.top = 30}});
    // The position is the middle of the list, so it lies half of 240, that is 120, above the
    // screen's lower edge.
    list->setPosition({screen::center.x, screen::height - listSize.height / 2});
    int number = 0;
    double y = 0;
    // A long text may wrap, so the next row starts below the measured height: after rows of 20 and
    // 45 the third starts at 25 + 50 = 75.
    for (const StudyNotice& notice : notices) y += list->add(createRow(++number, notice), {0, y})->height() + rowGap;
    // Up to six notices open at the top of the list; from the seventh on it opens at its end, at
    // the last ones given.
    if (notices.size() > rowsInSight) list->setViewPosition({0, list->range().top});
    return list;
}

}  // namespace tavorin::academy
