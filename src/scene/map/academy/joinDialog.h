/*
 * Declares the lookup dialog that leads from a player's number to a room; it holds the model by
 * reference, so the model must outlive it.
 */
#pragma once

#include "gamelib/gUI/playerLookup.h"
#include "scene/map/academy/academyViewModel.h"

namespace tavorin::academy {

/// Finds the room in which a player studies.
class JoinDialog : public gUI::PlayerLookup {
public:
    using EnterRoom = Callback<void(Amount teamID)>;

    JoinDialog(AcademyViewModel& model, EnterRoom enterRoom);

private:
    void inquire(const std::string& number) override;
    void go() override;
    void showRoom(const std::optional<RoomInquiry>& room);

    AcademyViewModel& model_;
    EnterRoom enterRoom_;
    // Zero until an inquiry has found a room.
    Amount teamID_ = 0;
};

}  // namespace tavorin::academy
