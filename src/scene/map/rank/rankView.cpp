/*
 * Shows the rank scene with its two doors, one to the area's boards and one to the cross-server
 * boards. A door first has the model request its boards, with `open` as the action to run when
 * done. The open door then adds a panel that reads the same model and takes the door's `close`, so
 * the panel's leaving shuts the door.
 */
#include "gamelib/gUI/hubBars.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/rank/crossRankPanel.h"
#include "scene/map/rank/localRankPanel.h"
#include "scene/map/rank/rankDoor.h"
#include "ui/ui.h"

namespace tavorin::rank {
namespace {

class RankView final : public View<RankViewModel> {
    void create() override {
        add(newImage("assets/image/bg/bg224.jpg"), screen::center);
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
                      closeButtonPlace);
        add(make<RankDoor>({.dodrPath_L = "assets/image/button/bg_l.png",
                            .dodrPath_R = "assets/image/button/bg_r.png",
                            .btnPath = "assets/image/button/btn104.png",
                            .beforeListener = {*this, [this](Action open) { model_->reqLocalRank(open); }},
                            .onComplete = {*this, [this](Action close) { add(createLocalRankView(model_, close)); }}}),
            {375, 530});
        // The lock is read once, as the scene is created. A change of `isOpenCrossRealmRank` while
        // the scene is up does not reach this door.
        add(make<RankDoor>({.dodrPath_L = "assets/image/button/bg_l1.png",
                            .dodrPath_R = "assets/image/button/bg_r1.png",
                            .btnPath = "assets/image/button/btn105.png",
                            .isLocked = !userModel().data.isOpenCrossRealmRank,
                            .beforeListener = {*this, [this](Action open) { model_->reqCrossRank(open); }},
                            .onComplete = {*this, [this](Action close) { add(createCrossRankView(model_, close)); }}}),
            {375, 970});
    }
};

const SceneEntry<RankView> entry{"map.rankView"};

}  // namespace
}  // namespace tavorin::rank
