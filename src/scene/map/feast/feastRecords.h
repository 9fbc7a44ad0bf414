#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/rankDialog.h"
#include "tools/timelib.h"

/// What the feasts' replies carry, and what their requests send.
namespace tavorin::feast {

/// A feast as the street shows it. Type 0 is an empty place.
struct StreetFeast {
    std::string hostName;  ///< Empty once the feast is over.
    Amount hostID = 0;
    int type = 0;
    GameTime openTime = 0;
    bool isMarked = false;  ///< Colours a family feast's host.
};

struct StreetPlace {
    int number = 0;
    StreetFeast current;
    /// The feast that the current one took the place of.
    StreetFeast replaced;
};

/// The feast on show.
struct FeastInfo {
    std::string hostName;
    int type = 0;
    Amount hostID = 0;
    GameTime openTime = 0;
    playerFigure::Look look;
};

struct Guest {
    std::string name;
    int seat = 0;
    Amount userID = 0;
    int joinType = 0;
    playerFigure::Look look;
};

/// A guest who came while the host was away.
struct AbsentGuest {
    std::string name;
    int joinType = 0;
};

struct ExchangeSlot {
    int slot = 0;
    int exchangeID = 0;
    /// In tenths of the full price.
    double discount = 10;
    bool isBought = false;
};

struct ExchangeInfo {
    double surTotal = 0;
    std::vector<GameTime> refreshInfo;
    /// Allowed, used, and the gold step of a paid refresh.
    std::vector<Amount> exchangeRefNumInfo;
};

struct InquiredFeast {
    std::string hostName;
    int type = 0;
    int seatsTaken = 0;
    GameTime openTime = 0;
};

struct InquireInfo {
    /// Nothing when the number belongs to no player.
    std::optional<InquiredFeast> info;
    std::string userID;
};

struct PastFeast {
    std::string holdTime;
    int type = 0;
    int guests = 0;
    Amount score = 0;
    int disrupters = 0;
};

struct Enemy {
    Amount userID = 0;
    std::string name;
    Awards disruption;
    GameTime time = 0;
    int feastType = 0;  ///< Of the feast that the enemy holds now; 0 for none.
    GameTime openTime = 0;
};

/// The player's own feast and visits.
struct JoinFeastInfo {
    /// Allowed and used.
    std::vector<int> joinNumList;
    /// Whether the player's own feast runs; not the feature's switch of the player state.
    int isOpenFeast = 0;
    GameTime openFeastTime = 0;
    int visitIsRed = 0;
    int isHaveEnemyFeast = 0;
};

struct FeastData {
    JoinFeastInfo joinFeastInfo;
    std::vector<StreetPlace> feastList;
    ExchangeInfo exchangeInfo;
    std::vector<ExchangeSlot> exchangeList;
    InquireInfo inquireInfo;
    FeastInfo feastInfo;
    std::vector<Guest> tNotice;
    std::vector<PastFeast> myFeastListInfo;
    std::vector<Enemy> myEnemyListInfo;
    std::vector<std::string> myRankInfo;
    std::vector<gUI::RankEntry> feastScoreRank;
    std::vector<int> result;
    std::vector<AbsentGuest> leave;
};

struct JoinRequest {
    int deskIndex = 0;
    int iFoodType = 0;
    Amount userID = 0;
    GameTime holdTime = 0;
    Awards consumeFormort;
};

struct OpenRequest {
    int feastType = 0;
    Amount costGold = 0;
    Awards costProp;
    int isOpen = 1;
};

}  // namespace tavorin::feast
