#pragma once

#include <map>
#include <optional>

#include "data/awardTuple.h"
#include "data/clientTables.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/viewModel.h"

namespace tavorin::visits {

enum class FindType { wife = 1, gain = 2, loss = 3, nothing = 4 };
/// What automatic relief pays with.
enum class AutoType { none = 0, both = 1, silver = 2, food = 3 };

/// What one visit brought.
struct FindResult {
    FindType fType = FindType::nothing;
    int wifeID = 0;
    bool isWilling = false;  ///< She would marry the player.
    Awards award;            ///< Of a gain or a loss.
};

/// What came of meeting a wife on a one-key visit.
struct WifeEvent {
    enum class Kind { married, liking, favor };
    Kind kind{};
    int wifeID = 0;
};

struct OneKeyOutcome {
    std::vector<FindResult> tResult;
    /// One for each result that is a wife, in the same order.
    std::vector<WifeEvent> tUnLockWife;
};

bool isOwnWife(int wifeID);

class FindViewModel : public ViewModel {
public:
    static constexpr int staminaPill = 54;
    /// Time and relief raise luck this far, and luck turns up to `highestLuck`.
    static constexpr int fullLuck = 90;
    static constexpr int highestLuck = 100;
    static constexpr GameTime luckCoolTime = 900;
    static constexpr GameTime physicsCoolTime = 1800;

    gFunc::RegeneratingCount luck;
    gFunc::RegeneratingCount power;
    int dTimes = 0;  ///< Reliefs today.
    int lTimes = 0;  ///< Luck turns today.
    AutoType autoType = AutoType::none;
    /// The luck that automatic relief keeps up. Written directly, it lasts only as long as the screen.
    int autoLuck = 80;

    bool getIsOpen() const override;
    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);
    /// Brings luck and stamina up to date.
    void recover();

    /// Of the next relief, in silver or food.
    Amount getNeedValue() const;
    /// Of a luck turn that is not free, by the nearest band of luck; nothing when there is no band.
    std::optional<Amount> getLuckGold() const;
    /// What automatic relief will cost, in silver or food, if all stamina is spent.
    double getNeedValueOne() const;
    bool hasFreeTurn() const;

    // Both outlast the screen, until a visit hands them to the server.
    void setAutoType(bool silverOn, bool foodOn);
    void setAutoLuck(int level);

    /// The amounts of a loss come back negative. A wife who is willing joins only with `marryAnimation`.
    void reqReward(Callback<void(const FindResult&)> done);
    void reqOneReward(Callback<void(const OneKeyOutcome&)> done);
    /// A relief in silver or food, or a luck turn in gold.
    void reqRelieve(PlayerValue reliefType, Callback<void(Amount luckGained)> done);
    void reqProp(Action done);

    /// Where in the town a result is shown, and with which words: the server does not say.
    static FindEvent getFindbuild(const FindResult& result);
    /// Her greeting, which is warmer at each new meeting.
    std::string getChat(int wifeID, bool isNewMeeting);
    /// Ends a single visit: a willing wife joins the household.
    static void marryAnimation(const FindResult& result);
    /// The same without the celebration, for a visit that is cut short.
    static void takeBride(const FindResult& result);

private:
    void mappintBaseInfo(const Row& info);
    bool checkCanLook() const;
    bool checkCanRelieve(double cost) const;
    template <class Read, class Done>
    void sendVisit(std::string cmd, Read read, Done done);

    std::map<int, int> findWife_;  // The level of each wife's greeting.
};

}  // namespace tavorin::visits
