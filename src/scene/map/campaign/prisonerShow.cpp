/*
 * Shows the boss of the map cleared last in a framed cell with a caption beneath, then closes
 * after a touch. The constructor starts the entrance and, a little later, begins to listen; follow
 * turns the end of a touch into a delayed close. close plays the seal sound, runs the callback and
 * removes the show.
 */
#include "scene/map/campaign/prisonerShow.h"

#include <fmt/format.h>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/gMusic.h"
#include "scene/map/campaign/fightViewModel.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

class PrisonerShow : public Group {
public:
    PrisonerShow(const MapRow& map, Action onComplete) : onComplete_(std::move(onComplete)) {
        const auto layer = add(ui::newMaskLayer(0.8));
        const auto cell = add(newCell(map), screen::center - Point(0, 60));
        const auto caption = cell->add(newCaption(map), {0, 350});
        tween::from(*cell, {.y = cell->y - 200, .alpha = 0, .time = 800ms});
        // The 800ms delay equals the cell's entrance, so the caption starts to fade in as the cell
        // comes to rest and is complete at 1300ms.
        tween::from(*caption, {.alpha = 0, .time = 500ms, .delay = 800ms});
        // Touches in the first 300ms have no handler here, so one left over from the previous
        // screen does not close the show.
        after(300ms, {*this, [this, layer] {
                          layer->onTouch({*this, [this](const Touch& touch) { return follow(touch); }});
                      }});
    }

private:
    static Ref<Group> newCell(const MapRow& map) {
        auto cell = newGroup();
        cell->add(newImage("assets/image/bg/bg138.jpg"));
        // The figure is added between the two backgrounds, so bg139 covers part of it. It is drawn
        // from bossID, while prisonerID only picks the name image in the caption.
        cell->add(npcFigure::createBody(map.bossID), {0, 300}, anchor::bottom);
        cell->add(newImage("assets/image/bg/bg139.png"));
        cell->add(ui::newSprite9Image("assets/image/image9/image69.png", {660, 620}, 30));
        cell->add(ui::newSprite9Image("assets/image/image9/image19.png", {668, 628}, 50));
        cell->add(newImage("assets/image/title/title75.png"), {0, -310});
        return cell;
    }

    static Ref<Group> newCaption(const MapRow& map) {
        auto caption = newGroup();
        caption->add(newImage("assets/image/tip/tip77.png"), {0, 10});
        caption->add(newOptionalImage(fmt::format("assets/image/map/npc_name/{}.png", map.prisonerID)), {0, 80});
        return caption;
    }

    bool follow(const Touch& touch) {
        gMusic().playEffect("button");
        // While the 400ms timer runs, further touches do not start another, so the callback is not
        // queued twice.
        if (touch.phase == TouchPhase::ended && !closing_.isActive())
            closing_ = after(400ms, {*this, [this] { close(); }});
        return true;
    }

    void close() {
        gMusic().playEffect("seal");
        onComplete_();
        remove();
    }

    Action onComplete_;
    Timer closing_;
};

}  // namespace

void createPrisonerShow(Group& parent, Action onComplete) {
    // A prisonerID of zero or below means that nobody was caught.
    const MapRow* cleared = FightViewModel::getPreCurMapConfg();
    if (!cleared || cleared->prisonerID <= 0) return onComplete();
    parent.add(make<PrisonerShow>(*cleared, std::move(onComplete)));
}

}  // namespace tavorin::campaign
