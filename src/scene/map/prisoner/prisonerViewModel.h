#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"

namespace tavorin::prison {

/// By prisoner number.
struct Prisoner {
    static constexpr std::string_view table = "mapPrisoner";
    static Prisoner parse(const Json& record);

    /// The one who follows all the others, and whose educations have no limit.
    static constexpr int specialID = 10;

    int prisonerID = 0;
    std::string name;
    Amount needPrestige = 0;
    int maxTimes = 0;  ///< Educations a day.
    Awards rewardFormat;
    int imageID = 0;  ///< Not of the table: the picture of the boss that he was.
};

class PrisonerViewModel : public ViewModel {
public:
    Amount prestige = 0;
    /// The position, from 1, of the prisoner to educate now; past the last one when the day's work is done.
    int prisonerID = 0;
    /// The educations that he has had today.
    int fightTimes = 0;
    /// In map order, then the special prisoner.
    std::vector<Prisoner> hadPrisonerConfig;

    bool getIsOpen() const override;
    void reqEnter(Action done) override;
    /// Educates the current prisoner, once or in one-key mode for as long as it lasts; or toasts why not.
    void reqFight(Callback<void(const Awards&)> done);

    int capturedCount() const { return static_cast<int>(hadPrisonerConfig.size()); }
    /// Null when all are done.
    const Prisoner* current() const;
    /// False for the special prisoner, who has no blood bar.
    bool isCurrentRegular() const { return prisonerID <= regularCount_; }
    /// The share of today's educations that the current prisoner has yet to take, from 0 to 100.
    double bloodPercent() const;
    bool isOneKeyUnlocked() const;
    static Amount dailyOutput();

    /// The table's last row for a number that it lacks.
    static Prisoner getPrisonerConfig(int number);
    /// A new line at each opening bracket.
    static std::vector<std::string> getSplitName(std::string_view name);
    /// Only the names: "銀兩、糧草".
    static std::string getAwardToStr(const Awards& awards);

private:
    void mappingEnter(const Json& reply);
    void progressHadPrisonerConfig();
    std::optional<std::string_view> findRefusal() const;

    int regularCount_ = 0;  // Captured or not.
};

}  // namespace tavorin::prison
