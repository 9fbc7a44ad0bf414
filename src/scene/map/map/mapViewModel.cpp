/*
 * Fetches the red dots and redeems gift codes, writing the results into the user model before the
 * screen's callback runs. It also tells from the server's table whether a raid is on.
 */
#include "scene/map/map/mapViewModel.h"

#include "data/serverData.h"
#include "data/tables/raidWindow.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::cityMap {
namespace {

/// The slot of `isAddRed` for each flag of the reply. The list of VIP welfare follows them.
constexpr int redSlots[] = {2, 5, 8, 9, 10, 14, 15, 16, 17, 18};
// Added to the current time after each refusal: refused at 100, the next code is sent from 105 on,
// while at 104 it is still turned away.
constexpr GameTime refusedCodePause = 5;

// `other` stands in when the reply has no status; it gets no toast.
enum class CodeStat { redeemed = 0, unknownCode = -1, unknownGift = -2, used = -3, other = 1 };

void toastOutcome(CodeStat status) {
    if (status == CodeStat::redeemed) gUI::toast("兌換完成");
    if (status == CodeStat::unknownCode) gUI::toast("兌換碼不存在");
    if (status == CodeStat::unknownGift) gUI::toast("兌換禮包不存在");
    if (status == CodeStat::used) gUI::toast("兌換碼已經使用");
}

Gift receiveGift(const Awards& awards) {
    Gift gift{.awards = awards};
    for (const AwardTuple& award : awards) {
        // With several wives in one gift the last is kept.
        if (award.kind == AwardKind::wife) gift.wifeID = award.id;
    }
    // The awards are booked first, so that a wife who comes with them can be found and unlocked
    // below.
    userModel().award(awards);
    if (WifeModel* wife = gift.wifeID ? userModel().wife(*gift.wifeID) : nullptr) wife->setUnLock();
    return gift;
}

void mappingRed(const Row& info) {
    SceneData& state = userModel().sceneData;
    // Counts on from 1: the ten flags are at 1 to 10, which leaves `position` at 11 for the
    // welfare list. A slot added to `redSlots` moves that list too.
    int position = 1;
    for (const int slot : redSlots) state.isAddRed[slot] = info.integer(position++);
    const std::vector<int> welfareTaken = info.integers(position);
    state.vipWelfare = {welfareTaken.begin(), welfareTaken.end()};
}

}  // namespace

void MapViewModel::reqRed(Action done) {
    request(
        {.cmd = "030102", .isAsyn = true}, [](const Json& reply) { mappingRed(reply["info"]); }, done);
}

void MapViewModel::reqCDKey(const std::string& code, Callback<void(const Gift&)> done) {
    // A code entered too early is not sent, and `done` is not called.
    if (userModel().sceneData.CDKeyCoolTime > timelib::getCurTime()) {
        gUI::toast("輸入太頻繁，請稍后再試");
        return;
    }
    const auto receive = [](const Json& reply) {
        const auto status = static_cast<CodeStat>(reply["codeStat"].integer(1, static_cast<int>(CodeStat::other)));
        // Success returns before the pause is set, so several good codes can follow one another.
        // Any other status starts the pause and passes on an empty gift, which `tell` doesn't hand
        // to `done`.
        if (status == CodeStat::redeemed) return std::tuple(status, receiveGift(parseAwards(reply.list("info"))));
        userModel().sceneData.CDKeyCoolTime = timelib::getCurTime() + refusedCodePause;
        return std::tuple(status, Gift{});
    };
    const auto tell = [done](CodeStat status, const Gift& gift) {
        toastOutcome(status);
        if (status == CodeStat::redeemed) done(gift);
    };
    request({.cmd = "091000", .data = {{"code", code}}}, receive, tell);
}

bool MapViewModel::isOpenRaid() {
    const GameTime now = timelib::getCurTime();
    return std::ranges::any_of(serverData().table<RaidWindowRow>(), [now](const RaidWindowRow& window) {
        // Both ends are excluded: a window from 100 to 200 is open at 101 and at 199, but not at
        // 100 or 200. One open window is enough, and an empty table means closed.
        return window.startToday() < now && now < window.endToday();
    });
}

}  // namespace tavorin::cityMap
