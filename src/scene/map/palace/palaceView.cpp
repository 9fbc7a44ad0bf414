#include <fmt/format.h>

#include "engine/draw/pictures.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "scene/map/palace/salaryBar.h"
#include "scene/map/palace/seatPage.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::palace {
namespace {

constexpr int tabsInSight = 5;
constexpr double tabSpan = 115;
constexpr Point stripPlace{375, 180};
constexpr Milliseconds slideTime = 100ms;

std::string tabPicture(int honorID, std::string_view state = "") {
    return fmt::format("assets/image/user/palace/btn/{}{}.png", honorID, state);
}

class PalaceView final : public View<PalaceViewModel> {
    void create() override {
        add(newImage("assets/image/bg/bg180.jpg"), {375, 0}, anchor::top);
        add(newImage("assets/image/title/title120.png"), {375, 58});
        add(newImage("assets/image/box/box66.png"), stripPlace);
        add(newImage("assets/image/box/box67.png"), {375, screen::height}, anchor::bottom);
        gallery_ = add(newGroup());

        seats_ = model_->getMultiHonor();
        std::erase_if(seats_, [](const Seat& seat) { return !pictures().has(tabPicture(seat.honorID, "_over")); });
        current_ = getIndex(model_->getHonorID());
        addTabs();
        if (!seats_.empty()) showPage(screen::center.x);
        addArrow("btnLeft", 45, -1);
        addArrow("btnRight", screen::width - 45, 1)->rotation = 180;

        add(make<SalaryBar>(model_), {375, 1210});
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn61.png",
                                     .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
                      {695, 58});
        gMusic().rePlayBGM("palace");
    }

    int count() const { return static_cast<int>(seats_.size()); }

    /// Of a title's first tab, from 1; 1 when it has none.
    int getIndex(std::optional<int> honorID) const {
        const auto found = std::ranges::find(seats_, honorID.value_or(0), &Seat::honorID);
        return found == seats_.end() ? 1 : static_cast<int>(found - seats_.begin()) + 1;
    }

    void addTabs() {
        strip_ = add(newScrollView({.size = {545, 120}, .axes = ScrollAxes::horizontal, .padding = {.right = 3}}),
                     stripPlace);
        for (int index = 1; index <= count(); ++index) {
            const auto choose = [this, index] {
                if (index == current_) return;
                gMusic().playEffect("button");
                switchTo(index);
            };
            const int honorID = seats_[index - 1].honorID;
            tabs_.push_back(strip_->add(ui::newButton({.image = tabPicture(honorID), .onRelease = {*this, choose}}),
                                        {50 + tabSpan * (index - 1), 60}));
        }
        if (count() > tabsInSight) strip_->scrollToPosition({.x = 50 - 50 * current_});
    }

    void setLight() {
        for (int index = 1; index <= count(); ++index) {
            const auto lit = tabPicture(seats_[index - 1].honorID, index == current_ ? "_over" : "");
            static_cast<Image&>(tabs_[index - 1]->normalImage()).setPicture(lit);
        }
    }

    Ref<Node> addArrow(std::string_view tag, double atX, int step) {
        const auto turn = [this, step] {
            const auto blocker = add(ui::newMaskLayer());
            after(400ms, {*blocker, [blocker] { blocker->remove(); }});
            switchTo(current_ + step);
        };
        auto arrow = insertWithTag(
            tag, ui::newButton({.image = "assets/image/button/btn63.png", .onRelease = gUI::withClick({*this, turn})}),
            {atX, 700});
        animations::breathingScale(*arrow);
        return arrow;
    }

    void showPage(double atX) {
        discard(page_);
        page_ = gallery_->add(make<SeatPage>(seats_[current_ - 1]), {atX, 0});
        setLight();
    }

    void switchTo(int index) {
        if (seats_.empty()) return;
        const double offset = index < current_ ? -screen::width : screen::width;
        current_ = index < 1 ? count() : index > count() ? 1 : index;
        if (count() > tabsInSight)
            strip_->scrollToPosition({.x = -tabSpan * std::clamp(current_ - 3, 0, count() - tabsInSight)});

        const Action arrive{*this, [this, blocker = add(ui::newMaskLayer())] {
                                page_->showName(true);
                                blocker->remove();
                            }};
        const auto slideIn = [this, offset, arrive] {
            showPage(screen::center.x + offset);
            page_->showName(false);
            tween::to(*page_, {.x = screen::center.x, .time = slideTime, .onComplete = arrive});
        };
        page_->showName(false);
        tween::to(*page_, {.x = screen::center.x - offset, .time = slideTime, .onComplete = {*this, slideIn}});
    }

    std::vector<Seat> seats_;  // Those that have a tab.
    int current_ = 1;
    Ref<ScrollView> strip_;
    std::vector<Ref<ui::Button>> tabs_;
    Ref<Group> gallery_;
    Ref<SeatPage> page_;
};

const SceneEntry<PalaceView> entry{"map.palaceView"};

}  // namespace
}  // namespace tavorin::palace
