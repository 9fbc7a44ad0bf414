#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// One panel for each kind of feast, with its seats, its price and what it needs, and the button that hosts it.
class HostingDialog : public gUI::Popup {
public:
    explicit HostingDialog(FeastScene& scene);

private:
    Ref<Group> newPanel(const FeastBaseRow& row, int position);
    void host(const FeastBaseRow& row, bool isMet);

    FeastScene& scene_;
    /// Sent with whichever feast is hosted.
    int isOpen_ = 1;
};

}  // namespace tavorin::feast
