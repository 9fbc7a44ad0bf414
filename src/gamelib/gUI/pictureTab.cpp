/*
 * Builds a tab from a button and two caption pictures, tagged `btn`, `imgDefault` and `imgOver` so
 * that they can be found by name.
 */
#include "gamelib/gUI/pictureTab.h"

#include "engine/display/image.h"
#include "ui/module/button.h"

namespace tavorin::gUI {

Ref<Group> newPictureTab(std::string_view normalPath, std::string_view selectedPath) {
    auto tab = newGroup();
    tab->insertWithTag("btn", ui::newButton({.image = "assets/image/button/btn11.png"}));
    tab->insertWithTag("imgDefault", newImage(normalPath));
    tab->insertWithTag("imgOver", newImage(selectedPath));
    return tab;
}

}  // namespace tavorin::gUI
