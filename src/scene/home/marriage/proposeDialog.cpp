/*
 * Lets the player propose for one child: pick the target among the options, then choose a cost
 * row, which sends the request without a further question. choose redraws the options whenever the
 * target changes and records it in marryType_, which propose and finish read later. propose checks
 * the typed number and calls reqMarry; finish runs when that is done, shows a notice and removes
 * the dialog before calling onProposed_.
 */
#include "scene/home/marriage/proposeDialog.h"

#include <fmt/format.h>

#include "engine/input/keyboard.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/home/marriage/pieces.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

constexpr double ownX = 220;
constexpr double spouseX = 530;
constexpr double firstLineY = 590;

// The notice hangs on the current scene and not on the dialog, because finish removes the dialog
// right away while the words stay for 1.2 seconds.
void showNotice(std::vector<ui::TextPiece> words) {
    const auto notice = scenes().current()->add(newGroup(), screen::center);
    notice->add(newImage("assets/image/box/box89.png"));
    notice->add(ui::newMultiText({.texts = std::move(words), .size = 30}), {0, 0}, anchor::center);
    after(1200ms, {*notice, [notice] { notice->remove(); }});
}

}  // namespace

ProposeDialog::ProposeDialog(Ref<MarriageViewModel> model, int childID, Action onProposed)
    : Popup(dialogShade), model_(std::move(model)), childID_(childID), onProposed_(std::move(onProposed)) {
    panel().add(gUI::createRedCommonBox(
        {.width = 670, .height = 950, .titlePath = "assets/image/title/title93.png", .btnClose = {*this, [this] {
                                                                                                      popOut();
                                                                                                  }}}));
    addCouple();
    // options_ has to exist before the first choose, which clears and fills it.
    options_ = panel().add(newGroup());
    choose(MarryType::onePlayer);
    panel().add(newImage("assets/image/box/box18.png"), {screen::center.x, 770});
    panel().add(newText("請選擇聯姻道具", {.size = 28}), {screen::center.x, 770});
    panel().add(newCostRows(childID, {*this, [this](const MarryCost& cost) { propose(cost); }}),
                {screen::center.x, 888});
    popIn();
}

void ProposeDialog::addCouple() {
    const ChildModel& child = ownChild(childID_);
    // No spouse is known yet, so a shadow of the opposite sex fills the second niche.
    const Sex sought = child.sex == Sex::boy ? Sex::girl : Sex::boy;
    for (const double x : {ownX, spouseX}) {
        panel().add(newImage("assets/image/marriage/niche.png", {270, 290}), {x, 405});
        // The child's own rank is shown on both sides, since who may answer a proposal depends on
        // it.
        panel().add(newIdentityBadge(child.identityID), {x - 104, 322});
    }
    panel().add(newStandingChild(child, 0.5), {ownX, 540});
    panel().add(newImage(fmt::format("assets/image/wives/childshadow/{}.png", static_cast<int>(sought))),
                {spouseX, 540}, anchor::bottom);
    const auto lines = childFigure::createLines(
        {child.nickName, fmt::format("屬性：{}", child.getTotalAttr()), "父親：" + userModel().data.nickName}, 26);
    lines->children().front()->setColor(gColor::deepYellow);
    panel().add(lines, {ownX - 120, firstLineY + 10});
}

void ProposeDialog::choose(MarryType marryType) {
    constexpr double fieldY = firstLineY + 54;
    // Set before the options are drawn, because addOption compares against marryType_ to pick the
    // button image for the chosen line.
    marryType_ = marryType;
    // Clearing drops the input field with whatever was typed, so switching to the whole server and
    // back starts with an empty number.
    options_->clear();
    addOption(MarryType::onePlayer, "指定提親", firstLineY);
    options_->add(newText("編號:", {.size = 24}), {402, fieldY}, anchor::left);
    addOption(MarryType::wholeServer, "全服提親", firstLineY + 108);
    if (marryType != MarryType::onePlayer) return;
    options_->add(ui::newSprite9Image("assets/image/city/field.png", {195, 46}, 16), {568, fieldY});
    numberField_ = options_->insertWithTag("txtUserID",
                                           ui::newInputField({.width = 175,
                                                              .height = 52,
                                                              .textColor = gColor::lightWhite,
                                                              .holder = "輸入編號",
                                                              .holderColor = gColor::gray}),
                                           {568, fieldY});
}

void ProposeDialog::addOption(MarryType marryType, std::string_view caption, double y) {
    const auto line = options_->add(newGroup(), {spouseX, y});
    line->add(newSensor({270, 50}));
    line->add(
        newImage(marryType == marryType_ ? "assets/image/button/btn54_over.png" : "assets/image/button/btn54.png"),
        {-110, 0});
    line->add(newText(caption, {.size = 26}), {-78, 0}, anchor::left);
    line->onTap(gUI::withClick({*this, [this, marryType] { choose(marryType); }}));
}

void ProposeDialog::propose(const MarryCost& cost) {
    keyboard().setFocus();
    const bool isToOne = marryType_ == MarryType::onePlayer;
    // A proposal to the whole server carries 0 as its goal and needs no input. An empty optional
    // can come only from the typed number, and then nothing is sent and the dialog stays open for
    // another try.
    const std::optional<Amount> goal = isToOne ? gFunc::typedNumber(numberField_->text()) : Amount{0};
    if (!goal) {
        gUI::toast("請輸入正確玩家編號");
        return;
    }
    model_->reqMarry({.childID = childID_, .marryType = marryType_, .goalUserID = *goal, .cost = cost},
                     {*this, [this] { finish(); }});
}

void ProposeDialog::finish() {
    if (marryType_ == MarryType::wholeServer) {
        showNotice({"成功向", {"全服", highlightColor}, "進行提親！"});
    } else {
        // The name is read from the child's record now that the request is done; the dialog itself
        // was only given a number.
        showNotice({"成功向", {ownChild(childID_).requestName, highlightColor}, "提親！"});
    }
    remove();
    onProposed_();
}

}  // namespace tavorin::marriage
