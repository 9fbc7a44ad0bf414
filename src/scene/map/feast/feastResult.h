#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// The host's ended feast: its guests, score and points. Its "確定" closes it, runs `done` and redraws the hall.
class ResultDialog : public gUI::Popup {
public:
    ResultDialog(FeastScene& scene, int feastType, Action done);

private:
    void addGuests(Group& box);
    void confirm();

    FeastScene& scene_;
    Action done_;
    Ref<Group> box_;
    std::vector<Ref<Node>> scoreLines_;
};

/// The guests who came while the host was away.
class OfflineReport : public gUI::Popup {
public:
    OfflineReport(const FeastViewModel& model, Action onShown);

    /// The sum of the guests' scores.
    Amount iScore = 0;
};

/// Nothing when no guest came while the host was away.
Ref<OfflineReport> showOfflineReport(Group& parent, const FeastViewModel& model, Action onShown = {});

}  // namespace tavorin::feast
