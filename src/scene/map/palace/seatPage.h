#pragma once

#include "engine/display/group.h"
#include "scene/map/palace/palaceViewModel.h"

namespace tavorin::palace {

/// A title's holder, whose card a tap opens, or its empty seat. Its origin is the middle of the screen's top edge.
class SeatPage : public Group {
public:
    explicit SeatPage(const Seat& seat);

    /// Hidden while the page slides.
    void showName(bool isShown) { nameplate_->isVisible = isShown; }

private:
    void addHolder(const Holder& holder);
    void addDeclaration(std::string_view declaration);

    Ref<Group> nameplate_ = newGroup();
};

}  // namespace tavorin::palace
