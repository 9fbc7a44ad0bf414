/*
 * Shows the unmarried children and what can be done for one of them: rename it, find it a match or
 * end its proposal. The constructor hands the ids to the inherited showChildren, and fillTop and
 * fillRow draw the parts for the base class. isPending decides between the two actions of the main
 * button, and isOutstanding tells a waiting proposal from one that was refused or has timed out.
 * Changes that leave the child single end in a redraw, whereas a wedding leads to rebuild_.
 * Callbacks that act on a child carry its id and not a reference to it.
 */
#include "scene/home/marriage/singleTab.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rename.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/wifeModel.h"
#include "scene/home/marriage/matchChoice.h"
#include "scene/home/marriage/pieces.h"
#include "scene/home/marriage/wedding.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

constexpr double figureX = 215;
constexpr double plateX = 580;
constexpr std::string_view timedOutText = "（聯姻請求已超時）";

void tell(std::string text, Action onOk) {
    gUI::showTextOption({.texts = {std::move(text)}, .showType = gUI::ShowType::okOnly, .okListener = std::move(onOk)});
}

void addMother(Group& top, const WifeModel& mother) {
    constexpr double lineY = 160;
    top.add(newWell({730, 50}), {screen::center.x, lineY});
    top.add(newText("母親：" + mother.name, {.size = 24}), {28, lineY}, anchor::left);
    top.add(newText(fmt::format("親密：{}         (親密度影響孩子升級屬性)", mother.favor), {.size = 24}), {230, lineY},
            anchor::left);
}

// A seeking child has asked the whole server, so there is no single name to show; otherwise
// requestName and requestUserID say who was asked.
std::vector<ui::TextPiece> proposalWords(const ChildModel& child) {
    if (child.status == MarriageStatus::seeking) return {"正向", {"全服", highlightColor}, "招親中..."};
    return {"正向", {child.requestName, highlightColor}, fmt::format("(編號：{})提親中...", child.requestUserID)};
}

}  // namespace

SingleTab::SingleTab(Ref<MarriageViewModel> model, const std::vector<int>& childIDs, Group& root, Action rebuild)
    : model_(std::move(model)), root_(root), rebuild_(std::move(rebuild)) {
    if (childIDs.empty()) {
        showNobody();
    } else {
        // The members are initialised before this call, so fillTop can use model_, root_ and
        // rebuild_ even if the base class draws at once.
        showChildren(childIDs, 85);
    }
}

void SingleTab::showNobody() {
    add(newText("老爺還沒有未婚成年子嗣", {.size = 30}), {screen::center.x, 970});
    const layout::Nodes line{add(newText("前往", {.size = 30})),
                             add(newLink("我的子嗣", 30, {*this, [] { gFunc::gotoScene("home.childView"); }})),
                             add(newText("培養", {.size = 30}))};
    layout::setY(1025, line);
    layout::centerInX(screen::center.x, line, 4);
}

Action SingleTab::redraw() {
    return {*this, [this] { refreshSelect(); }};
}

void SingleTab::fillTop(Group& top, const ChildModel& child) {
    // getMommy may return null, and then the mother's line is left out.
    if (const WifeModel* mother = child.getMommy()) addMother(top, *mother);
    top.add(newStandingChild(child, 0.85), {figureX, 705});
    addParticulars(top, child);
    if (isPending(child)) addStatus(top, child);

    const int childID = child.childID;
    const Action stop{*this, [this, childID] { askToStop(childID); }};
    // A proposal leaves the child unmarried and in this list, so a redraw is enough for it;
    // consenting to a candidate takes rebuild_.
    const Action match{*this, [this, childID] { root_.add(make<MatchChoice>(model_, childID, redraw(), rebuild_)); }};
    top.insertWithTag("btnAction",
                      gUI::createCommonButton({.text = isPending(child) ? "終止聯姻" : "聯姻",
                                               .width = 200,
                                               .onRelease = gUI::withClick(isPending(child) ? stop : match)}),
                      {plateX, 665});
}

void SingleTab::addParticulars(Group& top, const ChildModel& child) {
    top.add(ui::newSprite9Image("assets/image/image9/image76.png", {280, 350}, 40), {plateX, 380});
    top.insertWithTag("childName", newLink(child.nickName, 30, {*this, [this, id = child.childID] { rename(id); }}),
                      {plateX, 248});
    std::vector<std::string> lines = childFigure::attributeLines(child);
    lines.insert(lines.begin(),
                 {fmt::format("身份：{}", child.getIdentityName()), fmt::format("屬性：{}", child.getTotalAttr())});
    top.add(childFigure::createLines(lines, 26), {plateX - 85, 308});
}

// Called only for a pending child. If its proposal no longer waits for an answer, the outcome is
// shown as plain text, with neither bubble nor countdown.
void SingleTab::addStatus(Group& top, const ChildModel& child) {
    constexpr Point place{plateX, 590};
    top.add(newWell({280, 50}), place);
    const auto status = top.add(newText("", {.size = 24, .color = gColor::yellow}), place);
    if (!isOutstanding(child)) {
        return status->setText(child.status == MarriageStatus::refused ? "（聯姻請求被拒絕）" : timedOutText);
    }
    top.add(newBubble(ui::newMultiText({.texts = proposalWords(child), .size = 24, .width = 330}),
                      child.status == MarriageStatus::proposing),
            {figureX, 240});
    // The record may have changed while the clock ran, so it is looked up again and marked as
    // timed out only if it still waits; a refusal stays a refusal. The mark is set on the local
    // record without a request.
    const auto expire = [this, status, childID = child.childID] {
        ChildModel& own = ownChild(childID);
        if (isOutstanding(own)) own.status = MarriageStatus::timedOut;
        status->setText(timedOutText);
    };
    gFunc::countDown({.text = status,
                      .stages = {{.end = timelib::getCurTime() + model_->timeToExpiry(child),
                                  .words = [](std::int64_t left) { return "(倒計時：" + timelib::format(left) + ")"; },
                                  .onEnd = {*status, expire}}},
                      .isCallback = true});
}

void SingleTab::fillRow(Group& row, const ChildModel& child) {
    const TextStyle style{.size = 26, .color = sexColor(child)};
    row.add(newText(child.nickName, style), {-315, 0}, anchor::left);
    row.add(newText(fmt::format("身份:{}    屬性:{}", child.getIdentityName(), child.getTotalAttr()), style), {-110, 0},
            anchor::left);
    // Only pending children get a marker: one image while the proposal waits, the other once it
    // was refused or timed out.
    if (!isPending(child)) return;
    const auto marker = row.add(
        newImage(isOutstanding(child) ? "assets/image/other/marry.png" : "assets/image/other/refuse.png"), {290, 0});
    marker->setScale(0.8);
    animations::breathingScale(*marker, {.showScale = 0.8, .hideScale = 0.6});
}

void SingleTab::rename(int childID) {
    const auto renamed = [this] {
        discard(renameDialog_);
        gUI::toast("改名成功！");
        refreshSelect();
    };
    renameDialog_ = root_.parent()->add(gUI::rename({.birth = gUI::Naming::child,
                                                     .childID = childID,
                                                     .defaultName = ownChild(childID).nickName,
                                                     .onComplete = {*this, renamed}}));
}

// Nothing is sent unless the player confirms; the result and the returned awards then go to
// tellStop.
void SingleTab::askToStop(int childID) {
    const auto stopped = [this, childID](StopResult result, const Awards& returned) {
        tellStop(childID, result, returned);
    };
    gUI::showTextOption({.texts = {"是否終止聯姻"}, .okListener = {*this, [=, this] {
                                                                       model_->reqStopMarry(childID, {*this, stopped});
                                                                   }}});
}

// A refusal or a timeout is told first and the refund after its OK, while a plain withdrawal goes
// straight to the refund. If the other side has already agreed, no refund is mentioned and the OK
// starts the wedding, which is given rebuild_.
void SingleTab::tellStop(int childID, StopResult result, const Awards& returned) {
    // The awards are copied because this may run from an OK button after tellStop has returned,
    // when the reference may no longer be valid.
    const Action tellRefund{*this,
                            [this, returned] { tell("終止成功，已返還 " + gFunc::getAwardToStr(returned), redraw()); }};
    const Action celebrate{*this, [this, childID] { root_.add(createWedding(childID, rebuild_)); }};
    switch (result) {
        case StopResult::withdrawn: return tellRefund();
        case StopResult::alreadyMarried: return tell("親家已同意，無法終止！", celebrate);
        case StopResult::refused: return tell("本次提親被拒絕！", tellRefund);
        case StopResult::timedOut: return tell("本次提親已超時！", tellRefund);
    }
    // Reached only by a result that is none of the four enumerators; the child is redrawn and no
    // refund is mentioned.
    tell("請求不存在！", redraw());
}

}  // namespace tavorin::marriage
