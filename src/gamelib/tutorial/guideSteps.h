#pragma once

#include <variant>

#include "gamelib/gUI/dialoguePage.h"
#include "gamelib/tutorial/spotlight.h"

namespace tavorin {

struct GuideDialogue {
    /// Empty for narration, which shows no figure.
    std::string roleName;
    gUI::Speaker speaker;
    /// In place of the step's story picture.
    std::optional<int> sceneID;
    /// Shows the further picture above the story picture.
    bool doOther = false;
    std::string plain;
};

/// A spotlight never moves on by itself, so it is the last of its step.
using GuideAction = std::variant<GuideDialogue, Spotlight>;

struct GuideStep {
    int id = 0;
    /// The save-point group. A step that has one is reported to the server, and a group is replayed together with the
    /// steps that lead into it.
    std::optional<int> sp;
    /// The story picture behind its dialogues.
    std::optional<int> sceneID;
    // It waits until the player meets these.
    int officeLV = 0;
    std::optional<bool> isHadAdultChild;
    std::vector<GuideAction> actions;
};

/// Those of "assets/data/tutorial.json", in the order of play.
std::vector<GuideStep> loadGuideSteps();

}  // namespace tavorin
