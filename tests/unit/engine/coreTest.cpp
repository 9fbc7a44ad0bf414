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

TEST(Json, NotesWhatIsReadAsWhatItIsNot) {
    const Json reply =
        *Json::parse(R"({"n": 5, "t": "12", "x": "x", "e": "", "f": true, "l": [1], "o": {"1": 2}, "m": -5, "h": 0.5})");
    const struct {
        const char* read;
        int (*count)(const Json& reply);
        bool isMisread;
    } reads[] = {
        {"a number, its text, an absent field, \"\" or a flag as a number",
         [](const Json& r) {
             return r.integer("n") + r.integer("t") + r.integer("no") + r.integer("e") + r.integer("f");
         },
         false},
        {"a sparse list by position, an absent one as a list",
         [](const Json& r) { return r["o"].integer(1) + r.size(); }, false},
        {"a number as a text", [](const Json& r) { return int(r.text("n").size()); }, false},
        {"a text that is no number as a number", [](const Json& r) { return r.integer("x"); }, true},
        {"a list as a number", [](const Json& r) { return r.integer("l"); }, true},
        {"an object as a text", [](const Json& r) { return int(r.text("o").size()); }, true},
        {"a field of a number", [](const Json& r) { return r["n"].integer(1); }, true},
        {"a text as a list", [](const Json& r) { return int(r.list("x").size()); }, true},
        {"a text as a flag", [](const Json& r) { return int(r.flag("x")); }, true},
        {"a whole count, or a number that may be absent, a text or a list",
         [](const Json& r) {
             return int(r.count("n") + r.count("t") + r.count("no") + r.optionalAmount("x").value_or(0) +
                        r.optionalInteger("l").value_or(0));
         },
         false},
        {"a negative count", [](const Json& r) { return int(r.count("m", 3)); }, true},
        {"a fraction of a count", [](const Json& r) { return int(r.count("h", 3)); }, true},
    };
    for (const auto& [read, count, isMisread] : reads) {
        const Json::Watch watch;
        count(reply);
        EXPECT_EQ(watch.hasMisread(reply), isMisread) << read;
    }
    const Json other = reply;
    const Json::Watch watch;
    other.integer("x");
    EXPECT_FALSE(watch.hasMisread(reply));
    EXPECT_TRUE(watch.hasMisread(other));

    const Json shared = reply.share();
    const Json::Watch sharedWatch;
    shared["l"].list(1);
    EXPECT_TRUE(sharedWatch.hasMisread(shared));
    EXPECT_TRUE(sharedWatch.hasMisread(reply));
}

TEST(Json, AWatchFollowsCopiesMadeWhileItLasts) {
    const Json reply = *Json::parse(R"({"info": [1, "x", [2]], "aBase": {"1": "y"}})");
    const struct {
        const char* copy;
        void (*misread)(const Json& reply);
    } copies[] = {
        {"a copy of a copy, moved", [](const Json& r) {
             const Json kept = r;
             std::vector<Json> moved;
             for (Json part : kept["info"].elements()) moved.push_back(std::move(part));
             moved[1].asInteger();
         }},
        {"an assigned copy, ended before the watch is asked", [](const Json& r) {
             Json assigned;
             assigned = r["aBase"];
             assigned.integer(1);
         }},
    };
    for (const auto& [copy, misread] : copies) {
        const Json::Watch watch;
        const Json kept = reply;
        kept["info"].integer(1);
        EXPECT_FALSE(watch.hasMisread(reply)) << copy;
        misread(kept);
        EXPECT_TRUE(watch.hasMisread(reply)) << copy;
        EXPECT_TRUE(watch.hasMisread(kept)) << copy;
    }
}

TEST(Json, AWatchForgetsWhatHasBeenDealtWith) {
    const Json reply = *Json::parse(R"({"a": "x", "b": "y"})");
    const Json::Watch outer;
    {
        const Json::Watch inner;
        reply.integer("a");
        EXPECT_TRUE(inner.hasMisread(reply));
        inner.forget();
        EXPECT_FALSE(inner.hasMisread(reply));
    }
    EXPECT_FALSE(outer.hasMisread(reply));
    reply.integer("b");
    EXPECT_TRUE(outer.hasMisread(reply));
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

TEST(Json, ASharePartsFromItsOriginalWhereEitherChanges) {
    Json world = *Json::parse(R"({"roles": {"a": {"gold": 1, "props": {"7": 2}}, "b": {"gold": 3}}, "log": [1]})");
    const std::string before = world.dump();
    const Json kept = world.share();
    EXPECT_TRUE(kept.isSameAs(world));
    EXPECT_TRUE(world.isShared());

    Json& roleA = world.edit("roles").edit("a");
    roleA.edit("props").set("7", 5);
    world.edit("log").push(2);
    Json copy = world;  // A plain copy is deep: changing it changes neither.
    copy.edit("roles").edit("b").set("gold", 9);
    roleA.set("gold", 4);

    EXPECT_EQ(kept.dump(), before);
    EXPECT_EQ(world.dump(), R"({"log":[1,2],"roles":{"a":{"gold":4,"props":{"7":5}},"b":{"gold":3}}})");
    EXPECT_EQ(copy["roles"]["b"].integer("gold"), 9);
    EXPECT_EQ(copy["roles"]["a"].integer("gold"), 1);
    EXPECT_TRUE(kept["roles"]["b"].isSameAs(world["roles"]["b"])) << "what neither changed is still held once";
    EXPECT_FALSE(kept["roles"].isSameAs(world["roles"]));
    EXPECT_FALSE(copy["roles"]["b"].isSameAs(world["roles"]["b"]));

    Json owned = kept.share();
    owned.own();
    EXPECT_EQ(owned, kept);
    EXPECT_FALSE(owned["roles"]["b"].isSameAs(kept["roles"]["b"]));
    EXPECT_FALSE(owned.isShared());
    Json moved = std::move(owned);
    EXPECT_EQ(owned.size(), 0);  // NOLINT(bugprone-use-after-move): what is left reads as empty.
    owned.push(1);
    EXPECT_EQ(owned.dump(), "[1]");
}

TEST(Json, WritesTextsAndNumbersAsPeersReadThem) {
    struct Case {
        Json value;
        std::string_view text;
    };
    const Case cases[] = {
        {std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f"), R"("\"\\/\b\f\n\r\t\u0001\u001f")"},
        {"€ 😀", R"("€ 😀")"},
        // Not UTF-8: cut short, too long a form, a surrogate, beyond the last character.
        {std::string("a\xe2\x82"), "\"a\xef\xbf\xbd\""},
        {std::string("\xc0\xaf"), "\"\xef\xbf\xbd\xef\xbf\xbd\""},
        {std::string("\xed\xa0\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {std::string("\xf4\x90\x80\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {0.1, "0.1"},
        {-2.5e-7, "-2.5e-07"},
        {1e300, "1e+300"},
        {3.0, "3"},
        {std::int64_t{1} << 60, "1.152921504606847e+18"},
        {Json::object({{"b", Json::array({Json(), true, false})}, {"a", Json::object()}}),
         R"({"a":{},"b":[null,true,false]})"},
    };
    for (const Case& each : cases) EXPECT_EQ(each.value.dump(), each.text);
}

}  // namespace
}  // namespace tavorin
