/*
 * Shows a wife's favour and charm on two plates. It keeps a reference to the wife, who must
 * outlive it, and rereads her values only when refresh() is called.
 */
#include "scene/home/wife/affectionPlates.h"

#include "ui/ui.h"

namespace tavorin::wives {

AffectionPlates::AffectionPlates(const WifeModel& wife, Point step) : wife_(wife) {
    favor_ = addPlate("assets/image/other/love.png", {0, 0});
    charm_ = addPlate("assets/image/other/flower.png", step);
    refresh();
}

void AffectionPlates::refresh() {
    favor_->setText(std::to_string(wife_.favor));
    charm_->setText(std::to_string(wife_.charm));
}

// Returns only the text, the one part that changes later.
Ref<Text> AffectionPlates::addPlate(std::string_view icon, Point position) {
    add(newImage("assets/image/wives/valuePlate.png"), position);
    add(newImage(icon), position + Point(-62, 0));
    return add(ui::newStrokeText("", {.size = 24, .color = Color::of(0xfff1df), .strokeColor = Color::of(0x131212)}),
               position + Point(14, 0));
}

}  // namespace tavorin::wives
