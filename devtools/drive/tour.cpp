#include "drive/rounds.h"
#include "gamelib/navigation.h"

namespace tavorin::drive {

void tour(Player& player) {
    for (const std::string& scene : gFunc::sceneNames()) {
        // A scene such as the server list logs the role out, and another may leave a dialog open.
        player.play("start veteran");
        for (const std::string& step : {"open " + scene, "scene " + scene, std::string("wait 1500"), "shot " + scene}) {
            try {
                player.play(step);
            } catch (const rig::Failure& failure) {
                throw rig::Failure(fmt::format("{}\n    {}", step, failure.what()));
            }
        }
    }
}

}  // namespace tavorin::drive
