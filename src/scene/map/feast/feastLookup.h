#pragma once

#include "gamelib/gUI/playerLookup.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// Finds another player's feast by that player's number, and goes there.
class FeastLookup : public gUI::PlayerLookup {
public:
    explicit FeastLookup(FeastScene& scene);

private:
    void inquire(const std::string& number) override;
    void go() override;
    void showFeast();

    FeastScene& scene_;
};

}  // namespace tavorin::feast
