/*
 * Exercises three shared pieces of interface: the rules page, the picture guide and the naming
 * dialog. The naming tests put text straight into the input field, confirm, and then compare three
 * things: the messages on screen, the requests that went out and the names handed to the
 * completion callback. Replies come from the client's fake wire, where a test can plant a refusal.
 */
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/rename.h"
#include "gamelib/gUI/rulesPage.h"
#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Explanations = ClientTest;

TEST_F(Explanations, TheRulesButtonOpensItsPage) {
    scenes().current()->add(gUI::createRuleBtn(RulesPage::yamen), gUI::ruleButtonPlace);
    EXPECT_TRUE(picture("btn92.png"));
    tap(gUI::ruleButtonPlace);
    shot("rules");
    EXPECT_TRUE(sees("出使："));
    tap("關閉");
    EXPECT_FALSE(sees("出使："));
}

TEST_F(Explanations, GuidePagesFollowEachOtherAndTakeTheLayerAlong) {
    const auto mask = scenes().current()->add(ui::newMaskLayer(0.5));
    bool isComplete = false;
    gUI::createGuide(
        {.start = 4, .page = 3, .guideMask = mask, .group = scenes().current(), .onComplete = {*this, [&] {
                                                                                                   isComplete = true;
                                                                                               }}});
    // Pages are numbered from start + 1, so start 4 with 3 pages shows 5.jpg to 7.jpg. The mask
    // must live through the last page; the tap on that page removes it and completes the guide.
    for (const char* file : {"5.jpg", "6.jpg", "7.jpg"}) {
        EXPECT_TRUE(picture(file) && mask->isAlive()) << file;
        tap(screen::center);
    }
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(scenes().current()->numChildren(), 0);
}

class Rename : public ClientTest {
protected:
    Rename() {
        // Two children are needed, because a name is also compared with those of the siblings.
        player.childs[901].nickName = "阿大";
        player.childs[902].nickName = "阿二";
    }

    void open(gUI::Naming kind, int childID, const std::string& defaultName, Amount price = 20) {
        dialog_ = gUI::rename({.birth = kind,
                               .childID = childID,
                               .price = price,
                               .defaultName = defaultName,
                               .onComplete = {*this, [this](const std::string& name) { names_.push_back(name); }}});
        client.settle();
    }
    void submit(std::string_view name) {
        named("input").as<ui::InputField>()->setText(name);
        tap("確定");
    }

    // Kept to see whether the dialog has closed.
    Ref<Group> dialog_;
    std::vector<std::string> names_;
};

TEST_F(Rename, AChildsNameIsCheckedBeforeItIsSentAndPaidFor) {
    // Exactly the default price of one renaming, so the first accepted name leaves 0 and the next
    // one fails for want of gold.
    player.gold = 20;
    open(gUI::Naming::child, 901, "阿大");
    shot("renameChild");
    // The unchanged name, a name with a space and the name of child 902 are all stopped in the
    // client; no request goes out for them.
    submit("阿大");
    submit("阿 三");
    EXPECT_TRUE(sees("不允許包含空格！"));
    submit("阿二");
    EXPECT_TRUE(sees("已有孩子叫這個名字！"));
    EXPECT_THAT(sent("150101"), IsEmpty());

    client.wire().patches.emplace("150101", Json::object({{"stat", 1}, {"info", Json::array({0})}}));
    submit("阿三");
    EXPECT_THAT(names_, ElementsAre("阿三"));
    EXPECT_EQ(player.childs[901].nickName, "阿三");
    EXPECT_EQ(player.gold, 0);

    submit("阿四");
    EXPECT_TRUE(sees("元寶不足"));
    // Still the single request of the accepted name: the gold is checked before anything is sent.
    EXPECT_EQ(sent("150101").size(), 1);
}

TEST_F(Rename, ANewbornIsNamedForFreeAndARefusalChangesNothing) {
    player.gold = 0;
    open(gUI::Naming::newborn, 901, "");
    shot("renameNewborn");
    const auto input = named("input").as<ui::InputField>();
    const std::string offered = input->text();
    tap("隨機");
    EXPECT_NE(input->text(), offered);

    // A stat of 0 makes the reply a refusal, and its msg is shown to the player. The first
    // confirmation below closes that message; the naming dialog stays open until it is cancelled.
    client.wire().patches.emplace("150101", Json::object({{"stat", 0}, {"msg", "名字不合規"}}));
    submit("阿三");
    EXPECT_TRUE(sees("名字不合規"));
    tap("確定");
    EXPECT_EQ(player.childs[901].nickName, "阿大");
    tap("取消");
    EXPECT_FALSE(dialog_->isAlive());
    EXPECT_THAT(names_, IsEmpty());
}

TEST_F(Rename, AnAlliancesNameGoesToTheCallerAtItsOwnPrice) {
    player.gold = 500;
    // For an alliance the dialog has no dice button, and the name goes to the callback for the
    // caller to use.
    open(gUI::Naming::alliance, 0, "青雲社", 500);
    shot("renameAlliance");
    EXPECT_FALSE(named("btnDice"));
    submit("凌煙閣");
    // One short of the price of 500, so the second name never reaches the callback.
    player.gold = 499;
    submit("麒麟閣");
    EXPECT_THAT(names_, ElementsAre("凌煙閣"));
    EXPECT_TRUE(sees("元寶不足"));
}

}  // namespace
}  // namespace tavorin
