#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gUI/maskedBar.h"
#include "model/childModel.h"

namespace tavorin::children {

/// The upper half of the children's screen: one child as it is when the panel is made, or an empty nursery. Placed from
/// the screen's top-left corner.
class ChildPanel : public Group {
public:
    static constexpr Point infoPlace{595, 405};

    struct Options {
        /// Null for a free seat.
        ChildModel* child = nullptr;
        /// From the name, or from the button while there is none.
        Action onName;
        // What else the button may be for.
        Action onTrain;
        Action onRestore;
        Action onExamine;
        /// When the vitality is no longer what the panel was made with.
        Action onOutdated;
    };

    explicit ChildPanel(const Options& options);

    /// Moves the experience bar to the child's present share or, for a level gained, to its end.
    void fillExperience(bool hasRisen, Milliseconds time);

private:
    void addMother();
    void addFigure();
    void addInformation();
    void addVitality();
    void addExperience();
    void refreshBtn();

    Options options_;
    ChildModel* const child_;
    gUI::MaskedBar experience_;
};

}  // namespace tavorin::children
