#include "rig/overlaps.h"

#include "gamelib/gUI/popup.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Overlaps : public WidgetTest {
protected:
    static void addButton(Group& parent, Point at) {
        parent
            .add(ui::newButton({.image = newRect({200, 80}, Color::of(0x802020)),
                                .over = newRect({200, 80}, Color::of(0xa03030))}),
                 at)
            ->name = "btnBuy";
    }
};

TEST_F(Overlaps, AControlIsCoveredOnlyByWhatHidesHalfOfItFromOutside) {
    addButton(root, {375, 400});
    // A badge on its corner, a highlight of its own size and a faint plate leave it in sight.
    root.add(newCircle(20, Color::of(0xff3b30)), {470, 365}, anchor::center);
    root.add(newRect({200, 80}, Color::of(0xffe27a)), {375, 400}, anchor::center);
    root.add(newRect({400, 300}, Color::of(0x140a0a).withAlpha(0.5)), {375, 400}, anchor::center);
    EXPECT_THAT(rig::controlsCovered(), IsEmpty());

    // A panel over its lower half hides it; one over a quarter does not.
    const auto strip = root.add(newRect({600, 30}, Color::of(0x3a2020)), {375, 425}, anchor::center);
    EXPECT_THAT(rig::controlsCovered(), IsEmpty());
    strip->remove();
    root.add(newRect({600, 56}, Color::of(0x3a2020)), {375, 425}, anchor::center);
    EXPECT_THAT(rig::controlsCovered(), ElementsAre(HasSubstr("#btnBuy under")));

    // Beneath a layer over the whole screen, such as a dialog's, it is out of play.
    root.add(ui::newMaskLayer(0.7));
    EXPECT_THAT(rig::controlsCovered(), IsEmpty());
}

TEST_F(Overlaps, ScrolledContentMayPassUnderWhatStandsOverItsArea) {
    const auto view = root.add(newScrollView({.size = {750, 600}}), {0, 0}, anchor::topLeft);
    addButton(*view, {375, 550});
    root.add(newRect({750, 100}, Color::of(0x3a2020)), {375, 550}, anchor::center);
    EXPECT_THAT(rig::controlsCovered(), IsEmpty());

    // Within the same content, a plate over a row hides it.
    view->add(newRect({400, 120}, Color::of(0x3a2020)), {375, 550}, anchor::center);
    EXPECT_THAT(rig::controlsCovered(), ElementsAre(HasSubstr("#btnBuy under")));
}

TEST_F(Overlaps, ATextOnADialogsBoxStaysWithinIt) {
    const auto dialog = root.add(make<gUI::Popup>());
    dialog->panel().add(newImage("assets/image/story/scene/6.jpg", {600, 400}), screen::center, anchor::center);
    dialog->panel().add(newText("聯盟人數：3/20", {.size = 26}), {375, 600});
    // A note below the box stands beside it, not on it.
    dialog->panel().add(newText("*盟主超過15天未上線", {.size = 22}), {375, 900});
    EXPECT_THAT(rig::textsBeyondDialogs(), IsEmpty());

    dialog->panel().add(newText("一條從框中伸出框外的說明文字，長得超過了框的寬度", {.size = 30}), {520, 700});
    EXPECT_THAT(rig::textsBeyondDialogs(), ElementsAre(HasSubstr("說明文字")));
}

}  // namespace
}  // namespace tavorin
