// A screen that keeps its view-model across visits, until a login or a memory warning.

#include "engine/loop/systemEvents.h"
#include "support/clientTest.h"

namespace tavorin {
namespace {

/// Counts its entries; `note` is what a visit leaves behind.
struct CountingModel : ViewModel {
    void reqEnter(Action done) override {
        ++entries;
        done();
    }
    int entries = 0;
    int note = 0;
};

class KeptModelTest : public ClientTest {
protected:
    KeptModelTest() {
        originals_ = registerScene(kept, SceneEntry<EmptyView<CountingModel>>::factory({.keepInstance = true}));
    }
    ~KeptModelTest() override {
        unregisterScene(kept);
        if (originals_) registerScene(kept, *originals_);
    }

    CountingModel& visit() {
        gFunc::gotoScene(kept);
        client.settle();
        return *static_cast<EmptyView<CountingModel>&>(*scenes().current()).model_;
    }

    static constexpr std::string_view kept = "test.keptView";
    std::optional<SceneFactory> originals_;
};

TEST_F(KeptModelTest, VisitsShareOneInstanceThatEachEntryRefills) {
    CountingModel& first = visit();
    first.note = 7;
    openEmptyScreen();
    CountingModel& second = visit();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(std::tuple(second.entries, second.note), std::tuple(2, 7));
    // The strip's instances know nothing of the visits.
    const auto fresh = gFunc::getModel(kept);
    EXPECT_EQ(static_cast<CountingModel&>(*fresh).entries, 0);
}

TEST_F(KeptModelTest, AMemoryWarningOrALoginStartsAfresh) {
    visit().note = 7;
    openEmptyScreen();
    systemEvents().memoryWarning();
    CountingModel& afterWarning = visit();
    EXPECT_EQ(std::tuple(afterWarning.entries, afterWarning.note), std::tuple(1, 0));

    afterWarning.note = 9;
    client.logInAgain();
    CountingModel& afterLogin = visit();
    EXPECT_EQ(std::tuple(afterLogin.entries, afterLogin.note), std::tuple(1, 0));
}

}  // namespace
}  // namespace tavorin
