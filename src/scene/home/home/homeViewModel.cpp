/*
 * Sends the home screen's two requests and turns their replies into state that other code reads.
 * Entering fills the bubble flags and the wives kept here, and writes salary, welfare and main
 * mission to the shared sceneData of the user model. Claiming grants the awards of the mission
 * stored there and then puts the reply's mission in its place, so it works on what an earlier
 * reply has left.
 */
#include "scene/home/home/homeViewModel.h"

#include "model/userModel.h"

namespace tavorin::home {
namespace {

constexpr int salarySlot = 2;
constexpr int vipWelfareSlot = 19;

struct Bubble {
    Figure figure;
    int slot;
    std::string_view text;
};

constexpr Bubble figureBubbleTexts[] = {
    {Figure::steward, 1, "大人尚有資產可打理"},
    {Figure::secretary, 3, "有政務等大人審批"},
    {Figure::wife, 4, "相公，還不來看我？"},
    {Figure::matchmaker, 7, "老爺，有新消息啦~ "},
    {Figure::children, 6, "爹爹~~"},
};

std::map<int, int> parseFlags(const Row& info) {
    std::map<int, int> flags;
    // One slot holds a list, the welfare taken.
    for (const auto& [slot, flag] : keyedRecords(info)) {
        if (!flag->isArray()) flags[slot] = flag->asInteger();
    }
    return flags;
}

}  // namespace

void HomeViewModel::reqEnter(Action done) {
    request(
        {.cmd = "030100"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void HomeViewModel::mappingEnter(const Json& reply) {
    const Row& info = reply["info"];
    centerButtonTip_ = parseFlags(info);
    unLockWives_ = reply.integers("wives");
    for (const int wifeID : unLockWives_) {
        // An ID that the user model doesn't know is skipped here but stays in unLockWives_.
        if (WifeModel* wife = userModel().wife(wifeID)) wife->setUnLock();
    }

    SceneData& state = userModel().sceneData;
    const std::vector<int> welfareTaken = info.integers(vipWelfareSlot);
    state.isAddRed = centerButtonTip_;
    state.isGetSalary = info.flag(salarySlot);
    state.vipWelfare = {welfareTaken.begin(), welfareTaken.end()};
    state.mainMission = parseMainMission(reply["mission"]);
}

void HomeViewModel::reqMainMission(Callback<void(bool)> done, Action onFailure) {
    const auto moveOn = [](const Json& reply) {
        std::optional<MainMission>& mission = userModel().sceneData.mainMission;
        // A copy, because `mission` refers to the shared state: the assignment below replaces its
        // awards, which the search for a servant still needs.
        const Awards awards = mission ? mission->awards : Awards{};
        userModel().award(awards);
        mission = parseMainMission(reply["mission"]);
        return std::ranges::any_of(awards, [](const AwardTuple& award) { return award.is(ServantAward::unlock); });
    };
    request({.cmd = "070200", .onFailure = std::move(onFailure)}, moveOn, done);
}

std::optional<std::string_view> HomeViewModel::getIsNeedShowChat(Figure figure) const {
    // Dereferenced without a check, so a new Figure needs a row in the table above.
    const Bubble& bubble = *std::ranges::find(figureBubbleTexts, figure, &Bubble::figure);
    // Only a flag of exactly 1 makes a figure speak: slot 3 at 1 gives the secretary's line, at 2
    // nothing.
    return valueOr(centerButtonTip_, bubble.slot) == 1 ? std::optional(bubble.text) : std::nullopt;
}

bool HomeViewModel::isLight(std::pair<int, int> highlight) {
    const auto [kind, goal] = highlight;
    // {2, 11} is highlighted, {1, 11} and {2, 13} are not.
    return kind == 2 && (goal == 11 || goal == 12 || goal == 29);
}

}  // namespace tavorin::home
