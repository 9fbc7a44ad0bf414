/*
 * Offers two buttons that lead from a free child to the candidate list or to the proposal dialog.
 * Both dialogs are added to this popup's parent, so they become its siblings and not its children.
 * A finished proposal removes the choice before onProposed runs, whereas a consent in the
 * candidate list leads to rebuild.
 */
#include "scene/home/marriage/matchChoice.h"

#include "gamelib/gColor.h"
#include "scene/home/marriage/pieces.h"
#include "scene/home/marriage/proposeDialog.h"
#include "scene/home/marriage/recruitDialog.h"
#include "ui/ui.h"

namespace tavorin::marriage {

MatchChoice::MatchChoice(const Ref<MarriageViewModel>& model, int childID, const Action& onProposed,
                         const Action& rebuild)
    : Popup(dialogShade) {
    panel().add(newImage("assets/image/marriage/choice.png"), screen::center);
    panel().insertWithTag("btnClose",
                          ui::newButton({.image = "assets/image/button/btn7.png", .onRelease = closeAction()}),
                          screen::center + Point(265, -140));

    // onProposed and rebuild are references, and the copying capture stores the Actions
    // themselves, so the buttons can use them after the constructor returns.
    const Action recruit{*this, [=, this] { parent()->add(make<RecruitDialog>(model, childID, rebuild)); }};
    const Action proposed{*this, [=, this] {
                              remove();
                              onProposed();
                          }};
    // RecruitDialog draws model->lookMarryChildInfo in its constructor, so it is created only once
    // the request is done.
    addChoice("招親", -140, {*this, [=] { model->reqLookMarryObject(childID, recruit); }});
    addChoice("提親", 140, {*this, [=, this] { parent()->add(make<ProposeDialog>(model, childID, proposed)); }});
    popIn();
}

void MatchChoice::addChoice(std::string_view caption, double x, Action action) {
    panel().add(ui::newButton({.image = "assets/image/button/btn53.png",
                               .text = std::string(caption),
                               .size = 40,
                               .defaultColor = gColor::lightWhite,
                               .onRelease = gUI::withClick(std::move(action))}),
                screen::center + Point(x, 10));
}

}  // namespace tavorin::marriage
