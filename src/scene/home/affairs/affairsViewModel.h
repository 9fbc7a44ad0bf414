#pragma once

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

namespace tavorin::affairs {

/// The prop that adds an affair.
inline constexpr int addTimesPropID = 21;

struct Answer {
    int answerID = 0;
    std::string answerTxt;
    Awards rewardFormat;
};

struct Question {
    int questionID = 0;
    std::string questionTxt;
    std::vector<Answer> answer;
};

class AffairsViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqProgressAffairs(int answerID, Callback<void(const Awards& reward)> done);
    void reqUseProp(int count, Action done);

    /// The affairs in hand.
    int lastTimes() const { return lastTimes_; }
    int affairsID() const { return affairsID_; }
    /// Null when the table lacks the present question.
    const Question* getQuestionConfig() const;
    /// What an answer can be expected to bring. The server decides what it does.
    Awards getAnswerAward(const Answer& answer) const;

    /// Seconds until the next affair.
    std::int64_t getAffairsCoolTime() const;
    /// Regains an affair, without asking the server, if none is in hand and its time has come. Returns whether it did.
    bool recover();

private:
    void addAffairsTimes();
    void mappingEnter(const Json& reply);

    int lastTimes_ = 0;
    GameTime coolTime_ = 0;  // When the present cooling period began.
    int affairsID_ = 0;
    int questionID_ = 0;
};

}  // namespace tavorin::affairs
