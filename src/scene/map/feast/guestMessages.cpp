/*
 * Lists the guests of the feast on show with a sentence on what they brought. createGuestMessages
 * walks through tNotice and asks guestMessage for the text, which takes gift and score from the
 * join type's row. Without guests it returns a group with a single line instead of a scroll view,
 * so callers should rely on no more than a Node.
 */
#include "scene/map/feast/guestMessages.h"

#include <fmt/format.h>

#include "model/propModel.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Size listSize{740, 240};
constexpr double messageWidth = 490;

}  // namespace

std::string guestMessage(const FeastViewModel& model, int joinType) {
    const std::optional<FeastJoinRow> row = model.getFeastTotal(joinType);
    // Without a row, or with an empty joinFormat, the sentence is built from a default gift.
    const AwardTuple gift = row && !row->joinFormat.empty() ? row->joinFormat.front() : AwardTuple{};
    const Amount score = row ? row->holdScore : 0;
    switch (joinType) {
        case 1:
        case 2: return fmt::format("前來赴宴，獻上{}元寶禮金，宴會分數+{}", gift.amount, score);
        // No plus sign here: the score of a disruption is negative and brings its own minus.
        case 4: return fmt::format("故意在宴會中放老鼠搗亂，宴會分數 {}", score);
        default: return fmt::format("前來赴宴，獻上{}，宴會分數+{}", PropModel::getPropName(gift.id), score);
    }
}

Ref<Node> createGuestMessages(const FeastViewModel& model) {
    const std::vector<Guest>& guests = model.data().tNotice;
    if (guests.empty()) {
        auto empty = newGroup();
        empty->add(newRect(listSize), {0, 0}, anchor::top)->alpha = 0;
        empty->add(newText("暫無人前來赴宴", {.size = 26}), {0, listSize.height / 2});
        return empty;
    }
    auto list = newScrollView({.size = listSize, .padding = {.top = 30, .bottom = 10}});
    double y = 0;
    int number = 0;
    for (const Guest& guest : guests) {
        const Color ink = guest.joinType == static_cast<int>(JoinType::disruption) ? gColor::red : gColor::green;
        const auto name = list->add(newText(fmt::format("{}. {}", ++number, guest.name), {.size = 24, .color = ink}),
                                    {20, y}, anchor::topLeft);
        const auto message =
            list->add(newText(guestMessage(model, guest.joinType), {.size = 22, .color = ink, .width = messageWidth}),
                      {std::max(name->width() + 30, 220.0), y + 2}, anchor::topLeft);
        // A message wraps at its width and may be taller than the name, so the taller of the two
        // sets the next row.
        y += std::max(name->height(), message->height()) + 10;
    }
    return list;
}

}  // namespace tavorin::feast
