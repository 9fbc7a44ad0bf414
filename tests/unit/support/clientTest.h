#pragma once

#include <gmock/gmock.h>

#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "rig/rig.h"
#include "rig/sight.h"

namespace tavorin {

/// An empty screen, which lets a test see what it was opened with.
template <class Model = ViewModel>
struct EmptyView final : View<Model> {
    using View<Model>::model_;
    using View<Model>::params_;

    void create() override {}
};

/// The whole client with a role logged in, on an empty screen: for the shared widgets that need the real tables and a
/// server. Any warning fails the test.
class ClientTest : public testing::Test, public Owner {
protected:
    explicit ClientTest(rig::Role role = rig::Role::veteran);
    ~ClientTest() override;

    /// Puts an empty screen with that view-model in the place of a scene, until the test ends.
    template <class Model = ViewModel>
    void standIn(const std::string& name) {
        originals_.emplace(name, registerScene(name, SceneEntry<EmptyView<Model>>::factory()));
    }
    Scene& openEmptyScreen();

    bool sees(const std::string& text) const { return rig::find({rig::Target::Kind::text, text}).has_value(); }
    /// The visible object of that name, or with that picture file; nothing when there is none.
    Ref<Node> named(const std::string& name) const;
    Ref<Node> picture(const std::string& file) const;
    void wait(Milliseconds time) { client.wait(time); }
    /// Taps, and waits for what follows to settle.
    void tap(Point at);
    void tap(const std::string& text);
    /// The requests of that command so far.
    std::vector<Json> sent(std::string_view cmd);
    int timesPlayed(std::string_view effect) const;
    /// Saves a screenshot to look at, if the environment variable TAVORIN_SHOTS names a folder.
    void shot(std::string_view name);

    rig::Rig client;
    PlayerData& player;

private:
    std::map<std::string, std::optional<SceneFactory>> originals_;
};

}  // namespace tavorin
