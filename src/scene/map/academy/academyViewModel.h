#pragma once

#include "gamelib/viewModel.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// The prop that opening a room costs.
inline constexpr int academyToken = 184;

/// A research level, with the book that it raises.
struct BookInfo {
    int bookID = 0;
    int academyLv = 0;
    Amount academyExp = 0;
    std::string name;
    int specialtyID = 0;
};

struct AcademyData {
    int academyLevel = 1;
    Amount academyExp = 0;
    /// Until when a player who was robbed may take no seat.
    GameTime coolTime = 0;
    int timesLimit = 0;
    std::vector<RoomEntry> roomList;
    bool isInRoom = false;
    Amount myRoomID = 0;
    Settlement accountInfo;

    // The room on show.
    Team tRoomInfo;
    GameTime roomTime = 0;
    std::vector<StudyNotice> tNotice;
};

/// The academy, where players study together in rooms and spend what they earn on the research of books.
class AcademyViewModel : public ViewModel {
public:
    bool getIsOpen() const override;

    void reqEnter(Action done) override;
    void reqEnterRoom(Amount teamID, Action done);
    void reqSitDown(Amount teamID, int deskIndex, Callback<void(SitState)> done);
    void reqRobSit(Amount teamID, int deskIndex, Amount userID, Callback<void(const RobResult&)> done);
    void reqCreateRoom(int costPropID, Action done);
    void reqReserch(Action done);
    void reqInquire(const std::string& userID, Callback<void(const std::optional<RoomInquiry>&)> done);

    const AcademyData& data() const { return data_; }
    /// Whether the next research can be paid for.
    bool getIsBookUpgrade() const;
    /// Whether the player may try for this member's seat.
    bool canRob(const StudyMember& member) const;
    /// The oldest first.
    std::vector<StudyNotice> getNoticeSort() const { return {data_.tNotice.rbegin(), data_.tNotice.rend()}; }

private:
    void mappingEnter(const Json& reply);
    void mappingRoom(const Json& reply);
    void join(Amount teamID);

    AcademyData data_;
};

std::vector<BookInfo> getBookInfo();
/// The academy experience a minute in a room whose owner holds that office.
Amount getMinuteAward(int officeLV);

}  // namespace tavorin::academy
