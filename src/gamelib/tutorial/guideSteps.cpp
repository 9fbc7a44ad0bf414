#include "gamelib/tutorial/guideSteps.h"

#include "engine/core/json.h"
#include "engine/io/dataModules.h"

namespace tavorin {
namespace {

GuideDialogue parseDialogue(const Json& action) {
    return {.roleName = action.text("roleName"),
            .speaker = {.roleImg = action.text("roleImg"),
                        .wifeID = action.optionalInteger("wifeID"),
                        .roleScale = action["roleScale"].toNumber()},
            .sceneID = action.optionalInteger("sceneID"),
            .doOther = action.flag("doOther"),
            .plain = action["plain"].text(1)};
}

Spotlight parseSpotlight(const Json& action) {
    const Row& hole = action["canTouchArea"];
    return {.canTouchArea = Bounds::around({hole.number(1), hole.number(2)}, {hole.number(3), hole.number(4)}),
            .box = action.text("box") == "circle" ? Spotlight::Highlight::circle : Spotlight::Highlight::frame,
            .finger = Point(action["finger"].number(1), action["finger"].number(2)),
            .plain = action.each("plain", [](const Json& line) { return line.asText(); })};
}

GuideAction parseAction(const Json& action) {
    if (action.text("guidFunc") == "dialogue") return parseDialogue(action);
    return parseSpotlight(action);
}

GuideStep parseStep(const Json& step) {
    return {.id = step.integer("id"),
            .sp = step.optionalInteger("sp"),
            .sceneID = step.optionalInteger("sceneID"),
            .officeLV = step.integer("officeLV"),
            .isHadAdultChild = step.has("isHadAdultChild") ? std::optional(step.flag("isHadAdultChild")) : std::nullopt,
            .actions = step.each("actions", parseAction)};
}

}  // namespace

std::vector<GuideStep> loadGuideSteps() {
    return dataModule("assets/data/tutorial.json").each("steps", parseStep);
}

}  // namespace tavorin
