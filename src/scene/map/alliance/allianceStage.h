#pragma once

#include "engine/display/group.h"
#include "scene/map/alliance/allianceViewModel.h"

namespace tavorin::alliance {

enum class Celebration { levelUp = 1, founded = 2, handedOver = 3, received = 4 };

/// What every page of the alliance scene reaches: the view-model, the content group and the two states.
class AllianceStage {
public:
    virtual ~AllianceStage() = default;

    virtual AllianceViewModel& model() const = 0;
    virtual Ref<AllianceViewModel> modelRef() const = 0;
    /// Holds the current state's display; pages open inside it, so a new state removes them.
    virtual Group& content() const = 0;
    /// The scene itself, above the content.
    virtual Group& sceneGroup() = 0;

    /// Redraws the hall, or draws the no-alliance screen, in place of what the content held.
    virtual void allianceView() = 0;
    virtual void noAllianceView() = 0;

    /// The hall's redraws; nothing while the hall is not shown.
    virtual void refresh() = 0;
    virtual void refreshNotice() = 0;

    virtual void createJoinedPopup() = 0;
    virtual void createCelebrationPopup(Celebration iEffectType, Action ionComplete = {}) = 0;
    virtual void createRankPage(int rankType) = 0;
};

}  // namespace tavorin::alliance
