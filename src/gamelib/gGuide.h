#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/module.h"
#include "engine/display/group.h"

namespace tavorin {

struct GuideDialogue;
struct GuideStep;

/// The tutorial's steps, by what they ask the player to use.
namespace guideIDs {
inline constexpr int over = -1;
inline constexpr int steward = 1, silver = 2, food = 3, soldiers = 4;
inline constexpr int servantsButton = 5, servantCard = 6, levelUp = 7;
inline constexpr int leaveHome = 8, campaignGate = 9, stronghold = 10, fight = 11, afterFight = 12;
inline constexpr int wifeFigure = 13, wives = 14;
}  // namespace guideIDs

/// Leads a new player through the first screens. They say when a step may show, and when the player has done it:
///
///     gGuide().checkTrigger({guideIDs::steward, guideIDs::servantsButton});  // As the screen opens.
///     gGuide().checkRun({guideIDs::steward});                                // In the control's action.
class Guide : public Module<Guide> {
public:
    Guide();
    ~Guide();

    /// The tutorial's layer, above every scene.
    const Ref<Group> group;

    /// The current step: 0 before the first login, and `guideIDs::over` after the last.
    int guideID() const;

    /// Resumes after the last step that the server holds as finished.
    void setHadDoneGuideID(int finishedID);
    /// Shows the current step if it is one of these.
    void checkTrigger(std::initializer_list<int> ids);
    /// Finishes the current step if it is one of these, and tells whether it was. A step with a save point stays
    /// current until the server has answered.
    bool checkRun(std::initializer_list<int> ids);
    /// For a dialog that the showing step's own control has opened, which the step would otherwise cover: the step
    /// leaves the display while `dialog` is open, stays current, and comes back as it was a moment after the dialog
    /// closes, unless `screen` closed with it.
    void standAsideFor(Node& dialog, const Owner& screen);

private:
    /// Null before the first login and after the last step.
    const GuideStep* current() const;
    bool isCurrent(std::initializer_list<int> ids) const;
    void showGuide();
    void runAction(std::size_t position);
    void dialogue(const GuideDialogue& action, std::size_t position);
    void goNext();
    void advanceFrom(std::size_t finished);

    std::vector<GuideStep> steps_;
    std::optional<std::size_t> guideIndex_;  // Past the end once the tutorial is over.
    std::size_t shownAction_ = 0;            // Of the current step, while the group shows it.
    std::size_t serverNext_ = 0;             // The first step that the server did not hold at login.
};

inline Guide& gGuide() {
    return Guide::instance();
}

}  // namespace tavorin
