#include "scene/active/multiActive/noticeLine.h"

#include "gamelib/gColor.h"
#include "model/propModel.h"
#include "model/userModel.h"

namespace tavorin::multiActive {

// It starts at the strip's left edge, and after each pass comes in from the right.
NoticeLine::NoticeLine(MultiNav nav)
    : Ticker({.step = 5,
              .interval = 20ms,
              .wrap = gUI::TickerWrap::withStep,
              .startsInside = true,
              .style = {.size = 24, .color = gColor::hex("fffcb2")}}),
      nav_(std::move(nav)) {}

void NoticeLine::refreshNotice() {
    std::vector<std::string> texts;
    for (const Notice& notice : nav_.model->data.todoNotice) {
        std::string text = notice.playerName + " " +
                           nav_.model->noticeText(nav_.activeID, 1, " " + PropModel::getPropName(notice.propID) + " ");
        // Names just the first award: a notice with three awards still shows one name and amount,
        // and one with none ends after the prop text.
        if (!notice.awards.empty()) {
            const AwardTuple& first = notice.awards.front();
            text += " " + userModel().getFormatName(first) + "x" + std::to_string(first.amount);
        }
        texts.push_back(std::move(text));
    }
    append(texts);
}

}  // namespace tavorin::multiActive
