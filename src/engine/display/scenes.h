#pragma once

#include "engine/core/module.h"
#include "engine/display/group.h"

namespace tavorin {

/// A screen. Its origin is the top-left corner of the content area.
class Scene : public Group {
public:
    /// Builds the display, once the scene is on the stage and current.
    virtual void create() = 0;

    /// Shows an object above everything on the stage, the tutorial included, and removes it with this scene.
    template <class T>
    Ref<T> addOnTop(Ref<T> node) {
        liftAboveAll(node);
        return node;
    }

private:
    void liftAboveAll(const Ref<Node>& node);
};

enum class SceneEffect { none, fade };

/// The current scene and the overlay above it, at the bottom of the stage. A scene that is left is removed.
class Scenes : public Module<Scenes> {
public:
    Scenes();

    void change(std::string_view name, Ref<Scene> scene, SceneEffect effect = SceneEffect::none);
    /// Takes the place of the present overlay, if any.
    void showOverlay(std::string_view name, Ref<Scene> scene);
    void hideOverlay() { discard(overlay_); }

    Ref<Scene> current() const { return current_; }
    Ref<Scene> overlay() const { return overlay_; }
    /// Empty before the first scene.
    std::string currentName() const { return current_ ? current_->name : ""; }

private:
    void open(Ref<Scene>& slot, std::string_view name, const Ref<Scene>& scene);

    Ref<Group> layer_;
    Ref<Scene> current_;
    Ref<Scene> overlay_;
};

inline Scenes& scenes() {
    return Scenes::instance();
}

}  // namespace tavorin
