#pragma once

#include "engine/display/group.h"
#include "scene/map/yamen/arenaScreens.h"

// The parts of the arena's screens, each in its own file.
namespace tavorin::yamen {

// The hall.
/// Far enough from the left edge that the whole figure, which is a button, stays on the screen.
constexpr Point dutyServantPlace{285, 900};
/// The servant on duty as a button: tinted at rest, in its own colours under the finger.
void pressableFigure(Group& figure, Action action);
/// Hides what stands in the hall while the cooldown runs, and fades it in, one after another, once it is over.
void revealWhenDue(YamenViewModel& model, Group& hall, std::vector<Ref<Node>> nodes);
/// The speech plate or thought bubble beside the servant, which tells the state and acts on a tap.
Ref<Group> createStateView(ArenaScreens& screens);
/// What a tap on the servant or the state panel does in the states that have a capture or a running fight.
void actOnState(ArenaScreens& screens);
/// Takes an extra case, paid with a token.
void startExtraCase(ArenaScreens& screens);
/// The prompt before a capture, or the result after a finished fight.
void openRivalView(ArenaScreens& screens, int servantID, bool isResult);

enum class DispatchKind { challenge = 1, revenge = 2 };
/// The servants that may be sent, best first; a row's button picks one.
Ref<Group> createDispatchView(ArenaScreens& screens, Callback<void(int servantID)> onPick, DispatchKind kind);
/// Opens the dispatch list in a panel; the servant picked starts the fight, the panel goes and the board opens.
void openDispatch(ArenaScreens& screens, Group& panel, ReadyOrder order, DispatchKind kind);

// The fight.
void openPreFightBoard(ArenaScreens& screens, std::optional<bool> showShop);
Ref<Group> createBuffShopView(ArenaScreens& screens, Action done);
void playDuel(ArenaScreens& screens, bool isOver);
Ref<Group> createFightEndView(ArenaScreens& screens, Action done);
Ref<Group> createOneKeyView(ArenaScreens& screens, Group& board, int servantID);

/// The six face-down cards of a combo award: one is turned for the real award, then the rest show what might have been.
class ComboAwardFlip : public Group {
public:
    ComboAwardFlip(YamenViewModel& model, int kills, Action done);

private:
    void fall();
    void pick(int card);
    void turn(int card, const AwardTuple& award, Action then);
    void openOthers();
    /// A tap while the cards turn shows every face at once.
    void finishAll();
    void allOpen();
    void showLine(const AwardTuple& award);
    void close();

    YamenViewModel& model_;
    int kills_;
    Action done_;
    Awards awards_;
    Ref<Group> panel_;
    Ref<Node> catcher_;
    Ref<Node> blocker_;
    Ref<Group> line_;
    std::vector<Ref<Group>> cards_;
    std::vector<bool> isOpen_;
    int picked_ = 0;
    bool isFaceIn_ = false;
    bool isClosable_ = false;
};

// The lists.
/// The strip along the foot of the hall with the first notice, and the list of notices that it opens.
Ref<Group> createNoticeView(ArenaScreens& screens, Group& hall);
void createVisitView(ArenaScreens& screens);
void createYamenRankView(ArenaScreens& screens);

}  // namespace tavorin::yamen
