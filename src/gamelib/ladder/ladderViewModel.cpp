/*
 * Sends a ladder's requests and folds the replies into its state. Enter and fight replies both end
 * in `mappingEnter`, which reads the progress and notes whether the step changed; a fight reply
 * first pays out its awards and drops the held one-key costs. The commands and names come from
 * `terms`, so the same code serves more than one ladder.
 */
#include "gamelib/ladder/ladderViewModel.h"

#include <fmt/format.h>

#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::ladder {

Amount LadderViewModel::funds() const {
    // The amount of 0 is a filler: the tuple only says which currency to look up.
    return userModel().getCurNumber(AwardTuple::of(terms.currency, 0));
}

void LadderViewModel::reqEnter(Action done) {
    call({.cmd = terms.enterCmd, .ackFunc = {*this, [this, done](const Json& reply) {
                                                 mappingEnter(reply);
                                                 done();
                                             }}});
}

void LadderViewModel::reqEnterOneKey(Action ready) {
    // Costs already held are used without another request, even when the list is empty.
    if (oneKeyData) return offerOneKey(ready);
    call({.cmd = terms.costsCmd, .ackFunc = {*this, [this, ready](const Json& reply) {
                                                 oneKeyData = reply.amounts("info");
                                                 offerOneKey(ready);
                                             }}});
}

void LadderViewModel::offerOneKey(const Action& ready) const {
    if (!oneKeyData->empty()) return ready();
    gUI::toast(fmt::format("{}不足一鍵{}！", terms.currencyName, terms.name));
}

void LadderViewModel::reqOneKeyFight(int levelNum, Callback<void(int)> done) {
    const auto acknowledge = [this, done](const Json& reply) {
        // Read before `settle`, which moves the step: going from 5 to 8 reports 3 steps won.
        const int before = currentStep();
        settle(reply, gFunc::conbineFormat(parseAwards(reply.list("pkReward"))));
        done(currentStep() - before);
    };
    call({.cmd = terms.oneKeyCmd, .data = {{"levelNum", levelNum}}, .ackFunc = {*this, acknowledge}});
}

void LadderViewModel::reqRank(Callback<void(const Rank&)> done) {
    const auto acknowledge = [this, done](const Json& reply) {
        done({.entries = reply.each(terms.rankField, gUI::parseRankEntry),
              .ownPlace = reply["rank"].text(1),
              .ownScore = reply["rank"].text(2)});
    };
    call({.cmd = terms.rankCmd, .ackFunc = {*this, acknowledge}});
}

int LadderViewModel::parseStep(const Json& value) {
    constexpr int highestStep = 100'000;
    // A value of 0 or below becomes 1, so the steps start from 1.
    return std::clamp(value.asInteger(), 1, highestStep);
}

void LadderViewModel::settle(const Json& reply, Awards awards) {
    // The player is paid before the awards are moved from, as the list is not to be read after
    // that.
    userModel().award(awards);
    awardWin = std::move(awards);
    // The costs were counted from the step before the fight, so the next request has to fetch them
    // again.
    oneKeyData.reset();
    mappingEnter(reply);
}

void LadderViewModel::mappingEnter(const Json& reply) {
    // Kept from before the reply is read, since `readProgress` may change the step that it is
    // compared with.
    const int before = currentStep();
    readProgress(reply);
    isWin = currentStep() != before;
    refTime_ = timelib::get24Sec();
}

}  // namespace tavorin::ladder
