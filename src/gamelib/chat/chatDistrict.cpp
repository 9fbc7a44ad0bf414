/*
 * Runs one chat channel: it polls for new messages, fetches older ones when the list is pulled
 * down, and checks and sends what the player types. Polling is a chain of single timers, each
 * answer or failure setting the next. Fetching history and sending both pause that chain, and each
 * of their outcomes has to resume it. Messages reach the screen through `list_`, which is replaced
 * by a new list when older ones arrive.
 */
#include "gamelib/chat/chatDistrict.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/roleReport.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "ui/module/maskLayer.h"
#include "util/text.h"

namespace tavorin::gUI {
namespace {

// Counted with `common::ulen`, as the counter does. Exactly 40 may be sent, and 41 is refused.
constexpr int longestMessage = 40;
// The upper limit for the polling interval of a quiet channel.
constexpr Milliseconds longestInterval = 30s;
constexpr Milliseconds historyDelay = 500ms;
constexpr std::string_view noHistory = "無歷史消息！";

}  // namespace

// The alliance channel asks for no office. The cross-server channel has a threshold of its own,
// and the others share one.
std::optional<std::string> missingChatOffice(ChatChannel channel) {
    if (channel == ChatChannel::alliance) return std::nullopt;
    const int needed = channel == ChatChannel::cross ? gReq().chat.areaChatOffice : gReq().chat.chatOffice;
    if (userModel().data.officeLV >= needed) return std::nullopt;
    return UserModel::getOfficeName(needed);
}

// `interval_` is set before the body runs because `timerCall` reads it at once.
ChatDistrict::ChatDistrict(const Options& options) : options_(options), interval_(gReq().chat.chatTime) {
    list_ = addList();
    timerCall();
    addInput();
}

Ref<ChatList> ChatDistrict::addList() {
    // The cross-server list leaves a line for the count of horns.
    return add(make<ChatList>({.height = channel() == ChatChannel::cross ? 850. : 888.,
                               .initData = gReq().chat.messages(channel()),
                               .createItem = options_.tab.createItem,
                               .downRefreshFunc = {*this, [this] { pullHistory(); }}}),
               {375, 220}, anchor::top);
}

void ChatDistrict::addInput() {
    // The box ends at 297 + 250 = 547, so the counter ends at 535 and the send button is centred
    // on 632.
    const double boxRight = inputPlace.x + inputWidth / 2;
    counter_ = add(newText("", {.size = 26}), {boxRight - 12, inputPlace.y}, anchor::right);
    input_ =
        insertWithTag("chatInput",
                      ui::newInputField({.width = inputWidth - 160,
                                         .height = 48,
                                         .textColor = gColor::lightWhite,
                                         .holder = "點擊這里輸入信息",
                                         .holderColor = gColor::gray,
                                         .size = 20,
                                         .inputListener = {*this, [this](EditPhase phase) { followEditing(phase); }}}),
                      inputPlace - Point(14, 0));
    sendButton_ =
        add(createCommonButton(
                {.text = "發送", .width = 140, .height = 60, .onRelease = withClick({*this, [this] { send(); }})}),
            {boxRight + 85, inputPlace.y})
            ->btn;
    showCount();
}

void ChatDistrict::followEditing(EditPhase phase) {
    showCount();
    if (phase == EditPhase::editing) return;
    // Coming back to the input while the panel still waits to be lowered cancels the wait, so that
    // a late `onEditing(false)` cannot take the room from the keyboard.
    lowering_.cancel();
    if (phase == EditPhase::began) return options_.onEditing(true);

    // A press on the send button ends the editing, and the button must stay under the finger until its release.
    lowering_ = everyFrame({*this, [this] {
                                if (sendButton_->status() == ui::Status::over) return;
                                lowering_.cancel();
                                options_.onEditing(false);
                            }});
}

// Typing past the limit is not stopped here: the counter shows "41/40" in red, and `findRefusal`
// turns the message down.
void ChatDistrict::showCount() {
    const int count = common::ulen(input_->editedText());
    counter_->setText(fmt::format("{}/{}", count, longestMessage));
    counter_->setColor(gColor::hex(count > longestMessage ? "e71f19" : "e4e539"));
}

void ChatDistrict::timerCall() {
    timeID_ = after(interval_, {*this, [this] { poll(); }});
    // A poll that was under way when polling paused still ends up here. Its new timer must start
    // paused, or it would run on through the pause.
    if (isPollingPaused_) timeID_.pause();
}

// Empty answers lengthen the interval up to the limit: with a step of 5 s, 28 s would become 30 s.
// An answer with messages resets it. `timerCall` comes first and still uses the old interval, so a
// change counts from the timer after that. A failure sets a timer too, as the chain would
// otherwise end.
void ChatDistrict::poll() {
    const auto receive = [this](const ChatMessages& rows) {
        timerCall();
        list_->addRow(rows, ChatScroll::whenAtEnd);
        interval_ =
            rows.empty() ? std::min(interval_ + gReq().chat.addChatTime, longestInterval) : gReq().chat.chatTime;
    };
    gReq().chat.reqGetChat({.channel = channel(), .isAsyn = true, .rankType = options_.tab.rankType}, {*this, receive},
                           {.onFailure = {*this, [this] { timerCall(); }}});
}

void ChatDistrict::pausePolling() {
    isPollingPaused_ = true;
    timeID_.pause();
}

void ChatDistrict::resumePolling() {
    isPollingPaused_ = false;
    timeID_.resume();
}

// Locks the list and pauses polling. Only `endHistory` undoes both, so every path from here must
// reach it, whether history arrives, runs out or fails to load.
void ChatDistrict::pullHistory() {
    list_->isLocked = true;
    pausePolling();
    // Stays empty for tabs that are not masked, hence the check before it is removed.
    const Ref<Node> blocker = options_.tab.isMaskedWhileWaiting ? add(ui::newMaskLayer()) : Ref<Node>();
    after(historyDelay, {*this, [this, blocker] {
                             if (blocker) blocker->remove();
                             hasHistory_ ? loadHistory() : endHistory(noHistory);
                         }});
}

// An empty answer clears `hasHistory_`, and later pulls then show the notice without asking the
// server. A failure leaves it set, so the next pull tries again.
void ChatDistrict::loadHistory() {
    const auto receive = [this](const ChatMessages& rows) {
        hasHistory_ = !rows.empty();
        hasHistory_ ? showHistory() : endHistory(noHistory);
    };
    gReq().chat.reqGetChat({.channel = channel(),
                            .msgType = ChatRequests::Paging::older,
                            .isAsyn = channel() == ChatChannel::contest,
                            .rankType = options_.tab.rankType},
                           {*this, receive}, {.onFailure = {*this, [this] { endHistory({}); }}});
}

void ChatDistrict::showHistory() {
    // The old list shows until the new one stands where the reader was.
    const Ref<ChatList> old = std::exchange(list_, addList());
    // The difference in height is the room taken by the older rows. If the list grows from 2000 to
    // 3000, the view moves to -1000 plus `topRoom`, where the old first message now stands.
    list_->setViewY(old->getHeight() - list_->getHeight() + ChatList::topRoom, {*this, [this, old] {
                                                                                    old->remove();
                                                                                    endHistory("成功獲取歷史消息！");
                                                                                }});
}

void ChatDistrict::endHistory(std::string_view message) {
    resumePolling();
    list_->isLocked = false;
    // An empty message means no toast, which is how a failed request ends.
    if (!message.empty()) toast(message);
}

// The first reason found is the one shown, so the office comes before the length, the content and
// the horns. Horns matter in the cross-server channel alone.
std::optional<std::string> ChatDistrict::findRefusal(std::string_view text) const {
    if (const auto office = missingChatOffice(channel())) return "發言條件：官品達到" + *office;
    if (common::ulen(text) > longestMessage) return "超出上限";
    if (auto fault = checkContent(text)) return fault;
    if (channel() == ChatChannel::cross && userModel().getPropNumber(propIDs::crossChatHorn) <= 0) return "道具不足！";
    return std::nullopt;
}

void ChatDistrict::send() {
    keyboard().setFocus();
    if (const auto refusal = findRefusal(input_->text())) {
        toast(*refusal);
        return;
    }

    const auto receive = [this](const ChatMessages& rows) {
        if (channel() != ChatChannel::contest) submitExtraData(RoleReport::chatSent);
        resumePolling();
        list_->addRow(rows, ChatScroll::always);
        // The input is emptied only when the server has accepted the message, so a refused or
        // failed one stays there for another try.
        input_->setText("");
        showCount();
        options_.onSent();
    };
    // No new poll starts while the message is on its way. Success and failure both resume polling.
    pausePolling();
    gReq().chat.reqSendChat({.channel = channel(), .msgContext = input_->text(), .rankType = options_.tab.rankType},
                            {*this, receive}, {.onFailure = {*this, [this] { resumePolling(); }}});
}

}  // namespace tavorin::gUI
