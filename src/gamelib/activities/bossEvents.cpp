/*
 * Turns each open event window into the description of a button, with the same pictures for all
 * and callbacks that know their event by its id. The callbacks keep the model alive and ask it
 * anew whenever they are called, so a button never relies on the state it was built from.
 */
#include "gamelib/activities/bossEvents.h"

namespace tavorin {
namespace {

constexpr std::string_view eventScene = "active.multiActiveView";

}  // namespace

std::vector<gUI::FetchedActivity> offeredBossEvents() {
    const auto model = gFunc::getModel(eventScene).as<MultiActivity>();
    if (!model) return {};
    std::vector<gUI::FetchedActivity> events;
    for (const ActiveWindow& window : model->getAllOpenActive()) {
        const int id = window.smallType;
        events.push_back({.id = id,
                          .name = window.name,
                          .icon = "assets/image/button/btn72.png",
                          .title = "assets/image/tip/tip129.png",
                          .ownIcon = "btn3.png",
                          .ownTitle = "title1.png",
                          .isOpen = [model, id] { return model->getIsOpen(id); },
                          .archive = [model, id] { return model->getMultiActiveConfig(id); },
                          .enter =
                              [model, id] {
                                  // Bound to the model and holding it by a plain pointer: a
                                  // counted reference would form a ring if the model stored the
                                  // action.
                                  const Action open{*model, [model = model.get(), id] {
                                                        gFunc::openScene(eventScene, model, {.activeID = id});
                                                    }};
                                  model->reqPowerfulEnter(id, open);
                              }});
    }
    return events;
}

}  // namespace tavorin
