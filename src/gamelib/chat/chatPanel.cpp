/*
 * Builds the full-screen chat popup and keeps its condition line, footers and message district in
 * step with the chosen tab. A choice of tab runs choose(), which sends a fetch through
 * gReq().chat, and the reply runs buildDistrict() to fill districtArea_ with a new ChatDistrict.
 * The chat strips elsewhere draw on the same held messages, so they are refreshed on each choice
 * of a tab and on closing.
 */
#include "gamelib/chat/chatPanel.h"

#include "gamelib/chat/chatDistrict.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/ticker.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Size frameSize{676 * 1.05, 1136};
constexpr Bounds edge = Bounds::around(screen::center, frameSize);
constexpr double keyboardRoom = 530;
// Shares the input's y, so that the icon of either footer stands level with the input field.
constexpr Point iconPlace{80, ChatDistrict::inputPlace.y};
constexpr std::string_view notice =
    "近來發現大量不法人員在交流頻道發布虛假充值信息，對此官方嚴正申明，官方不提供任何第三方充值途徑，"
    "所有非官方渠道的充值都會對大人的充值賬號、游戲賬號造成損失，請大人切勿相信。";

// Runs straight over the map, so a refresher must not erase its own entry while it is being
// called.
void refreshStrips() {
    for (const auto& [channel, refresh] : gReq().chat.stripRefreshers) refresh();
}

}  // namespace

// The tabs come last because their listener, choose(), writes to condition_ and to both footers,
// which must exist by then.
ChatPanel::ChatPanel(std::vector<ChatTab> tabs, int start) : Popup(0.7), tabs_(std::move(tabs)) {
    addNotice();
    addFrame();
    condition_ = panel().add(newText("", {.size = 20}), {edge.right - 45, edge.bottom - 21}, anchor::right);
    addFooters();
    addTabs(start);
    popIn();
}

void ChatPanel::closeFunc() {
    refreshStrips();
    remove();
}

// The bar hangs on the popup itself and not on panel(), so it stays in place when
// makeRoomForKeyboard() shifts the panel.
void ChatPanel::addNotice() {
    const auto bar = add(newRect({screen::width, 40}, gColor::black), {375, screen::height}, anchor::bottom);
    add(make<Ticker>(TickerOptions{.clips = false, .style = {.size = 22, .color = gColor::red}}),
        bar->bounds().centre())
        ->append({std::string(notice)});
}

void ChatPanel::addFrame() {
    panel().add(newImage("assets/image/bg/bg184.png", frameSize), screen::center)->blockTouches();
    panel().add(ui::newSprite9Image("assets/image/image9/image90.png", {660, 910}, 20), {375, 209}, anchor::top);
    panel().add(newImage("assets/image/image9/image5.png"), {375, edge.top});
    panel().add(newImage("assets/image/title/title113.png"), {375, edge.top});
    panel().insertWithTag("btnClose",
                          ui::newButton({.image = "assets/image/button/btn15.png",
                                         .onRelease = closeAction({gReq().chat, refreshStrips})}),
                          {edge.right - 25, edge.top + 20});
}

void ChatPanel::addFooters() {
    panel().add(ui::newSprite9Image("assets/image/image9/image94.png", {ChatDistrict::inputWidth, 60}, 20),
                ChatDistrict::inputPlace);
    // Both footers use the same icon place, and choose() shows exactly one of them.
    normalFooter_ = panel().add(newGroup());
    normalFooter_->add(newImage("assets/image/other/chat.png"), iconPlace);

    hornFooter_ = panel().add(newGroup());
    hornFooter_->add(newImage("assets/image/other/horn.png"), iconPlace);
    const auto label = hornFooter_->add(newText("擁有跨服喇叭數量："), {70, 1096}, anchor::left);
    hornCount_ =
        hornFooter_->add(newText("", {.color = gColor::green}), {label->bounds().right, label->y}, anchor::left);
    showHornCount();
}

void ChatPanel::addTabs(int start) {
    // The bar counts its tabs from 1 and the vector from 0, hence the step back by one.
    const auto bar = panel().add(make<TabBar>({.listener = {*this, [this](int index) { choose(tabs_[index - 1]); }}}));
    for (const ChatTab& tab : tabs_) {
        // The count is read before this tab joins the bar, so the tabs stand at x 135, 315, 495
        // and so on.
        const auto group = bar->add(newGroup(), {135 + 180 * bar->count(), 180});
        group->insertWithTag("btn", ui::newButton({.image = "assets/image/button/btn5.png"}));
        group->insertWithTag("imgDefault", newImage(tab.imgDefault), {0, 3});
        group->insertWithTag("imgOver", newImage(tab.imgOver), {0, 3});
        bar->addTab(*group);
    }
    // With two tabs, a start of 3 falls back to 1. Only the upper end is checked, so callers pass
    // 1 or more.
    bar->check(start <= bar->count() ? start : 1);
}

void ChatPanel::choose(const ChatTab& tab) {
    keyboard().setFocus();
    discard(districtArea_);
    districtArea_ = panel().add(newGroup());
    refreshStrips();
    showCondition(tab.channel);
    hornFooter_->isVisible = tab.channel == ChatChannel::cross;
    normalFooter_->isVisible = !hornFooter_->isVisible;

    // These two channels get a district before the reply as well, and the reply's own build then
    // replaces it. An alliance reply that fails the membership check never calls back, so there
    // the early district is the one that stays.
    if (tab.channel == ChatChannel::alliance || tab.channel == ChatChannel::cross) buildDistrict(tab);
    // The contest's messages are kept from one opening to the next; the everyday channels start afresh.
    const bool isContest = tab.channel == ChatChannel::contest;
    // An emptied list has an empty paging key, so the fetch below names no time to start from. The
    // contest's list is kept, and its fetch asks from the newest message held.
    if (!isContest) {
        for (const ChatChannel channel : {ChatChannel::area, ChatChannel::alliance, ChatChannel::cross})
            gReq().chat.messages(channel).clear();
    }
    gReq().chat.reqGetChat({.channel = tab.channel, .isAsyn = isContest, .rankType = tab.rankType},
                           {*districtArea_, [this, tab] { buildDistrict(tab); }});
}

// Can run twice for one choice of a tab, so it empties the area first.
void ChatPanel::buildDistrict(const ChatTab& tab) {
    districtArea_->clear();
    // The district just removed may have left the panel raised for its keyboard.
    makeRoomForKeyboard(false);
    // The reply's settings are stored before this callback runs and may have changed the office
    // needed to speak.
    showCondition(tab.channel);
    // A visible horn footer stands for the cross-server channel here, the only one where sending
    // uses up a horn.
    const auto countHorns = [this] {
        if (!hornFooter_->isVisible) return;
        showHornCount();
        animations::zoomObject(*hornCount_);
    };
    districtArea_->add(
        make<ChatDistrict>({.tab = tab,
                            .onEditing = {*this, [this](bool isEditing) { makeRoomForKeyboard(isEditing); }},
                            .onSent = {*this, countHorns}}));
}

// A missing office takes precedence over the horn's price, and a channel with neither condition
// gets an empty line.
void ChatPanel::showCondition(ChatChannel channel) {
    if (const auto office = missingChatOffice(channel)) {
        condition_->setText("*官品達到" + *office + "即可發言");
    } else {
        condition_->setText(channel == ChatChannel::cross ? "*跨服聊天需消耗跨服喇叭x1" : "");
    }
}

void ChatPanel::showHornCount() {
    hornCount_->setText(std::to_string(userModel().getPropNumber(propIDs::crossChatHorn)));
}

// Sets the position outright instead of moving by a step, so repeated calls with the same value do
// not add up.
void ChatPanel::makeRoomForKeyboard(bool isEditing) {
    panel().y = -screen::center.y - (isEditing ? keyboardRoom : 0);
}

}  // namespace tavorin::gUI
