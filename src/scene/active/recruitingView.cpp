/*
 * Shows the servants that one recruiting kind offers as a scrolling stack of panels, and leads the
 * player from the recruit button to the unlocked servant. On creation the kind is settled first,
 * then its open windows are fetched, and a panel is filled for each. A tap opens a question; its
 * confirmation checks the tokens, sends the request and seals the panel, after which the
 * celebration has the panels drawn afresh. These steps share the kind, the fetched windows and the
 * list, which must be set before a panel is built.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/servantTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/bookIcon.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/active/recruitingViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double listTop = 300;
constexpr Size listSize{720, 960};
constexpr double panelWidth = 700;
constexpr double panelBaseHeight = 600;  // Room for two rows of books.
constexpr double bookRowHeight = 55;

Color backdropOf(int kind) {
    switch (kind) {
        case 6: return gColor::hex("3a1d2b");
        case 7: return gColor::hex("1d2430");
        default: return gColor::hex("1f2a24");
    }
}

// Each kind has its own picture folder: kind 6 with "top.png" gives
// "assets/image/active/recruit6/top.png". A further kind needs the same file names in its folder.
std::string art(int kind, std::string_view name) {
    return fmt::format("assets/image/active/recruit{}/{}", kind, name);
}

class RecruitingView final : public View<RecruitingViewModel> {
    void create() override {
        // `tokenOf` serves as a test here: it gives a nonzero prop just for the three recruiting
        // families, so any other `openType`, a missing one included, falls through to
        // `firstOpenKind`.
        const int kind = RecruitingViewModel::tokenOf(static_cast<ActiveFamily>(params_.openType)) ? params_.openType
                                                                                                   : firstOpenKind();
        kind_ = static_cast<ActiveFamily>(kind);
        // Called for its side effect of recording the kind in the model; the answer is dropped,
        // since an empty `rows_` below covers the closed case.
        model_->getIsOpen(kind_);
        add(newRect(screen::size, backdropOf(kind)), screen::center);
        add(newImage(art(kind, "top.png")), {screen::width / 2, 0}, anchor::top);
        add(newImage(art(kind, "title.png")), {screen::width / 2, 200});
        add(newImage(art(kind, "bottom.png")), {screen::width / 2, screen::height}, anchor::bottom);
        const std::string close = kind == 6 ? art(kind, "btnClose.png") : "assets/image/button/btn18.png";
        add(ui::newButton({.image = close, .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 60});
        // Fetched once per creation. `buildPanels` redraws from this list, so a servant just
        // recruited keeps its panel and merely loses the button.
        rows_ = RecruitingViewModel::getOpenAcctive(kind_);
        list_ = add(newScrollView({.size = listSize, .padding = {15, 30, 0, 0}}), {screen::width / 2, listTop},
                    anchor::top);
        buildPanels();
        if (rows_.empty()) add(newText("活動尚未開啟！", {.size = 28}), screen::center, anchor::center);
    }

    /// Opened without a kind, it shows the first kind that runs, or the first kind's frame when none does.
    static int firstOpenKind() {
        // The order is the priority: with the second and third kinds both running, the second is
        // shown.
        for (const ActiveFamily kind :
             {ActiveFamily::recruiting1, ActiveFamily::recruiting2, ActiveFamily::recruiting3}) {
            if (!RecruitingViewModel::getOpenAcctive(kind).empty()) return static_cast<int>(kind);
        }
        return static_cast<int>(ActiveFamily::recruiting1);
    }

    // Can be called again at any time after `create`: it empties the list and stacks the panels
    // anew, with a gap of 20. After a first panel 600 high, the second starts at 620.
    void buildPanels() {
        list_->clear();
        double y = 0;
        for (const ActiveWindow& window : rows_) {
            const auto panel = list_->add(newGroup(), {listSize.width / 2, y});
            y += fill(*panel, window) + 20;
        }
    }

    /// Gives the panel's height.
    double fill(Group& panel, const ActiveWindow& window) {
        const int kind = static_cast<int>(kind_);
        // A recruiting window carries the servant's ID in `smallType`; `getIsAddRed` in the model
        // reads it the same way.
        const int servantID = window.smallType;
        // Made from the ID alone, for what the panel describes. Whether the player has the servant
        // is read further down from the user model's own record.
        const ServantModel servant(servantID);
        // Three books to a row, rounded up: 7 books give (7 + 2) / 3 = 3 rows. A servant without
        // books still counts as one row.
        const int bookRows = std::max(1, (static_cast<int>(servant.books.size()) + 2) / 3);
        // The base height already holds two rows, so one row gives 545, two give 600 and three
        // give 655. The picture and the frame both take this height, and `buildPanels` uses it to
        // place the next panel.
        const double height = panelBaseHeight + bookRowHeight * (bookRows - 2);
        panel.add(newImage(art(kind, "panel.png")), {0, 0}, anchor::top)->setSize({panelWidth, height});
        panel.add(ui::newSprite9Image(art(kind, "frame.png"), {panelWidth, height}, 24), {0, 0}, anchor::top);
        panel.add(newRect({panelWidth - 30, 44}, gColor::hex("000000")), {0, 36})->alpha = 0.55;
        panel.add(
            newText("活動日期：" + window.dateSpan(timelib::formatDate), {.size = 19, .color = gColor::lightWhite}),
            {-335, 36}, anchor::left);
        const auto label =
            panel.add(newText("倒計時：", {.size = 19, .color = gColor::lightWhite}), {120, 36}, anchor::left);
        const auto count = panel.add(newText("", {.size = 19, .color = gColor::hex("11be15")}),
                                     {130 + label->bounds().width(), 36}, anchor::left);
        // Puts the count right behind its label, whatever the label's width. It runs on the
        // countdown's draws and once more at the end, when the label changes to a text of another
        // length.
        const auto place = [label, count] { count->x = label->x + label->bounds().width(); };
        const auto end = [label, count, place] {
            label->setText("活動已結束");
            count->setText("");
            place();
        };
        // The rows are those offered: each has started, and counts to the end of its run.
        const std::vector<gFunc::PhaseWords> phases = {{.phase = ActivePhase::announced},
                                                       {.phase = ActivePhase::running, .onEnd = {*count, end}}};
        gFunc::countDown({.text = count,
                          .stages = gFunc::phaseStages(window, phases),
                          .isCallback = true,
                          .onDraw = {*count, place}});

        const auto figure = panel.add(servantFigure::createFullBody(servantID), {-200, 400}, anchor::bottom);
        // Small enough that a tall headdress stays below the date strip.
        figure->setScale(0.7);
        panel.add(servantFigure::createImageName(servantID), {20, 110});
        panel.add(servantFigure::createImageInfo(servantID), {-40, 230});
        panel.add(gUI::createNumImg(static_cast<double>(servant.getBookTotalAttr()), {.imgType = 12}), {0, 200});

        for (int index = 0; index < std::ssize(servant.books); ++index) {
            const BookModel& book = servant.books[index];
            // Column is index % 3 and row is index / 3: the fifth book, index 4, lands in column 1
            // of row 1, at x -70 and y 495.
            const Point place{-300 + 230.0 * (index % 3), 440 + bookRowHeight * (index / 3)};
            const auto name =
                panel.add(newText(book.name, {.size = 22, .color = gColor::lightWhite}), place, anchor::left);
            // Placed from the measured width of the name, so a long name pushes the star and its
            // count to the right.
            const auto star = panel.add(bookIcon::createStar(1), place + Point(name->bounds().width() + 20, 0));
            panel.add(newText(fmt::format("x{}", book.star), {.size = 22, .color = gColor::deepYellow}),
                      star->position() + Point(18, 0), anchor::left);
        }

        const Point buttonPlace{220, 250};
        // The button is for a servant whom the user model lists and still marks as locked. In the
        // other cases the panel gets the same picture that `ask` stamps after a successful
        // recruit, and ends here.
        const ServantModel* own = userModel().servant(servantID);
        if (!own || !own->isLock) {
            panel.add(newImage("assets/image/tip/tip52.png"), buttonPlace);
            return height;
        }
        const AwardTuple price = RecruitingViewModel::priceOf(servantID);
        const Amount held = userModel().getCurNumber(price);
        const auto button = panel.add(ui::newButton({.image = art(kind, "btnRecruit.png")}), buttonPlace);
        // Red when the player holds fewer tokens than the price, green from the exact amount on:
        // 5/5 is green.
        const auto counts =
            panel.add(ui::newStrokeText(fmt::format("{}/{}", held, price.amount),
                                        {.size = 28,
                                         .color = gColor::hex(held < price.amount ? "df320a" : "11be15"),
                                         .strokeColor = gColor::hex("220600")}),
                      buttonPlace + Point(0, 70));
        // The handler belongs to the panel and holds the button and the counter as plain pointers,
        // which stay valid while both are children of that panel. `ask` removes the two after a
        // success, so nothing may use these pointers later than that.
        button->onRelease = {panel, [this, servantID, price, &panel, button = button.get(), counts = counts.get()] {
                                 ask(servantID, price, panel, *button, *counts);
                             }};
        return height;
    }

    // Opens the question; the actual work waits in `confirm`, which runs on OK.
    void ask(int servantID, AwardTuple price, Group& panel, Node& button, Node& counts) {
        const int token = RecruitingViewModel::tokenOf(kind_);
        const auto confirm = [this, servantID, price, &panel, &button, &counts] {
            // The cover blocks the screen from the confirmation until the outcome is settled.
            // Every way out has to remove it: too few tokens, a failed request, or the end of the
            // seal animation. A new early return must do so too, or the screen stays covered.
            const auto cover = add(ui::newMaskLayer());
            // Counted anew rather than taken from the panel's text, because the holdings may have
            // changed since the panel was drawn.
            if (userModel().getCurNumber(price) < price.amount) {
                gUI::toast("招募道具不足");
                return cover->remove();
            }
            // Stops a list still gliding from a swipe, so that the panel stays put while the seal
            // is set on it.
            list_->stopFling();
            gMusic().playEffect("button");
            model_->reqRecruit(servantID, kind_,
                               {panel,
                                [this, &panel, &button, &counts, cover] {
                                    // Read before the button goes, as the seal takes its exact
                                    // place.
                                    const Point place = button.position();
                                    button.remove();
                                    counts.remove();
                                    const auto mark = panel.add(newImage("assets/image/tip/tip52.png"), place);
                                    // The cover stays on through the animation, and the
                                    // celebration follows it. Starting the celebration earlier
                                    // would let it rebuild the list and discard the panel that is
                                    // being sealed.
                                    animations::seal(*mark, {.onComplete = {*this, [this, cover] {
                                                                                cover->remove();
                                                                                celebrate();
                                                                            }}});
                                }},
                               {*cover, [cover] { cover->remove(); }});
        };
        // The picture comes from the kind's token, the number from the servant's price. The
        // question matches what `confirm` tests as long as both name the same prop.
        gUI::createItemFrame({.prop = token,
                              .num = price.amount,
                              .text1 = "是否使用",
                              .text2 = "招募門客",
                              .okListener = {*this, confirm}});
    }

    // Rebuilding matters for the other panels as well: the price just paid lowers their held
    // counts and may turn them red. If there is an unlocked servant to show, the rebuild waits for
    // that display to finish; otherwise it runs at once.
    void celebrate() {
        const Action rebuild{*this, [this] { buildPanels(); }};
        if (!gUI::showUnLockServant({.showTitle = true, .done = rebuild})) rebuild();
    }

    ActiveFamily kind_{};
    std::vector<ActiveWindow> rows_;
    Ref<ScrollView> list_;
};

const SceneEntry<RecruitingView> entry{"active.recruitingView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active
