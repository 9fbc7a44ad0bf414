#pragma once

#include <map>
#include <optional>

#include "data/awardTuple.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/rankDialog.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

namespace tavorin::feast {

enum class JoinType { goldGift = 1, richGoldGift, propGift, disruption };

/// A kind of feast, by its position: 1 the family feast, 2 the official feast.
struct FeastBaseRow {
    static constexpr std::string_view table = "feastBase";
    static FeastBaseRow parse(const Json& record);

    int feastType = 0;
    std::string name;
    Amount holdGold = 0;
    Awards holdFormat;
    int seatNum = 0;
    std::int64_t expiredSeconds = 0;
};

/// A way to take a seat, by its position.
struct FeastJoinRow {
    static constexpr std::string_view table = "feastJoin";
    static FeastJoinRow parse(const Json& record);

    int joinType = 0;
    std::string name;
    /// The first is the cost that is shown and tested.
    Awards joinFormat;
    /// Negative for a disruption.
    Amount holdScore = 0;
};

struct FeastExchangeRow {
    static constexpr std::string_view table = "feastExchangeDic";
    static FeastExchangeRow parse(const Json& record);

    int exchangeID = 0;
    Awards exchangeFormat;
    Awards costFormat;
};

/// A feast as the street shows it. Type 0 is an empty place.
struct StreetFeast {
    std::string hostName;  ///< Empty once the feast is over.
    Amount hostID = 0;
    int type = 0;
    GameTime openTime = 0;
    bool isMarked = false;  ///< Colours a family feast's host.
};

struct StreetPlace {
    int number = 0;
    StreetFeast current;
    /// The feast that the current one took the place of.
    StreetFeast replaced;
};

/// The feast on show.
struct FeastInfo {
    std::string hostName;
    int type = 0;
    Amount hostID = 0;
    GameTime openTime = 0;
    playerFigure::Look look;
};

struct Guest {
    std::string name;
    int seat = 0;
    Amount userID = 0;
    int joinType = 0;
    playerFigure::Look look;
};

/// A guest who came while the host was away.
struct AbsentGuest {
    std::string name;
    int joinType = 0;
};

struct ExchangeSlot {
    int slot = 0;
    int exchangeID = 0;
    /// In tenths of the full price.
    double discount = 10;
    bool isBought = false;
};

struct ExchangeInfo {
    double surTotal = 0;
    std::vector<GameTime> refreshInfo;
    /// Allowed, used, and the gold step of a paid refresh.
    std::vector<Amount> exchangeRefNumInfo;
};

struct InquiredFeast {
    std::string hostName;
    int type = 0;
    int seatsTaken = 0;
    GameTime openTime = 0;
};

struct InquireInfo {
    /// Nothing when the number belongs to no player.
    std::optional<InquiredFeast> info;
    std::string userID;
};

struct PastFeast {
    std::string holdTime;
    int type = 0;
    int guests = 0;
    Amount score = 0;
    int disrupters = 0;
};

struct Enemy {
    Amount userID = 0;
    std::string name;
    Awards disruption;
    GameTime time = 0;
    int feastType = 0;  ///< Of the feast that the enemy holds now; 0 for none.
    GameTime openTime = 0;
};

/// The player's own feast and visits.
struct JoinFeastInfo {
    /// Allowed and used.
    std::vector<int> joinNumList;
    /// Whether the player's own feast runs; not the feature's switch of the player state.
    int isOpenFeast = 0;
    GameTime openFeastTime = 0;
    int visitIsRed = 0;
    int isHaveEnemyFeast = 0;
};

struct FeastData {
    JoinFeastInfo joinFeastInfo;
    std::vector<StreetPlace> feastList;
    ExchangeInfo exchangeInfo;
    std::vector<ExchangeSlot> exchangeList;
    InquireInfo inquireInfo;
    FeastInfo feastInfo;
    std::vector<Guest> tNotice;
    std::vector<PastFeast> myFeastListInfo;
    std::vector<Enemy> myEnemyListInfo;
    std::vector<std::string> myRankInfo;
    std::vector<gUI::RankEntry> feastScoreRank;
    std::vector<int> result;
    std::vector<AbsentGuest> leave;
};

struct JoinRequest {
    int deskIndex = 0;
    int iFoodType = 0;
    Amount userID = 0;
    GameTime holdTime = 0;
    Awards consumeFormort;
};

struct OpenRequest {
    int feastType = 0;
    Amount costGold = 0;
    Awards costProp;
    int isOpen = 1;
};

/// The feasts: the player's own, those of others on the street, the visits, the points shop and the rank.
class FeastViewModel : public ViewModel {
public:
    bool getIsOpen() const override;
    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);

    void reqIntoExchange(Action done);
    void reqRefExchange(int iType, Action done);
    void reqExchange(int exchangeID, int exchangeIndex, Callback<void(const Awards&)> done);
    void reqVisitMessage(Action done);
    void reqInquire(const std::string& userID, Action done);
    void reqOpenFeast(const OpenRequest& request, Action done);
    /// Without a place number for a feast reached by number or from the messages.
    /// The host is a number, or the text typed into the lookup.
    void reqIntoFeast(const Json& userID, GameTime openTime, std::optional<int> deskID, Action done);
    void reqJoinFeast(const JoinRequest& request, Callback<void(bool isMine, const Awards& awards)> done);
    void reqRankList(Action done);
    void reqGoMyFeast(Action done);

    const FeastData& data() const { return data_; }

    /// The cost and the score of a join type, looked up by its column.
    std::optional<FeastJoinRow> getFeastTotal(int joinType) const;
    /// Whether a seat is somebody else's, or nobody's.
    bool getIsOccupy(int seat) const;
    static bool isCheck(std::string_view text);
    /// By position.
    static const FeastBaseRow* getFeastConfig(int feastType);
    bool isChange(int slot) const;
    std::optional<double> getDiscountValue(int slot) const;
    struct ExchangeProps {
        std::map<int, AwardTuple> items;
        std::map<int, AwardTuple> costs;
    };
    ExchangeProps getExchangeProp() const;
    static std::string getFeastTypeName(int feastType);
    /// The score of the feast on show; negative when disruption outweighs the gifts.
    Amount getFeastCalInfo() const;
    bool getIsCanJoin(Amount hostID) const;
    bool getIsFeastOver(int placeNumber) const;

    int visitsLeft() const;
    /// Whether the player's own feast has ended and its result is still to be shown.
    bool isResultDue() const { return !data_.result.empty() && data_.result[0] == 1; }

private:
    void mappingExchange(const Json& reply);

    FeastData data_;
};

/// The price of a shop slot's item: its points at the discount, exactly.
double exchangePrice(const AwardTuple& cost, double discount);
/// Without trailing zeros: "80", "10.5".
std::string priceText(double price);
/// The join type's `holdScore` by position; 0 for an unknown type.
Amount scoreOfPosition(int joinType);
/// By the `joinType` column.
Amount scoreOfJoinType(int joinType);
/// A reply's number that names a picture: only a whole number counts, else `fallback`.
int wholeNumber(const Json& value, int fallback = 0);

}  // namespace tavorin::feast
