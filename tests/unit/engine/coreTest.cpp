#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace tavorin {
namespace {

TEST(Callback, FallsSilentAndFreesItsCapturesWhenTheOwnerEnds) {
    auto calls = std::make_shared<int>(0);
    auto owner = make<Object>();
    const Callback<int(int)> callback{*owner, [calls](int step) { return *calls += step; }};
    EXPECT_EQ(callback(2), 2);

    owner = nullptr;
    EXPECT_EQ(callback(2), 0);
    EXPECT_EQ(calls.use_count(), 1);
}

TEST(Callback, MayEndItsOwnOwner) {
    auto owner = make<Object>();
    std::string seen;
    const Action action{*owner, [&, word = std::string(40, 'x')] {
                            owner = nullptr;
                            seen = word;
                        }};
    action();
    EXPECT_EQ(seen.size(), 40u);
}

TEST(Json, ReadsWhateverArrives) {
    const Json reply = *Json::parse(R"({"row": [7, "12", 2.9, null, "x", 1e300], "sparse": {"2": 999900000000}})");
    const Row& row = reply["row"];
    EXPECT_EQ(reply.integers("row"), (std::vector<int>{7, 12, 2, 0, 0, INT32_MAX}));
    EXPECT_EQ(row.text(1), "7");
    EXPECT_EQ(row.integer(0, -1), -1);
    EXPECT_EQ(row.integer(7, -1), -1);
    EXPECT_EQ(reply["sparse"].amount(2), 999'900'000'000);
    EXPECT_TRUE(reply["absent"]["deeper"].list(3).empty());
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(1'000'000, '[')}) {
        EXPECT_FALSE(Json::parse(text));
    }
}

TEST(Json, MergesAndWrites) {
    Json world = Json::object({{"role", Json::object({{"gold", 1}, {"name", "沈"}})}, {"mail", Json::array({1})}});
    world.merge(*Json::parse(R"({"role": {"gold": 5.0}, "mail": null, "rows": [[1, 2.5]]})"));
    EXPECT_EQ(world.dump(), R"({"role":{"gold":5,"name":"沈"},"rows":[[1,2.5]]})");
}

}  // namespace
}  // namespace tavorin
