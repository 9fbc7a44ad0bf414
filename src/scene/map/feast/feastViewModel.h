#pragma once

#include <map>
#include <optional>

#include "gamelib/viewModel.h"
#include "scene/map/feast/feastRecords.h"
#include "scene/map/feast/feastTables.h"

namespace tavorin::feast {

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
/// The discount that a slot's badge shows: a whole number of tenths from 1 to 9, else 10, which shows none.
int discountBadge(double discount);
/// Without trailing zeros: "80", "10.5".
std::string priceText(double price);
/// A reply's number that names a picture: only a whole number counts, else `fallback`.
int wholeNumber(const Json& value, int fallback = 0);

}  // namespace tavorin::feast
