#pragma once

#include <string>
#include <vector>

#include "gamelib/gUI/popup.h"
#include "ui/loader.h"

namespace tavorin::gUI {

/// The two ways to reach the game's support.
std::vector<std::string> contactLines();

/// A list of lines in a layout that has the close picture "imgClose".
class ContactBox : public Popup {
protected:
    ContactBox(std::string_view layoutPath, double shade);

    const Ref<ui::Layout> layout_;
};

/// The contact box of the server list.
class ContentUsBox final : public ContactBox {
public:
    ContentUsBox();
};

/// The contact box of the city map's settings.
class ServiceBox final : public ContactBox {
public:
    explicit ServiceBox(const std::vector<std::string>& lines);
};

}  // namespace tavorin::gUI
