/*
 * Assembles a screen's title bar from a background, a title picture, a rules button and a close
 * button that leaves for the hub scene.
 */
#include "gamelib/gUI/titleBar.h"

#include "gamelib/gMusic.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/navigation.h"
#include "ui/ui.h"

namespace tavorin::gUI {

Ref<Group> createTitleBar(std::string_view titlePath, RulesPage rules, Action onLeave, std::string_view hub) {
    constexpr Point middle{screen::center.x, 58};
    auto bar = newGroup();
    bar->add(newImage("assets/image/bg/bg5.png"), {0, 0}, anchor::topLeft);
    bar->add(newImage("assets/image/image9/image5.png"), middle);
    bar->add(newImage(titlePath), middle);
    bar->add(createRuleBtn(rules), {80, middle.y});
    // The hub's name is copied into a string, because the view passed in may no longer be valid
    // when the button is released. `onLeave` runs first, while the scene change has not yet been
    // asked for.
    const Action leave{*bar, [onLeave, hub = std::string(hub)] {
                           onLeave();
                           gMusic().playEffect("button");
                           gFunc::gotoScene(hub);
                       }};
    bar->insertWithTag("btnClose", ui::newButton({.image = "assets/image/button/btn8.png", .onRelease = leave}),
                       {695, middle.y});
    return bar;
}

}  // namespace tavorin::gUI
