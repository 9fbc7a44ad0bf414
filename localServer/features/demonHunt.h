#pragma once

#include <string>

#include "base/awards.h"
#include "frame/feature.h"

// The demon hunt: what its hall, its fights, its shop and its ranks share.
namespace tavorin::server::demon {

constexpr int lastEnemyID = 7;
constexpr int npcKinds = 10;
constexpr int mostTokens = 20;

/// The event's window from the activity table; a window that never runs when the table lacks it.
struct EventWindow {
    Time aStart = 0;
    Time aEnd = -1;
    Time iEnd = -1;
    Time computeTime = 0;
    int pStart = 0;
    int pEnd = 0;

    /// Within today's hours of a day of the event; both ends count.
    bool isRunning(Time now) const;
    /// The ranks are tallied and may be claimed.
    bool isTallied(Time now) const { return now > aEnd + computeTime && now <= iEnd; }
};

EventWindow eventWindow(const Call& call);

/// The role's share, brought to today: explores, the cool-down, strengthen tokens.
class Hunter {
public:
    explicit Hunter(Call& call);

    Json& state() { return state_; }
    int allianceID() const;
    int userID() const;
    std::string nickName() const;
    /// What the cool-down gives back and the explores spent.
    int explores();
    void spendExplore();
    /// [explores, from when the cool-down runs, explores bought, shared now, cap of shared]
    Json exploreInfo();
    /// Points to spend, and score and alliance score, all at once.
    void earn(Amount score);

    int sharedNow();
    int sharedCap() const;

private:
    Time coolDown() const;

    Call& call_;
    Json& state_;
};

/// The area's share: the day's NPCs left, what was found, the notices and the scores.
Json& hunt(Call& call);
/// Whether the alliance's blows since the last look at a shared enemy have landed on it.
enum class AlliesBlows { landed, later };
/// A found enemy or box that this role may see: its own, or its alliance's.
Json* findEncounter(Call& call, Hunter& hunter, int npcIndex, AlliesBlows blows = AlliesBlows::landed);
/// Others of the alliance strike a shared enemy between two looks at it.
void catchUp(Call& call, Json& encounter);
/// [nick, 0, npc id, time, awards]
void addNotice(Call& call, const std::string& nickName, int npcID, const Json& awards);
/// The ten rows of the day: [id, 0, 0, 0, what is left (of the boss its HP in percent), text while the boss is down]
Json npcRows(Call& call);
/// Today's notices, the newest last.
Json notices(Call& call, int limit);

/// [[place, score, id]], highest first, from a map of scores by id.
std::vector<std::pair<Amount, int>> ranked(const Json& scores);

}  // namespace tavorin::server::demon
