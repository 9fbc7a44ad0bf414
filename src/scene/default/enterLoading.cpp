#include "scene/default/enterLoading.h"

#include <array>
#include <cmath>

#include "engine/system/random.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "ui/ui.h"

namespace tavorin::login {
namespace {

constexpr Milliseconds lookInterval = 500ms;
constexpr Milliseconds patience = 10s;
constexpr Point barCentre{375, 1190};

constexpr std::array tips{
    "提升武力可減少士兵消耗",      "提升智力可提高銀兩征收",          "提升政治可提高糧草征收",
    "提升魅力可提高士兵招募",      "排行榜膜拜可以獲得元寶哦~",       "皇宮膜拜可以獲得元寶哦~",
    "門客總資質為衙門論戰攻擊力",  "門客總屬性為衙門論戰血量",        "尋訪有幾率獲得心儀紅顏哦~",
    "稀有門客擁有增益光環哦~",     "紅顏親密度影響子嗣升級屬性哦~",   "成年子嗣可以進行聯姻哦~",
    "BOSS副本可以獲得封爵道具哦~", "封爵道具可以提高門客等級上限哦~", "教育犯人可以獲得大量資源哦~"};

}  // namespace

EnterLoading::EnterLoading(std::shared_ptr<const EnterResult> result, Action onGivenUp)
    : result_(std::move(result)), onGivenUp_(std::move(onGivenUp)) {
    add(ui::newMaskLayer());
    add(newImage("assets/image/bg/bg3.jpg", screen::size), screen::center);
    add(newImage("assets/image/login/loadingTrack.png"), barCentre);
    bar_ = gUI::pakProgress(add(ui::newSprite9Image("assets/image/progress/progress18.png", {650, 23}), barCentre));
    ball_ = add(newImage("assets/image/other/progressBall.png"), {30, barCentre.y});
    add(newText(std::string("溫馨小提示：") + rng().pick(tips), {.size = 26}), barCentre + Point(0, 66));

    runBar(80, 544, 5000ms);
    looking_ = every(lookInterval, {*this, [this] { look(); }}, patience / lookInterval);
    after(patience, {*this, [this] { giveUp(); }});
}

void EnterLoading::look() {
    if (*result_ == EnterResult::waiting) return;
    looking_.cancel();
    const char* next = *result_ == EnterResult::home ? "home.homeView" : "default.storyView";
    runBar(100, 680, 800ms, {*this, [next] { gFunc::gotoScene(next); }});
}

void EnterLoading::runBar(double value, double ballX, Milliseconds time, Action onArrival) {
    const auto fill = [this, from = bar_.value(), value](double way) { bar_.setValue(std::lerp(from, value, way)); };
    tween::cancel(*ball_);
    tween::to(*ball_, {.x = ballX, .time = time, .onUpdate = {*this, fill}, .onComplete = std::move(onArrival)});
}

void EnterLoading::giveUp() {
    gUI::toast("登錄失敗");
    onGivenUp_();
    remove();
}

}  // namespace tavorin::login
