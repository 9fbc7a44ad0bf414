/*
 * Builds a small panel with an award's icon, title and description. `showAwardDetail` picks the
 * builder by the award's kind, and the four builders differ only in where their texts come from.
 * They all end in `showPanel`, which loads the layout, fills it and pops it in.
 */
#include "gamelib/gUI/awardDetail.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

/// A description of more lines than the layout has room for makes the panel taller.
void makeRoom(const Group& box) {
    // With the text's bottom at 150 and the well's at 140, 18 are lacking, and both the well and
    // the background grow by 18. This keeps a gap of 8 below the text.
    const auto well = box.f<Node>("imgWell");
    const double lack = box.f<Node>("txtEffect")->bounds().bottom + 8 - well->bounds().bottom;
    if (lack <= 0) return;
    for (const auto& part : {well, box.f<Node>("imgBg")}) part->setHeight(part->height() + lack);
}

void showPanel(const AwardTuple& tuple, std::string_view title, std::string_view description) {
    const auto popup = stage().add(make<Popup>(0.5));
    const auto box = popup->panel().add(ui::load("assets/json/common/propDetailBox.json"));
    box->f<Text>("txtPropName")->setText(title);
    box->f<Text>("txtEffect")->setText(description);
    box->add(createIcon(tuple), {-227, 139});
    gFunc::setTap(*box->f<Node>("imgClose"), popup->closeAction());
    // Needs the description already set, since it measures that text, and must precede the
    // centring, which depends on the final height.
    makeRoom(*box);
    layout::center(*box);
    popup->popIn();
}

/// A general award names nobody, and has no record.
template <class Record>
void showGain(const AwardTuple& tuple, const Record* receiver) {
    const std::string gain = userModel().getFormatName(tuple);
    showPanel(tuple, gain, fmt::format("{}{} + {}", receiver ? receiver->name : "", gain, tuple.amount));
}

}  // namespace

void createResourceDetail(const AwardTuple& tuple) {
    const BaseAttr attribute = valueOr(clientData().data().baseAttr, tuple.id);
    showPanel(tuple, attribute.name, attribute.centent);
}

// The model is made from the id alone, so a prop the player has never held can be described too.
void createPropDetail(const AwardTuple& tuple) {
    const PropModel prop(tuple.id);
    showPanel(tuple, prop.name, prop.effect);
}

void createServantDetail(const AwardTuple& tuple) {
    showGain(tuple, userModel().servant(tuple.id));
}

void createWifeDetail(const AwardTuple& tuple) {
    showGain(tuple, userModel().wife(tuple.id));
}

void showAwardDetail(const AwardTuple& tuple) {
    switch (tuple.kind) {
        case AwardKind::player: return createResourceDetail(tuple);
        case AwardKind::prop: return createPropDetail(tuple);
        case AwardKind::servant: return createServantDetail(tuple);
        case AwardKind::wife: return createWifeDetail(tuple);
        default: return;
    }
}

}  // namespace tavorin::gUI
