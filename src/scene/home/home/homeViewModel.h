#pragma once

#include "gamelib/viewModel.h"

namespace tavorin::home {

/// The people of the mansion. The number also names their pictures.
enum class Figure { steward = 1, secretary = 3, wife = 4, matchmaker = 5, children = 6 };

class HomeViewModel : public ViewModel {
public:
    void reqEnter(Action done) override;
    /// Claims the finished main mission and moves on to the next. `done` learns whether the awards brought a servant.
    void reqMainMission(Callback<void(bool isServantUnlocked)> done, Action onFailure = {});

    /// What the figure has to say, if anything waits for the player there.
    std::optional<std::string_view> getIsNeedShowChat(Figure figure) const;
    /// The wives who have joined since the last visit.
    const std::vector<int>& unLockWives() const { return unLockWives_; }
    /// Whether the screen to which a mission leads should highlight its targets.
    static bool isLight(std::pair<int, int> highlight);

private:
    void mappingEnter(const Json& reply);

    std::map<int, int> centerButtonTip_;
    std::vector<int> unLockWives_;
};

}  // namespace tavorin::home
