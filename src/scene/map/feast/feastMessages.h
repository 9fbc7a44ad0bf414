#pragma once

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/tabs.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// The player's past feasts, and the players who disrupted them, with the way to an enemy's feast.
class FeastMessages : public gUI::Popup {
public:
    explicit FeastMessages(FeastScene& scene);

private:
    void showPage(int page);
    void drawPastFeast(Group& row, int index);
    void drawEnemy(Group& row, int index);
    void visit(const Enemy& enemy);

    FeastScene& scene_;
    Ref<Group> list_;
};

}  // namespace tavorin::feast
