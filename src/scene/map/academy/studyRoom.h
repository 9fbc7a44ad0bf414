#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyViewModel.h"

namespace tavorin::academy {

/// The room that the view-model has on show, where the player takes a free seat or robs one. It covers the screen.
class StudyRoom : public Group {
public:
    struct Options {
        Amount teamID = 0;
        bool isJustCreated = false;
        /// Runs when the room is gone and the academy has been entered anew.
        Action onStudyEnded;
    };

    StudyRoom(AcademyViewModel& model, Options options);

private:
    void addHeader();
    void addOwner();
    void addCreationNotice();
    void drawSeat(int seat, const std::optional<StudyMember>& member);
    void refresh();
    void refDown();
    /// Both of these, after a toast if there is one.
    void redraw(std::string_view message = {});

    void close();
    void announceEnd();
    /// Tells the player when it is so.
    bool isCoolingDown() const;

    void sitDown(int seat);
    void showSeated(int seat);

    void rob(int seat, const StudyMember& target);
    void showRobbery(int seat, const StudyMember& target, const RobResult& result);
    void kick(int seat, const StudyMember& target);
    void kickAnimation(int seat, const StudyMember& target, Action done);

    AcademyViewModel& model_;
    Options options_;
    GameTime coolTime_;
    std::array<Ref<Group>, seatCount> seats_;
    Ref<Group> notices_;
};

}  // namespace tavorin::academy
