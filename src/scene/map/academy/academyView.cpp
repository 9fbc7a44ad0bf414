/*
 * Shows the study room to a player who is in one and the hall to anyone else. The choice is made
 * again when a study opened from here ends, so the model's `isInRoom` must be up to date before
 * `onStudyEnded` runs.
 */
#include "gamelib/gMusic.h"
#include "gamelib/navigation.h"
#include "scene/map/academy/academyHall.h"
#include "scene/map/academy/studyRoom.h"
#include "ui/module/maskLayer.h"

namespace tavorin::academy {
namespace {

class AcademyView final : public View<AcademyViewModel> {
    void create() override {
        gMusic().rePlayBGM("college");
        createMainView();
    }

    void createMainView() {
        clear();
        add(ui::newMaskLayer());
        if (!model_->data().isInRoom) {
            add(make<AcademyHall>(*model_));
            return;
        }
        add(make<StudyRoom>(*model_, StudyRoom::Options{.teamID = model_->data().myRoomID,
                                                        .onStudyEnded = {*this, [this] { createMainView(); }}}));
    }
};

const SceneEntry<AcademyView> entry{"map.academyView"};

}  // namespace
}  // namespace tavorin::academy
