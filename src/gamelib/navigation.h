#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/scenes.h"
#include "gamelib/viewModel.h"

namespace tavorin {

/// What one screen can tell the next.
struct SceneParams {
    /// An overlay runs this as it closes.
    Action refresh;
    int activeType = 0;
    int activeID = 0;
    int openType = 0;
    int childID = 0;
    bool isLight = false;
    bool isAutoLogin = false;
    bool noGetRoute = false;
    /// What a feature hands to a screen that it opens, in a type that both know; the screen takes it back with `as`.
    Ref<Object> shared;
};

/// The display of a screen. Derive from it in the screen's own file, override `create`, and register it there:
///
///     class MailView final : public View<MailViewModel> { void create() override; };
///     const SceneEntry<MailView> entry{"home.mailView"};
template <class ModelClass = ViewModel>
class View : public Scene {
public:
    using Model = ModelClass;

protected:
    /// The instance whose `reqEnter` has let the screen in.
    Ref<Model> model_;
    SceneParams params_;

private:
    template <class>
    friend struct SceneEntry;
};

struct SceneFactory {
    Ref<ViewModel> (*makeModel)();
    Ref<Scene> (*makeView)(const Ref<ViewModel>& model, const SceneParams& params);
    /// The screen keeps one view-model for the run: its entry request refills it at every visit, and what that leaves
    /// alone stays from the visit before. A login or a memory warning drops it. `getModel` still gives fresh ones.
    bool keepInstance = false;
};

struct SceneOptions {
    bool keepInstance = false;
};

/// A later registration of a name, as from a code patch, replaces the earlier, which is returned.
std::optional<SceneFactory> registerScene(std::string_view name, SceneFactory factory);
void unregisterScene(std::string_view name);

template <class ViewClass>
struct SceneEntry {
    using Model = typename ViewClass::Model;

    explicit SceneEntry(std::string_view name, SceneOptions options = {}) { registerScene(name, factory(options)); }

    static SceneFactory factory(SceneOptions options = {}) {
        return {[]() -> Ref<ViewModel> { return make<Model>(); },
                [](const Ref<ViewModel>& model, const SceneParams& params) -> Ref<Scene> {
                    const auto view = make<ViewClass>();
                    view->model_ = static_cast<Model*>(model.get());
                    view->params_ = params;
                    return view;
                },
                options.keepInstance};
    }
};

/// Lets a skin put its own screens in the place of others: asked at every navigation for the name to open.
struct SceneRedirect {
    explicit SceneRedirect(std::string_view (*redirect)(std::string_view name));
};

namespace gFunc {

/// The name of the scene that asking for `name` opens, in the place of which a skin may put one of its own.
std::string redirected(std::string_view name);
/// Runs the scene's entry request and, once that has succeeded, opens it. A scene that does not exist is only logged.
void gotoScene(std::string_view name, SceneParams params = {}, SceneEffect effect = SceneEffect::none);
/// Opens again the screen that is shown, the overlay if there is one, as it was opened, so that what it asks when it
/// opens is asked again.
void reopenShown();
/// Opens the scene at once, with a view-model from `getModel` that has made its entry in some other way.
void openScene(std::string_view name, const Ref<ViewModel>& model, const SceneParams& params = {},
               SceneEffect effect = SceneEffect::none);
/// A fresh view-model, or nothing for a scene that does not exist.
Ref<ViewModel> getModel(std::string_view name);
/// The view-model that a visit uses: the kept one of a screen that keeps its instance, else a fresh one.
Ref<ViewModel> sceneModel(std::string_view name);
bool hasScene(std::string_view name);
std::vector<std::string> sceneNames();

}  // namespace gFunc
}  // namespace tavorin
