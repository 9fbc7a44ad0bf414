#pragma once

#include <initializer_list>
#include <optional>
#include <set>

#include "engine/core/module.h"
#include "engine/display/group.h"

namespace tavorin {

struct SceneUnlock;

/// The features that get a hint, numbered as the rows of `sceneUnlockConfig`.
enum class Hint { wives = 1, children, marriage, prisoners, visits, yamen, feasts, alliance, crusade, trade, academy };

/// Points out, once for each role, the building of a feature that has opened. The holes have fixed places, so a screen
/// scrolls the building under the one that shows:
///
///     if (const auto hint = gHint().checkTrigger({Hint::children, Hint::marriage})) scrollTo(*hint);
class Hints : public Module<Hints> {
public:
    Hints();

    /// The hints' layer, above the tutorial's.
    const Ref<Group> group;

    /// Takes over the hints that the role was shown before this login.
    void init();
    /// Shows and reports the first of these that is due, and tells which.
    std::optional<Hint> checkTrigger(std::initializer_list<Hint> hints);
    /// Takes away a hint that is showing.
    void checkRun() { group->clear(); }

private:
    void show(Hint hint, const SceneUnlock& feature);
    void finish(Hint hint);

    std::set<Hint> tIsFinish_;
};

inline Hints& gHint() {
    return Hints::instance();
}

}  // namespace tavorin
