/*
 * Celebrates a halo that has reached a new level: lights, one servant or a whole honour group, a
 * title, and two lines that show the old and the new values. The `HaloType` picks a row of
 * `looks`, which supplies the pictures, the texts and the gain per level. For the two honour
 * groups the level comes from the number of members the player has, otherwise from the caller. The
 * texts are built hidden and slide in once the title's animation is over, and a tap on the mask
 * removes everything.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "gamelib/celebrations.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Point lightsPlace{375, 500};
constexpr Point titlePlace{375, 790};
constexpr Point textPlace{375, 940};

// Bare names without folder or extension, which `newPicture` and `newParticles` turn into paths. A
// wrong name therefore shows up only when the asset is loaded.
struct HaloArt {
    std::string_view title, turningLight, textPlate, ornament, lightParticles, titleParticles;
};

constexpr HaloArt pink{"title162", "bg237", "bg231", "huawenpink", "16_1", "21_19"};
constexpr HaloArt green{"title161", "bg235", "bg230", "huawengreen", "17_1", "20_19"};
constexpr HaloArt red{"title160", "bg233", "bg229", "huawenred", "18_1", "19"};

struct HaloLook {
    HaloArt art;
    std::string_view stillLight, setName, attributes;
    int percentPerLevel;
};

/// In the order of `HaloType`.
constexpr std::array looks = {
    HaloLook{pink, "bg236", "巾幗英雄", "全屬性增加", 5},
    HaloLook{green, "bg234", "奸臣當道", "全屬性增加", 5},
    HaloLook{red, "bg232", "稱雄西域", "全屬性增加", 5},
    HaloLook{pink, "bg240", "巾幗五虎", "武力屬性增加", 20},
    HaloLook{green, "bg239", "四大奸臣", "武力、政治屬性增加", 15},
};

// `slots` runs parallel to `members` and must be at least as long, because `addMembers` reads both
// with one index.
struct HonourGroup {
    int servantType;
    std::vector<int> members;
    /// The x of each member, from back to front.
    std::vector<double> slots;

    // Three owned out of four members give level 3. The minimum keeps the level from passing the
    // size of the group.
    int level() const {
        return static_cast<int>(std::min(userModel().getExistServantByType(servantType).size(), members.size()));
    }
};

// Other halo types give nothing, which tells the constructor to show the one servant and to keep
// the level it was given.
std::optional<HonourGroup> groupOf(HaloType type) {
    if (type == HaloType::heroineSet)
        return HonourGroup{ServantModel::groupOfFiveType, {30, 31, 32, 33, 34}, {100, 650, 256, 540, 400}};
    if (type == HaloType::villainSet)
        return HonourGroup{ServantModel::groupOfFourType, {35, 36, 37, 38}, {150, 600, 450, 300}};
    return {};
}

Ref<Image> newPicture(std::string_view folder, std::string_view name) {
    return newImage(fmt::format("assets/image/{}/{}.png", folder, name));
}

Ref<Node> newParticles(std::string_view name) {
    return particleLoader::newEmitter(fmt::format("assets/particle/{}.json", name));
}

class HaloCelebration final : public Group {
public:
    HaloCelebration(HaloType type, int level, int servantID);

private:
    void addLights();
    void addMembers(HonourGroup group, int servantID);
    void addPlates();
    void addRise(double y, std::string_view label, const std::string& before, const std::string& after, Color color);
    void slideTextsIn();

    // Refers into `looks`, which lives as long as the program.
    const HaloLook& look_;
    // The pieces of both lines, kept so that `slideTextsIn` can reveal them together.
    layout::Nodes texts_;
};

// The enum counts from 1 and the array from 0, hence the subtraction. A type without a row makes
// `at` throw, so a new `HaloType` needs its own row at the matching place.
HaloCelebration::HaloCelebration(HaloType type, int level, int servantID)
    : look_(looks.at(static_cast<int>(type) - 1)) {
    const auto mask = add(ui::newMaskLayer(0.9));
    addLights();
    if (const auto group = groupOf(type)) {
        level = group->level();
        addMembers(*group, servantID);
    } else {
        add(servantFigure::createFullBody(servantID), lightsPlace);
    }
    addPlates();

    // At level 3 with 15 percent per level the lines read "Lv : 2" to "Lv : 3" and "30%" to "45%".
    const Amount before = Amount{level} - 1;
    addRise(textPlace.y - 26, look_.setName, fmt::format("Lv : {}", before), fmt::format("Lv : {}", level),
            gColor::lightWhite);
    addRise(textPlace.y + 26, look_.attributes, fmt::format("{}%", before * look_.percentPerLevel),
            fmt::format("{}%", (before + 1) * look_.percentPerLevel), gColor::green);

    const Action close{*this, [this] { after(100ms, {*this, [this] { remove(); }}); }};
    // Taps count only after a second, which leaves the animations time to be seen. The tap itself
    // then takes effect 100 ms later.
    after(1000ms, {*mask, [mask, close] { mask->onTap(close); }});
}

void HaloCelebration::addLights() {
    add(newParticles(look_.art.lightParticles), lightsPlace);
    animations::circle(*add(newPicture("bg", look_.art.turningLight), lightsPlace), 15000ms);
    add(newPicture("bg", look_.stillLight), lightsPlace);
}

// The servant being celebrated changes places with the last member, because the last slot is the
// front one. For 36 the order 35, 36, 37, 38 becomes 35, 38, 37, 36, which puts 36 at x 300 and 38
// at x 600. The group is passed by value, so the swap stays in here.
void HaloCelebration::addMembers(HonourGroup group, int servantID) {
    if (const auto given = std::ranges::find(group.members, servantID); given != group.members.end())
        std::swap(*given, group.members.back());

    for (std::size_t slot = 0; slot < group.members.size(); ++slot) {
        const int id = group.members[slot];
        const auto figure = insertWithTag(fmt::format("servant{}", id), servantFigure::createFullBody(id),
                                          {group.slots[slot], lightsPlace.y + 75});
        figure->setScale(0.7);
        const ServantModel* servant = userModel().servant(id);
        // Members that the player lacks or that are still locked stand in the group in grey, so
        // the set is always shown whole.
        if (!servant || servant->isLock) figure->setGray();
        if (id == servantID) animations::seal(*figure);
    }
}

void HaloCelebration::addPlates() {
    constexpr double stretch = 1.5;
    constexpr Point ornamentOffset{235, 0};
    add(newPicture("bg", "bg238"), titlePlace)->xScale = stretch;
    const auto title = add(newPicture("title", look_.art.title), titlePlace);
    // The ornament is drawn for the right side, so the left one, at x 140, is mirrored to match
    // its twin at x 610.
    add(newPicture("other", look_.art.ornament), titlePlace - ornamentOffset)->xScale = -1;
    add(newPicture("other", look_.art.ornament), titlePlace + ornamentOffset);
    add(newParticles(look_.art.titleParticles), titlePlace);
    const auto textPlate = add(newPicture("bg", look_.art.textPlate), textPlace);
    textPlate->xScale = stretch;

    animations::seal(*textPlate);
    animations::seal(*title, {.onComplete = {*this, [this] { slideTextsIn(); }}});
}

// The pieces enter at x 0, and `centerInX` spreads them once all of them exist, since each place
// depends on the widths of the others. They stay invisible until the title has landed.
void HaloCelebration::addRise(double y, std::string_view label, const std::string& before, const std::string& after,
                              Color color) {
    const layout::Nodes line{newText(label, {.size = 26, .color = gColor::lightWhite}),
                             newText(before, {.size = 26, .color = color}), newPicture("other", "upgrade"),
                             newText(after, {.size = 26, .color = color})};
    for (const Ref<Node>& piece : line) {
        texts_.push_back(add(piece, {0, y}));
        piece->isVisible = false;
    }
    layout::centerInX(textPlace.x, line, 20);
}

void HaloCelebration::slideTextsIn() {
    for (const Ref<Node>& piece : texts_) {
        piece->isVisible = true;
        animations::slideIn(*piece, {.time = 250ms});
    }
}

}  // namespace

Ref<Group> upgradeHalo(HaloType haloType, int level, int servantID) {
    return stage().add(make<HaloCelebration>(haloType, level, servantID));
}

}  // namespace tavorin::gUI
