#include "scene/default/titleScreen.h"

#include "data/runtimeData.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/gMusic.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr double skyInset = 3;
/// A title this wide is a picture of the whole screen.
constexpr double wideTitle = 700;

Ref<Group> newScrollingBackground(std::string_view path, double speed) {
    auto sky = newGroup();
    const auto first = sky->add(newImage(path), {skyInset, 0}, anchor::topLeft);
    const auto second = sky->add(newImage(path), {skyInset, first->height()}, anchor::topLeft);
    everyFrame({*sky, [first, second, speed] {
                    first->y -= speed;
                    // Once a whole copy has gone by the second stands where the first began: no frame shows twice.
                    if (first->y <= -first->height()) first->y += first->height();
                    second->y = first->y + first->height();
                }});
    return sky;
}

}  // namespace

TitleScreen::TitleScreen(double skySpeed) : Layout("assets/json/routeView.json") {
    gMusic().playBGM("login");
    gGuide().group->clear();
    gHint().group->clear();

    title_ = add(newImage("assets/image/title/title1.png"), screen::center);
    if (title_->width() < wideTitle) title_->setPosition({386, 185});
    const auto sky = f("gSky")->add(newScrollingBackground("assets/image/bg/bg192.jpg", skySpeed));
    sky->setPosition({skyInset - sky->width() / 2, -420});
    f<Text>("txtVersion")->setText(RuntimeData::sVersion);
}

}  // namespace tavorin::login
