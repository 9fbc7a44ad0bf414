#pragma once

#include <optional>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"

namespace tavorin::palace {

struct Holder {
    int honorID = 0;
    Amount userID = 0;
    std::string name;
    int figureID = 0;
    std::string declaration;
};

/// One page of the gallery. A title with several holders has a seat for each.
struct Seat {
    int honorID = 0;
    std::optional<Holder> holder;
};

/// Whether a title is an emperor's, one of the three that the palace shows first.
constexpr bool isImperial(int honorID) {
    return honorID >= 192 && honorID <= 194;
}

class PalaceViewModel : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqGetSalary(Action done);

    const AwardTuple& salary() const { return palaceSly_; }
    /// In the order of the tabs.
    std::vector<Seat> getMultiHonor() const;
    /// The title of a holder drawn at random, an emperor where there is one.
    std::optional<int> getHonorID() const;

private:
    void mappingEnter(const Json& reply);

    std::vector<Holder> palaceInfo_;
    std::vector<int> palaceSort_;
    AwardTuple palaceSly_;
};

}  // namespace tavorin::palace
