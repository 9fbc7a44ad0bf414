/*
 * Runs the alliance scene and switches its content between the hall and the no-alliance screen.
 * Creation makes the content group first, as both screens are built inside it, then chooses by the
 * player's alliance id. The screens receive the scene as their stage and call back through it to
 * redraw, switch or open popups.
 */
#include "gamelib/gMusic.h"
#include "gamelib/navigation.h"
#include "scene/map/alliance/allianceCelebrations.h"
#include "scene/map/alliance/hall.h"
#include "scene/map/alliance/noAlliance.h"
#include "scene/map/alliance/rankPage.h"

namespace tavorin::alliance {
namespace {

class AllianceView final : public View<AllianceViewModel>, public AllianceStage {
    void create() override {
        gMusic().rePlayBGM("alliance");
        content_ = add(newGroup());
        // An id of 0 means no alliance; returning here also skips the joined popup below.
        if (model_->allianceInfo.allianceID == 0) return noAllianceView();
        allianceView();
        if (model_->myMsgType == 5) createJoinedPopup();
    }

    AllianceViewModel& model() const override { return *model_; }
    Ref<AllianceViewModel> modelRef() const override { return model_; }
    Group& content() const override { return *content_; }
    Group& sceneGroup() override { return *this; }

    void allianceView() override {
        content_->clear();
        hall_ = content_->add(make<Hall>(*this));
        hall_->open();
    }

    void noAllianceView() override {
        content_->clear();
        // Dropping the reference turns later refresh calls into no-ops until allianceView makes a
        // new hall.
        hall_ = nullptr;
        content_->add(newNoAllianceScreen(*this));
    }

    void refresh() override {
        if (hall_ && hall_->isAlive()) hall_->refresh();
    }

    void refreshNotice() override {
        if (hall_ && hall_->isAlive()) hall_->refreshNotice();
    }

    /// Above every page, the rank overlay too, from which a join may come.
    void createJoinedPopup() override { addOnTop(newJoinedPopup(model_->allianceInfo.name)); }

    void createCelebrationPopup(Celebration iEffectType, Action ionComplete) override {
        content_->add(newCelebrationPopup(iEffectType, std::move(ionComplete)));
    }

    void createRankPage(int rankType) override { openRankPage(*this, rankType); }

    Ref<Group> content_;
    Ref<Hall> hall_;
};

const SceneEntry<AllianceView> entry{"map.allianceView"};

}  // namespace
}  // namespace tavorin::alliance
