/*
 * Holds the affairs as the server last reported them and carries the count on between replies.
 * Entering and answering both read the state through mappingEnter, while a used prop and a
 * finished cooling period raise the count locally. The question and its awards are looked up in
 * the server's table by the IDs held here.
 */
#include "scene/home/affairs/affairsViewModel.h"

#include "data/clientData.h"
#include "data/serverData.h"
#include "gamelib/gReq.h"
#include "model/userModel.h"
#include "util/common.h"

namespace tavorin::affairs {
namespace {

Answer parseAnswer(const Json& record) {
    return {record.integer("answerID"), record.text("answerTxt"), parseAwards(record.list("rewardFormat"))};
}

Question parseQuestion(const Json& record) {
    return {record.integer("questionID"), record.text("questionTxt"), record.each("answer", parseAnswer)};
}

struct AffairRow {
    static constexpr std::string_view table = "affairs";
    static AffairRow parse(const Json& record) { return {record.each("question", parseQuestion)}; }

    std::vector<Question> question;
};

int coolingPeriod() {
    return valueOr(clientData().data().producing, static_cast<int>(ProducingSlot::affairs)).cool;
}

// Affairs 1, 2 and 3 go by the output of money, food and soldiers, in the order of the array;
// other IDs give 0. Office level 2 with an output of 1000 gives 5000 + 0.1 * 2 * 1000 = 5200.
Amount baseAmount(int affairsID) {
    static constexpr PlayerValue measures[] = {PlayerValue::money, PlayerValue::food, PlayerValue::soldier};
    if (affairsID < 1 || affairsID > std::ssize(measures)) return 0;
    return common::getIntPart(5000 + 0.1 * userModel().data.officeLV *
                                         userModel().getProducingNumber(measures[affairsID - 1]));
}

}  // namespace

void AffairsViewModel::reqEnter(Action done) {
    request(
        {.cmd = "030300"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void AffairsViewModel::mappingEnter(const Json& reply) {
    // The cap leaves the int room for the later additions of props and recovered affairs.
    constexpr int mostTimes = 1'000'000;
    const Row& record = reply["affairs"];
    lastTimes_ = std::min(record.integer(1), mostTimes);
    coolTime_ = record.amount(2);
    affairsID_ = record.integer(3);
    questionID_ = record.integer(4);
}

void AffairsViewModel::reqProgressAffairs(int answerID, Callback<void(const Awards&)> done) {
    // The new state and the award are both in place before done runs, so a caller can redraw from
    // the models at once.
    const auto receive = [this](const Json& reply) {
        mappingEnter(reply);
        const Awards reward = parseAwards(reply.list("reward"));
        userModel().award(reward);
        return reward;
    };
    request({.cmd = "030301", .data = {{"answerID", answerID}}}, receive, done);
}

void AffairsViewModel::reqUseProp(int count, Action done) {
    gReq().reqUseProp({.propID = addTimesPropID, .num = count}, {*this, [this, count, done] {
                                                                     // The count goes up here, without a new state from
                                                                     // the server, and before done reads it.
                                                                     lastTimes_ += count;
                                                                     done();
                                                                 }});
}

// The pointer leads into the table's row, which the caller does not own.
const Question* AffairsViewModel::getQuestionConfig() const {
    const AffairRow* affair = serverData().row<AffairRow>(affairsID_);
    if (!affair) return nullptr;
    const auto found = std::ranges::find(affair->question, questionID_, &Question::questionID);
    return found == affair->question.end() ? nullptr : &*found;
}

// Works on a copy, so the table keeps its own figures. Resources take an amount that depends on
// the affair and not on the kind of resource, exp takes the office level, and other awards stay as
// listed.
Awards AffairsViewModel::getAnswerAward(const Answer& answer) const {
    Awards awards = answer.rewardFormat;
    for (AwardTuple& award : awards) {
        const bool isResource =
            award.is(PlayerValue::soldier) || award.is(PlayerValue::money) || award.is(PlayerValue::food);
        if (isResource) award.amount = baseAmount(affairsID_);
        if (award.is(PlayerValue::exp)) award.amount = userModel().data.officeLV;
    }
    return awards;
}

// Falls below zero once the affair is overdue. A period of 600 begun at 1000 leaves 150 at 1450.
std::int64_t AffairsViewModel::getAffairsCoolTime() const {
    return coolingPeriod() + coolTime_ - timelib::getCurTime();
}

bool AffairsViewModel::recover() {
    const bool isDue = lastTimes_ <= 0 && getAffairsCoolTime() <= 0;
    if (isDue) addAffairsTimes();
    return isDue;
}

void AffairsViewModel::addAffairsTimes() {
    ++lastTimes_;
    // The start moves on by one period and not to the present, so overdue time counts towards the
    // next affair: begun at 1000 with a period of 600 and recovered at 1900, it leaves 300.
    coolTime_ += coolingPeriod();
}

}  // namespace tavorin::affairs
