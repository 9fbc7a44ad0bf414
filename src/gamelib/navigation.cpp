#include "gamelib/navigation.h"

#include <map>

#include "engine/core/log.h"

namespace tavorin {
namespace {

/// Filled as the program and its patches are loaded, and constant from then on.
struct Registry {
    std::map<std::string, SceneFactory, std::less<>> factories;
    std::string_view (*redirect)(std::string_view) = [](std::string_view name) { return name; };
};

Registry& registry() {
    static Registry registry;
    return registry;
}

const SceneFactory* findScene(std::string_view name) {
    const auto found = registry().factories.find(name);
    if (found != registry().factories.end()) return &found->second;
    logs::debug(fmt::format("there is no scene '{}'", name));
    return nullptr;
}

}  // namespace

std::optional<SceneFactory> registerScene(std::string_view name, SceneFactory factory) {
    const auto [entry, isNew] = registry().factories.try_emplace(std::string(name), factory);
    return isNew ? std::nullopt : std::optional(std::exchange(entry->second, factory));
}

void unregisterScene(std::string_view name) {
    registry().factories.erase(std::string(name));
}

SceneRedirect::SceneRedirect(std::string_view (*redirect)(std::string_view)) {
    registry().redirect = redirect;
}

namespace gFunc {

void gotoScene(std::string_view askedName, SceneParams params, SceneEffect effect) {
    const std::string name(registry().redirect(askedName));
    const Ref<ViewModel> model = getModel(name);
    if (!model) return;
    model->reqEnter({*model, [name, model = model.get(), params = std::move(params), effect] {
                         openScene(name, model, params, effect);
                     }});
}

void openScene(std::string_view name, const Ref<ViewModel>& model, const SceneParams& params, SceneEffect effect) {
    const SceneFactory* factory = findScene(name);
    if (!factory) return;
    const Ref<Scene> view = factory->makeView(model, params);
    model->isPop() ? scenes().showOverlay(name, view) : scenes().change(name, view, effect);
}

Ref<ViewModel> getModel(std::string_view name) {
    const SceneFactory* factory = findScene(name);
    return factory ? factory->makeModel() : nullptr;
}

bool hasScene(std::string_view name) {
    return registry().factories.contains(name);
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry().factories) names.push_back(name);
    return names;
}

}  // namespace gFunc
}  // namespace tavorin
