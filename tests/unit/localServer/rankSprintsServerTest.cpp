#include <gmock/gmock.h>

#include "base/awards.h"
#include "localServer/worldFixture.h"
#include "support/linkFixture.h"

namespace tavorin::server {
namespace {

// Every sprint runs from yesterday for four days, is tallied for an hour and claimed for two days.
class SprintWorld : public WorldTest {
protected:
    SprintWorld() {
        start(freshArea);
        patch(R"({"money": 5000, "gold": 0})");
    }

    Json send(std::string_view cmd, int rankType) { return command(cmd, Json::object({{"rankType", rankType}})); }
    Json rowOf(int rankType) {
        const Json info = command("090700")["info"];
        for (const Json& row : info.elements()) {
            if (row.integer(1) == rankType) return row;
        }
        return {};
    }
    void spendSilver(Amount amount) {
        Call call = makeCall();
        take(call, AwardTuple::of(PlayerValue::money, amount));
    }

    static constexpr Time aEnd = startOfDay(noon) + 3 * day - 1;
};

TEST_F(SprintWorld, SpendingRanksFromTheFirstVisitAndTheTallyHoldsAfterTheRun) {
    EXPECT_EQ(command("090700")["info"].size(), 10);
    EXPECT_EQ(rowOf(7), R"([7, "未上榜", 0])"_json);
    spendSilver(300);
    EXPECT_EQ(rowOf(7), R"([7, 1, 0])"_json);
    Json list = send("090701", 7);
    EXPECT_EQ(list["info"], R"([1, 300])"_json);
    EXPECT_EQ(list["rank"][1].amount(3), 300);
    EXPECT_THROW(send("090703", 7), Refusal);  // The alliances' list is of sprint 5 alone.

    now = aEnd + 1;
    EXPECT_EQ(send("090701", 7)["info"], R"([1, 300])"_json);
    spendSilver(100);  // After the tally: no longer counted.
    EXPECT_EQ(send("090701", 7)["info"], R"([1, 300])"_json);
    EXPECT_THROW(send("090702", 7), Refusal);  // Still tallied.
    now = aEnd + hour;
    EXPECT_EQ(send("090702", 7)["reward"].size(), 5);
    EXPECT_EQ(role.amount("gold"), 500);
    EXPECT_EQ(rowOf(7).integer(3), 1);
    EXPECT_THROW(send("090702", 7), Refusal);
    EXPECT_THROW(send("090702", 1), Refusal);  // Nothing grew: outside the prize line.
    EXPECT_EQ(role.amount("gold"), 500);
    now = aEnd + 2 * day + 1;
    EXPECT_EQ(command("090700")["info"].size(), 0);
    EXPECT_THROW(send("090701", 7), Refusal);
}

TEST_F(SprintWorld, CampaignProgressTravelsAsSevenDigitsAndTheAlliancesSprintWaitsForTheEnd) {
    command("090700");
    const Json own = send("090701", 10)["info"];
    ASSERT_TRUE(own[2].isText());
    EXPECT_EQ(own.text(2).size(), 7u);
    EXPECT_EQ(own.text(2), "0010101");
    EXPECT_EQ(rowOf(5).integer(3), 0);
    now = aEnd;
    EXPECT_EQ(rowOf(5).integer(3), 2);
    EXPECT_THROW(send("090704", 5), Refusal);  // No alliance, and the tally is not done.
}

}  // namespace
}  // namespace tavorin::server
