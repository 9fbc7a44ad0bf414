#pragma once

#include <optional>
#include <string_view>

#include "gamelib/gHint.h"
#include "gamelib/gUI/panorama.h"
#include "scene/home/home/homeViewModel.h"

namespace tavorin::home {

struct FigurePlace {
    Figure figure;
    /// Of its centre, from the top-left corner of the figures' area.
    Point position;
    double scale = 1;
    Point nameShift;
    double bubbleShift = 0;
};

/// A look of the mansion. Places are in its scrolling content.
struct MansionSkin {
    struct Creature {
        std::string effect;
        Milliseconds time;
        Point position;
        double rotation = 0;
    };

    gUI::Panorama::Frame frame;
    std::vector<gUI::Panorama::Layer> sky;
    gUI::Panorama::Layer foreground;
    /// Placed from the centre of the figures' area.
    std::vector<gUI::Panorama::Cloud> clouds;
    std::vector<Creature> creatures;
    double figuresTop = 0;
    std::vector<FigurePlace> homeFigures;
    /// Where the steward stands instead while he wears a costume.
    std::optional<FigurePlace> costumedSteward;
    bool hasShadows = false;
    bool matchmakerClicks = false;
    /// The offset at which the tutorial points at the wife.
    double wifeOffset = 0;
};

/// Makes a skin known by the name of the screen that shows it, so that what leads there can decode it ahead.
struct MansionSkinEntry {
    MansionSkinEntry(std::string_view scene, MansionSkin (*skin)());
};

/// The skin of the mansion that the screen of that name shows; nothing for another screen.
std::optional<MansionSkin> mansionSkinOf(std::string_view scene);

/// The courtyard with the people of the household, each of whom leads to a room.
class Mansion : public gUI::Panorama {
public:
    Mansion(const MansionSkin& skin, const HomeViewModel& model);

    /// Brings the figure of a new-feature hint under its pointer.
    void createHint(Hint hint);

private:
    void addSlowClouds(double width);
    void addPetals();
    void lockForTutorial(double wifeOffset);
};

/// Shows the tutorial's current step, if it is one of the home's.
void showHomeGuide();

}  // namespace tavorin::home
