#include <gmock/gmock.h>

#include "gamelib/navigation.h"
#include "rig/rig.h"
#include "rig/sceneWorlds.h"
#include "support/wholeFrames.h"

namespace tavorin {
namespace {

TEST(DrawnScenes, MovingScenesDrawnWhereTheyChangedLookAsIfDrawnWhole) {
    rig::Rig client;
    client.start();
    client.logIn(rig::Role::veteran);
    // The mansion, the mail box over it, and the city map.
    for (const char* name : {"home.homeView", "home.mailView", "map.mapView"}) {
        SCOPED_TRACE(name);
        gFunc::gotoScene(name);
        client.settle();
        expectLikeWholeFrames(client.window(), 40, [&](int) { client.frame(); });
    }
    // Where the window's back buffer is unknown.
    expectLikeWholeFrames(client.window(), 20, [&](int) { client.frame(); }, true);
    EXPECT_THAT(client.takeFaults(), testing::IsEmpty());
}

TEST(DrawnScenes, ScreensLeftAtRestDrawnWhereTheyChangedLookAsIfDrawnWhole) {
    // A breathing boss over a page whose buttons pulse beneath it, and a feast's guests in their rings.
    rig::Rig client;
    for (const rig::InnerScreen& screen : rig::innerScreens()) {
        SCOPED_TRACE(screen.name);
        rig::openInItsWorld(client, std::string(screen.scene));
        screen.reach(client);
        expectLikeWholeFrames(client.window(), 30, [&](int) { client.frame(); });
        rig::leave(client, std::string(screen.scene));
    }
    EXPECT_THAT(client.takeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavorin
