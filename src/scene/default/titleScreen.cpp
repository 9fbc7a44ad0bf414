#include "scene/default/titleScreen.h"

#include "data/runtimeData.h"
#include "gamelib/aheadPictures.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/gMusic.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr double skyInset = 3;
constexpr std::string_view skyPicture = "assets/image/bg/bg192.jpg", titlePicture = "assets/image/title/title1.png";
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

void decodeTitleAhead() {
    // The launch leads to no other screen, so all of it is chosen: the sky, the capital beneath it and the title.
    const gFunc::Backdrops shown{skyPicture, "assets/image/login/capital.png", titlePicture};
    constexpr double wholeTitle = 32 << 20;
    gFunc::decodeAhead(shown, wholeTitle);
}

TitleScreen::TitleScreen(double skySpeed) : Layout("assets/json/routeView.json") {
    gMusic().playBGM("login");
    gGuide().group->clear();
    gHint().group->clear();

    title_ = add(newImage(titlePicture), screen::center);
    if (title_->width() < wideTitle) title_->setPosition({386, 185});
    const auto sky = f("gSky")->add(newScrollingBackground(skyPicture, skySpeed));
    sky->setPosition({skyInset - sky->width() / 2, -420});
    f<Text>("txtVersion")->setText(RuntimeData::sVersion);
}

}  // namespace tavorin::login
