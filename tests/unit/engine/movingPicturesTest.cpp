/*
 * Plays skeletons and particle emitters in engine time and turns web pages into plain text. The
 * animation tests compare bounds, particle counts and the engine's idle time after set waits, and
 * the loader tests swap files and data beneath the loader to see what it keeps and what it looks
 * for again.
 */
#include "engine/widgets/webView.h"
#include "gamelib/gUI/skeletalRole.h"
#include "support/engineTest.h"
#include "tools/particleLoader.h"

namespace tavorin {
namespace {

using MovingPictures = EngineTest;

TEST_F(MovingPictures, EveryFigureMovesAndKeepsItsPlaceWhilePaused) {
    double y = -100;
    for (const char* name : {"rootDemon/boss1back", "rootDemon/boss1hand", "rootDemon/boss2", "effect/fuben", "fire",
                             "wind", "throwShoe"}) {
        SCOPED_TRACE(name);
        // Each figure stands 190 below the last, from 90 to 1230, so that all seven can be seen in
        // the shot at the end.
        const auto figure =
            stage().add(gUI::newSkeletalRole({.skeletonName = name, .x = 375, .y = y += 190, .scale = 0.5}));
        const Bounds before = figure->bounds();
        wait(150ms);
        const Bounds moved = figure->bounds();
        EXPECT_NE(moved, before);

        figure->isAnimation = false;
        wait(370ms);
        figure->isAnimation = true;
        engine.step();
        // The time spent paused must not be made up for: if the clock had run on, the first step
        // would jump 370 ms ahead.
        EXPECT_EQ(figure->bounds(), moved);
    }
    shot("skeletons");
    EXPECT_THROW(gUI::newSkeletalRole({.skeletonName = "absent"}), std::runtime_error);
}

TEST_F(MovingPictures, AnEmitterKeepsToItsCountAndRestsWhenSpent) {
    const auto burst =
        stage().root().add(particleLoader::newEmitter("assets/particle/1.json"), screen::center).as<Emitter>();
    wait(500ms);
    EXPECT_GT(burst->particleCount(), 20);
    EXPECT_LE(burst->particleCount(), 40);
    wait(2s);
    // A spent emitter must no longer ask for steps, or the engine would never rest.
    EXPECT_EQ(engine.idleTime(), std::nullopt);

    dataModules().replace("assets/particle/20_19.json", Json::object());
    // With no texture named in the data, the number after the underscore gives it: `20_19` leads
    // to `19.png`.
    EXPECT_EQ(particleLoader::loadParams("assets/particle/20_19.json")->textureFileName, "assets/particle/19.png");
    EXPECT_TRUE(particleLoader::newEmitter("assets/particle/absent.json")->asGroup());
    log.take();
}

TEST_F(MovingPictures, AParticleFileMissingAtFirstUseIsLookedForAgain) {
    const ScratchFolder resources;
    const Folders shipped{{.resources = resources.path(), .documents = documents.path()}};
    EXPECT_FALSE(particleLoader::loadParams("assets/particle/7_2.json"));
    EXPECT_EQ(log.take().size(), 1);

    files::replace(resources.path() / "assets/particle/7_2.json", "{}");
    ASSERT_TRUE(particleLoader::loadParams("assets/particle/7_2.json"));
    files::remove(resources.path() / "assets/particle/7_2.json");
    // A failed load is not remembered, but a good one is: the file is gone again and its
    // parameters are still found.
    EXPECT_EQ(particleLoader::loadParams("assets/particle/7_2.json")->textureFileName, "assets/particle/2.png");
}

TEST(WebView, ReadsAPageAsText) {
    // An unknown entity and a lone ampersand stay as they are, the contents of scripts and
    // comments vanish, and a tag cut off at the end of the page is dropped.
    const std::pair<const char*, const char*> pages[] = {
        {"<HTML><head><title>x</title></head><h1>公告</h1><p>a \n b<br>c</p>", "公告\na b\nc"},
        {"1 &lt; 2 &amp;&#x4E00; &nothing; &", "1 < 2 &一 &nothing; &"},
        {"a<script>if (1 < 2) x()</script>b<!-- <p> -->c", "abc"},
        {"cut <a href", "cut"},
        {"<", ""},
    };
    for (const auto& [html, text] : pages) EXPECT_EQ(readableText(html), text);
}

}  // namespace
}  // namespace tavorin
