/*
 * Fades in a window with the current map's picture, name and boss synopsis, and holds it until a
 * tap. createMapIntro stacks a mask layer and the contents in one group on top of the current
 * scene, so that removing the group clears both. newContents places everything relative to one
 * window rectangle.
 */
#include "scene/map/campaign/mapIntro.h"

#include "gamelib/gUI/popup.h"
#include "scene/map/campaign/fightViewModel.h"
#include "scene/map/campaign/mapPictures.h"
#include "ui/ui.h"
#include "util/text.h"

namespace tavorin::campaign {
namespace {

std::string shortened(const std::string& synopsis) {
    // size() counts bytes, and a Chinese character takes three in UTF-8, so 135 bytes hold 45 of
    // them. A synopsis of exactly 135 bytes stays whole; one of 136 is shortened.
    constexpr std::size_t mostBytes = 135;
    constexpr int columnsKept = 75;
    return synopsis.size() > mostBytes ? common::shorten(synopsis, columnsKept) : synopsis;
}

Ref<Group> newContents(const MapRow& map) {
    constexpr Size windowSize{703, 595};
    constexpr Bounds window = Bounds::around({375, 560}, windowSize);
    auto contents = newGroup();
    contents->add(newContainer(windowSize), window.centre())->add(newMapPicture(map), {0, 170});
    contents->add(newImage("assets/image/bg/bg82.png", {windowSize.width, 280}), {375, window.bottom}, anchor::bottom);
    contents->add(ui::newSprite9Image("assets/image/image9/image55.png", {711, 603}, 20), window.centre());
    contents->add(newImage("assets/image/bg/bg98.png"), {375, window.top});
    contents->add(newMapName(map), {375, window.top - 6});
    contents->add(newText(shortened(map.bossSynopsis), {.size = 24, .width = 600}), {375, window.bottom - 16},
                  anchor::bottom);
    contents->add(newText("點擊任何區域進入關卡......", {.size = 24}), {375, window.bottom + 70});
    return contents;
}

}  // namespace

void createMapIntro(Action onComplete) {
    const MapRow* map = FightViewModel::getCurMapConfg();
    if (!map) return onComplete();

    const auto intro = scenes().current()->addOnTop(newGroup());
    const auto layer = intro->add(ui::newMaskLayer(1));
    const Action close = gUI::withClick({*intro, [intro, onComplete] {
                                             // The group goes before onComplete runs, so the
                                             // callback finds the scene without it.
                                             intro->remove();
                                             onComplete();
                                         }});
    // The layer gets its tap handler when the 1000ms fade ends, so an earlier tap cannot dismiss
    // the intro.
    tween::from(*intro->add(newContents(*map)),
                {.alpha = 0, .time = 1000ms, .onComplete = {*layer, [layer, close] { layer->onTap(close); }}});
}

}  // namespace tavorin::campaign
