/*
 * Builds the pictures of players, servants, wives, children, props and books from small tables,
 * and checks which sprite each record leads to. Names and paths of the created nodes show the
 * choice, above all where an id has no picture of its own and another must stand in. One test lays
 * many kinds out in rows and requires each to have a size. The last one covers the arithmetic of
 * the download bar.
 */
#include <gmock/gmock.h>

#include "data/clientData.h"
#include "gamelib/cache/gFileCache.h"
#include "gamelib/downloadProgress.h"
#include "gamelib/figures/bookIcon.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/figures/propIcon.h"
#include "gamelib/figures/servantFigure.h"
#include "model/userModel.h"
#include "support/engineTest.h"
#include "support/smallTables.h"

namespace tavorin {
namespace {

using testing::EndsWith;

struct FiguresTest : EngineTest {
    FiguresTest() {
        // The tables are loaded before the user's data is set up. Both steps need the members
        // below, which are already constructed when this body runs.
        loadSmallTables();
        user.initUserData();
    }

    /// Lays the objects out side by side, each of which must show something.
    static void showRow(double y, std::initializer_list<Ref<Node>> nodes) {
        const double step = screen::width / static_cast<double>(nodes.size());
        // Starts half a step left of the screen, so that nodes land in the middle of their
        // columns: four of them at 1/8, 3/8, 5/8 and 7/8 of the width.
        double x = -step / 2;
        for (const Ref<Node>& node : nodes) {
            stage().add(node)->setPosition({x += step, y});
            EXPECT_FALSE(node->bounds().isEmpty()) << x << ", " << y;
        }
    }

    // Scales the node itself and hands it back, so the call fits inside a row's list.
    static Ref<Node> scaled(const Ref<Node>& node, double scale) {
        node->setScale(scale);
        return node;
    }

    GameClock gameTime;
    ClientData constants;
    ServerData tables;
    UserModel user;
    FileCache cache;
};

TEST_F(FiguresTest, AFigureFallsBackToWhatTheSheetHas) {
    // The second look has an honor body, 84, which goes before the normal body 18. In the third, 5
    // has no honor body and 99 falls back to normal body 18, while the unknown head 77 becomes
    // head 1.
    const struct {
        playerFigure::Look look;
        std::string body, head;
    } cases[] = {
        {{.figureID = 5}, "body/normal/1", "head/5"},
        {{1001, 18, 84}, "body/honor/84", "head/1001"},
        {{77, 99, 5}, "body/normal/18", "head/1"},
    };
    for (const auto& each : cases) {
        const Ref<Group> figure = playerFigure::createBody(each.look);
        EXPECT_EQ(figure->children().at(0)->name, each.body);
        EXPECT_EQ(figure->children().at(1)->name, each.head);
    }
}

TEST_F(FiguresTest, ATitleGoesBeforeTheSealAndTheVipBadge) {
    using namespace playerFigure;
    const auto topPicture = [](const Ref<Group>& group) {
        // The last child is the one drawn on top.
        return std::string(group->children().back().as<Image>()->path());
    };
    EXPECT_THAT(topPicture(createOfficeOrTitel(5, 62)), EndsWith("palace/title/62.png"));
    // 84 has no title picture, so the seal of office 5 stays on top.
    EXPECT_THAT(topPicture(createOfficeOrTitel(5, 84)), EndsWith("office/name1/5.png"));
    EXPECT_THAT(std::string(createVipOrHonrImg(3, 62)->path()), EndsWith("user/title/62.png"));
    // The VIP badge, shown when there is no title, is recognised by its scale.
    EXPECT_EQ(createVipOrHonrImg(3, 84)->xScale, 0.8);
    // With neither a title nor a VIP level there is no picture at all, and callers get an empty
    // reference.
    EXPECT_FALSE(createVipOrHonrImg(0, 0));
}

TEST_F(FiguresTest, AChildsPictureFollowsItsAge) {
    Child child;
    // Reads `child` afresh at each call, so the changes below build on one another.
    const auto picture = [&] { return std::string(childFigure::createChildBody(child)->path()); };
    child.lv = 5, child.sex = Sex::girl, child.imageID = 3, child.identityID = 7;
    // Without a nickname the child is a baby, whatever its `imageID`. Once named it is drawn by
    // sex and `imageID`, and as an adult by sex and `identityID`.
    EXPECT_THAT(picture(), EndsWith("baby/1.png"));
    child.nickName = "小寶";
    EXPECT_THAT(picture(), EndsWith("minor/girl/3.png"));
    child.isAdult = true, child.sex = Sex::boy;
    EXPECT_THAT(picture(), EndsWith("adult/boy/7.png"));
}

TEST_F(FiguresTest, EveryKindOfRecordIsDrawn) {
    using namespace playerFigure;
    // Gives the prop a count large enough to be shortened: 12345 is shown as 1.234萬, not rounded
    // up.
    user.award(AwardTuple::prop(5, 12'345));
    showRow(90, {createHead({1, 1}), createHead({7, 12}), createHead({1001, 18}), createHead({10247, 3, 62})});
    showRow(230, {createOfficeNameImg(5), createOfficeStamp(5), createOfficeOrTitel(5, 62), createVipImg(3),
                  createHonorImg(62)});
    showRow(450, {servantFigure::newCardImg(*user.servant(1)), servantFigure::createHead(*user.servant(2)),
                  wifeFigure::createFullHead(1)});
    showRow(660, {servantFigure::createHeadIcon(3), wifeFigure::createHeadIcon(2), propIcon::createIconWithNum(5),
                  propIcon::createIcon(999), bookIcon::createIconWithBg(1, 100), bookIcon::createStar(3)});
    showRow(790, {servantFigure::createImageName(1), wifeFigure::createNameImg(1), bookIcon::createIcon(2),
                  bookIcon::bookUp(3, 100)});
    // A default `Child` must give a picture too.
    showRow(1090, {scaled(createBody({2, 9}), 0.5), scaled(servantFigure::createFullBody(9), 0.5),
                   scaled(wifeFigure::createFullBody(3), 0.4), scaled(childFigure::createChildBody({}), 0.6)});
    EXPECT_THAT(captions(), testing::IsSupersetOf({"Lv:1", "1.234萬"}));
    shot("records");
}

TEST_F(FiguresTest, TheDownloadBarKeepsItsValueAsTheTotalGrows) {
    const Ref<DownloadProgress> bar = createDownloadProgress();
    const Node& fill = *bar->find("fill");
    bar->setMaxProgress(200);
    bar->setCurProgress(50);
    bar->addMaxProgress(200);
    // The value of 50 is kept while the total grows to 400: 50 / 400 = 0.125.
    EXPECT_DOUBLE_EQ(fill.xScale, 0.125);
    bar->setCurProgress(0);
    // A value of zero is drawn as 0.01, so the scale stays just above zero as long as there is a
    // total.
    EXPECT_DOUBLE_EQ(fill.xScale, 0.01 / 400);
    bar->setMaxProgress(0);
    // A total of zero gives an empty bar instead of a division by zero.
    EXPECT_EQ(fill.xScale, 0);
}

}  // namespace
}  // namespace tavorin
