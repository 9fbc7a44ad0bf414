/*
 * Lays a sheet over the screen with a cell for each share in the view model's expInfo(), showing
 * the wife's gain and her miracles, and adds a banner per miracle. The gains are not yet booked
 * while the sheet is up: the cells compare the new totals with her present experience, and the
 * removal of the sheet calls addWifeExp(). Taps close it only after half a second, and then on the
 * cover and on the list alike.
 */
#include "scene/home/wife/summonsSheet.h"

#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "tools/grid.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::wives {
namespace {

constexpr Size listSize{550, 1100};
constexpr double cellSpacing = 270;

Ref<Group> newCell(const SummonsShare& share) {
    auto cell = newGroup();
    cell->add(newImage("assets/image/bg/bg197.png"), {0, -35});
    const auto window = cell->add(newContainer({180, 180}), {0, -35});
    window->add(wifeFigure::createFullBody(share.wifeID), {0, -85}, anchor::top)->setScale(0.25);
    cell->add(newImage("assets/image/bg/bg16.png", {250, 36}), {0, 82});
    // newExp is her total after the summons, not the gain: a total of 130 against a present 100
    // shows +30. The cell must therefore be built before addWifeExp(), or it would show +0.
    const double gain = static_cast<double>(share.newExp) - static_cast<double>(WifeModel::getWifeExp(share.wifeID));
    cell->add(ui::newMultiText({.texts = {"紅顏經驗", {" +" + numlib::text(gain), gColor::green}},
                                .size = 24,
                                .defaultColor = gColor::color3}),
              {0, 82}, anchor::center);
    if (share.miracles > 0) {
        cell->add(newText(fmt::format("觸發神跡 x{}", share.miracles), {.size = 22, .color = Color::of(0x5c72a9)}),
                  {0, 116});
    }
    return cell;
}

class SummonsSheet final : public Group {
public:
    explicit SummonsSheet(Ref<WifeViewModel> model) : model_(std::move(model)) {
        constexpr Point titlePlace{screen::center.x, 90};
        music_ = gMusic().playEffect("up_bgm");
        // Tied to the removal rather than to close(), so the experience is booked whichever way
        // the sheet goes.
        onRemove({*this, [this] { model_->addWifeExp(); }});
        const auto cover = add(ui::newMaskLayer(1));
        add(newImage("assets/image/tip/tip130.png"), titlePlace);
        add(particleLoader::newEmitter("assets/particle/4.json"), titlePlace);
        add(newText("一鍵傳喚不觸發生子", {.size = 26, .color = gColor::yellow}), {screen::center.x, 180});
        const auto list = add(newScrollView({.size = listSize}), {screen::center.x, 765});
        fill(*list);
        announceMiracles();
        // The list would keep the taps on it from the layer beneath.
        const auto sensor =
            list->add(newSensor({listSize.width, std::max(listSize.height, list->contentSize().height)}), {0, 0},
                      anchor::topLeft);
        // The wait is as long as the cells' fade, so a tap made while they appear does not close
        // the sheet.
        after(500ms, {*this, [this, cover, sensor] {
                          for (const auto& area : {cover, sensor}) area->onTap({*this, [this] { close(); }});
                      }});
    }

private:
    void fill(ScrollView& list) {
        for (int index = 0; const SummonsShare& share : model_->expInfo()) {
            const Point place = Point(listSize.width / 2, 0) + layout::gridCentre(index, 2, {cellSpacing, cellSpacing});
            tween::from(*list.add(newCell(share), place), {.alpha = 0, .time = 500ms});
            ++index;
        }
    }

    void announceMiracles() {
        int count = 0;
        for (const SummonsShare& share : model_->expInfo()) count += share.miracles;
        // Shares with 2, 0 and 1 miracles give three banners, 400 ms apart. With a sum of 0 no
        // timer is started.
        if (count > 0) every(400ms, {*this, [this] { add(gUI::miracle(gUI::Miracle::wives)); }}, count);
    }

    void close() {
        gMusic().stopChannel(music_);
        gMusic().playEffect("button");
        remove();
    }

    Ref<WifeViewModel> model_;
    std::optional<int> music_;
};

}  // namespace

void showOneKeySummonResult(Group& screen, const Ref<WifeViewModel>& model) {
    screen.add(make<SummonsSheet>(model));
}

}  // namespace tavorin::wives
