/*
 * Shows the received proposals as a list in which the player refuses one, refuses all or picks a
 * child to accept. The rows are drawn from model_->tMarryInfo by refresh, which runs in the
 * constructor and again once a refusal is done. Accepting goes through ChildPicker, which is given
 * the offer and an action that lowers the count of open proposals and rebuilds the screen. The box
 * and its close button stay outside content_, so a refresh leaves them alone.
 */
#include "scene/home/marriage/proposalList.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "scene/home/marriage/childPicker.h"
#include "scene/home/marriage/pieces.h"
#include "ui/ui.h"

namespace tavorin::marriage {

ProposalList::ProposalList(Ref<MarriageViewModel> model, Action onClose, Action rebuild)
    : Popup(dialogShade), model_(std::move(model)), rebuild_(std::move(rebuild)) {
    panel().add(newListBox("assets/image/title/title90.png", {*this, [this, onClose] {
                                                                  onClose();
                                                                  popOut();
                                                              }}));
    content_ = panel().add(newGroup());
    refresh();
    popIn();
}

void ProposalList::refresh() {
    content_->clear();
    // The rows are filled from a copy of the list, so offers still matches the row count given
    // below even if the model's list changes before a row is created. Rows count from 1, so row 1
    // shows offers[0].
    const auto createItem = [this, offers = model_->tMarryInfo](Group& row, int index) {
        fillRow(row, offers[index - 1]);
    };
    content_->add(gUI::createRowView({.width = 620,
                                      .height = 900,
                                      .rowHeight = 340,
                                      .rowNum = static_cast<int>(model_->tMarryInfo.size()),
                                      .createItemFunc = {*this, createItem},
                                      .emptyText = "暫無提親請求"}),
                  screen::center);
    refuseAllButton_ = content_->add(
        gUI::createCommonButton({.text = "一鍵拒絕", .onRelease = gUI::withClick({*this, [this] { refuseAll(); }})}),
        {screen::center.x, 1180});
}

void ProposalList::fillRow(Group& row, const MarriageOffer& offer) {
    Child figure = offer.child;
    // Any sex value other than girl is drawn as a boy. The change is made on a copy, so the offer
    // handed to the picker keeps its own value.
    if (figure.sex != Sex::girl) figure.sex = Sex::boy;
    row.add(newCard({620, 330}));
    row.add(newImage("assets/image/marriage/niche.png", {220, 300}), {-185, 0});
    row.add(newStandingChild(figure, 0.56), {-185, 142});
    row.add(newIdentityBadge(figure.identityID), {-265, -90});

    const auto lines = childFigure::createLines(
        {figure.nickName, fmt::format("屬性：{}", offer.totalAttr), "父親：" + offer.fatherName, "費用："}, 26);
    lines->children().front()->setColor(gColor::deepYellow);
    row.add(lines, {-50, -110});
    row.add(newImage("assets/image/res/4.png"), {50, 10});
    row.add(newText(MarriageViewModel::getCostStr(figure.identityID), {.size = 26}), {80, 10}, anchor::left);

    const Action refuse{*this, [this, id = offer.requestID] {
                            model_->reqTurnDownMarry(id, {*this, [this] { refresh(); }});
                        }};
    const Action answer{*this, [this, offer] { pickChild(offer); }};
    row.add(gUI::createCommonButton({.text = "拒絕", .btnType = 13, .onRelease = gUI::withClick(refuse)}), {30, 105});
    row.add(gUI::createCommonButton({.text = "選擇孩子", .onRelease = gUI::withClick(answer)}), {210, 105});
}

void ProposalList::pickChild(const MarriageOffer& offer) {
    parent()->add(make<ChildPicker>(model_, offer, Action{*this, [this] {
                                                              // The count is lowered before rebuild_ runs, so
                                                              // whatever rebuild_ draws finds the new number.
                                                              --model_->tMarryNum.openProposals;
                                                              rebuild_();
                                                          }}));
}

void ProposalList::refuseAll() {
    if (model_->tMarryInfo.empty()) {
        gUI::toast("暫無提親請求!");
        return;
    }
    model_->reqTurnDownMarry(MarriageViewModel::allProposals, {*this, [this] {
                                                                   // refresh creates a new button, so hiding has to
                                                                   // follow it; in the other order the old button would
                                                                   // be hidden and the new one would show.
                                                                   refresh();
                                                                   refuseAllButton_->isVisible = false;
                                                               }});
}

}  // namespace tavorin::marriage
