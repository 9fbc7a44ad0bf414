/*
 * Opens screens by name, through factories held in one shared registry. gotoScene() redirects the
 * name, gets a view-model and runs its entry request; once that succeeds, openScene() makes the
 * view and shows it as a scene or an overlay. The registry also holds the view-models that outlast
 * a visit, and how the last scene and overlay were opened, from which reopenShown() repeats the
 * navigation.
 */
#include "gamelib/navigation.h"

#include <map>

#include "engine/core/log.h"
#include "engine/display/scenes.h"
#include "engine/loop/systemEvents.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

/// Filled as the program and its patches are loaded, and constant from then on.
struct Kept {
    Ref<ViewModel> model;
    /// The player state of the login that made it; another one means that it belongs to an ended login.
    const UserModel* user = nullptr;
};

/// How a screen was opened.
struct Opening {
    std::string name;
    SceneParams params;
};

struct Registry {
    std::map<std::string, SceneFactory, std::less<>> factories;
    std::map<std::string, Kept, std::less<>> kept;
    // Recorded apart, so that opening an overlay leaves the params of the scene beneath it in
    // place.
    Opening scene, overlay;
    std::string_view (*redirect)(std::string_view) = [](std::string_view name) { return name; };
};

// Built at the first call, so a SceneEntry that registers during static initialisation finds it
// ready, whatever the order of the source files.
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

const UserModel* currentUser() {
    return UserModel::exists() ? &userModel() : nullptr;
}

// A kept model is reused only under the user it was made for, null standing for no user model;
// otherwise a fresh one takes its place.
Ref<ViewModel> keptModel(const std::string& name, const SceneFactory& factory) {
    auto& kept = registry().kept;
    const auto found = kept.find(name);
    if (found != kept.end() && found->second.user == currentUser()) return found->second.model;
    const Ref<ViewModel> model = factory.makeModel();
    kept.insert_or_assign(name, Kept{model, currentUser()});
    // The listeners belong to the instance, so they go with it.
    const Action drop{*model, [name, model = model.get()] {
                          // The name may by now hold a newer model, which the listener of an older
                          // one must not drop. The pointer serves only for this comparison.
                          const auto entry = registry().kept.find(name);
                          if (entry != registry().kept.end() && entry->second.model.get() == model)
                              registry().kept.erase(entry);
                      }};
    if (UserModel::exists()) userModel().roleEntered.connect(drop);
    if (SystemEvents::exists()) systemEvents().memoryWarning.connect(drop);
    return model;
}

}  // namespace

// try_emplace leaves an existing entry as it is, so the exchange can put in the new factory and
// return the old. The kept model goes too, because makeView casts it to the new factory's Model
// without a check.
std::optional<SceneFactory> registerScene(std::string_view name, SceneFactory factory) {
    const auto [entry, isNew] = registry().factories.try_emplace(std::string(name), factory);
    registry().kept.erase(std::string(name));
    return isNew ? std::nullopt : std::optional(std::exchange(entry->second, factory));
}

void unregisterScene(std::string_view name) {
    registry().factories.erase(std::string(name));
    registry().kept.erase(std::string(name));
}

SceneRedirect::SceneRedirect(std::string_view (*redirect)(std::string_view)) {
    registry().redirect = redirect;
}

namespace gFunc {

// reopenShown() sends a name through here that was redirected before, so a redirect has to return
// its own results unchanged for the same screen to open again.
std::string redirected(std::string_view name) {
    return std::string(registry().redirect(name));
}

void gotoScene(std::string_view askedName, SceneParams params, SceneEffect effect) {
    const std::string name = redirected(askedName);
    const Ref<ViewModel> model = sceneModel(name);
    if (!model) return;
    model->reqEnter({*model, [name, model = model.get(), params = std::move(params), effect] {
                         openScene(name, model, params, effect);
                     }});
}

// The model has to be of the type this name's factory makes, since makeView casts it unchecked.
void openScene(std::string_view name, const Ref<ViewModel>& model, const SceneParams& params, SceneEffect effect) {
    const SceneFactory* factory = findScene(name);
    if (!factory) return;
    const Ref<Scene> view = factory->makeView(model, params);
    (model->isPop() ? registry().overlay : registry().scene) = {std::string(name), params};
    model->isPop() ? scenes().showOverlay(name, view) : scenes().change(name, view, effect);
}

// The recorded params are used only if their name matches the screen shown; otherwise it reopens
// with default ones.
void reopenShown() {
    const Ref<Scene> shown = scenes().overlay() ? scenes().overlay() : scenes().current();
    if (!shown) return;
    const Opening& opening = scenes().overlay() ? registry().overlay : registry().scene;
    gotoScene(shown->name, opening.name == shown->name ? opening.params : SceneParams{});
}

Ref<ViewModel> getModel(std::string_view name) {
    const SceneFactory* factory = findScene(name);
    return factory ? factory->makeModel() : nullptr;
}

Ref<ViewModel> sceneModel(std::string_view name) {
    const SceneFactory* factory = findScene(name);
    if (!factory) return nullptr;
    return factory->keepInstance ? keptModel(std::string(name), *factory) : factory->makeModel();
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
