/*
 * Visits the registered scenes one after another, each from a fresh veteran login, by playing the
 * same steps that a script would. A step that fails ends the tour at once, while layout faults are
 * collected over all scenes and thrown together at the end, so one run shows them all.
 */
#include <fmt/ranges.h>

#include "drive/rounds.h"
#include "gamelib/navigation.h"
#include "rig/overlaps.h"
#include "rig/sceneWorlds.h"
#include "rig/sight.h"

namespace tavorin::drive {

void tour(Player& player) {
    std::vector<std::string> cut;
    std::vector<std::string> covered;
    std::vector<std::string> spilled;
    for (const std::string& scene : gFunc::sceneNames()) {
        // A scene such as the server list logs the role out, and another may leave a dialog open.
        player.play("start veteran");
        const auto world = std::ranges::find(rig::sceneWorlds(), scene, &rig::SceneWorld::scene);
        // Merged before the scene opens, and undone in the same round so that the next scene does
        // not start with it.
        if (world != rig::sceneWorlds().end()) player.play("world " + std::string(world->setUp));
        for (const std::string& step : {"open " + scene, "scene " + scene, std::string("wait 1500"), "shot " + scene}) {
            try {
                player.play(step);
            } catch (const rig::Failure& failure) {
                // `play` does not name its step in a failure, and there is no script here to add
                // it.
                throw rig::Failure(fmt::format("{}\n    {}", step, failure.what()));
            }
        }
        for (const std::string& control : rig::controlsCovered())
            covered.push_back(fmt::format("{}: {}", scene, control));
        for (const std::string& text : rig::textsBeyondDialogs()) spilled.push_back(fmt::format("{}: {}", scene, text));
        if (world != rig::sceneWorlds().end()) player.play("world " + std::string(world->undo));
        // Every control must be whole on the screen, unless a scroll area can bring it into sight.
        for (const std::string& control : rig::controlsOffScreen())
            cut.push_back(fmt::format("{}: {}", scene, control));
    }
    std::string faults;
    const auto list = [&faults](std::string_view what, const std::vector<std::string>& lines) {
        // An empty list adds nothing, not even its heading, so `faults` stays empty exactly when
        // all three lists are.
        if (!lines.empty()) faults += fmt::format("{}:\n    {}\n", what, fmt::join(lines, "\n    "));
    };
    list("controls that lie partly off the screen", cut);
    list("controls that something opaque above them hides", covered);
    list("texts that reach beyond their dialog's box", spilled);
    if (!faults.empty()) throw rig::Failure(faults);
}

}  // namespace tavorin::drive
