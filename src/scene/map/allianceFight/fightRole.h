#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/fightSimulation.h"
#include "scene/map/allianceFight/fighterFigure.h"

namespace tavorin::allianceFight {

/// One side's fighter of a playback. It lives for the whole playback and is loaded with each duel's snapshot of its
/// side; the two of a playback meet before the blow, after it and when the leaving servants go, and the one that
/// arrives second at a meeting runs it. It carries its side's snapshot of the current duel. In skip mode the same chain
/// runs at once, without any display.
class AllianceFightRole final : public Object, public FighterSnapshot {
public:
    enum class Status { preEnter, enter, preFight, fight, preOver, over, afterOver };
    enum class Phase { enter, preFight, preOver, over };
    using EventListener = Callback<void(AllianceFightRole& role, Phase phase)>;

    AllianceFightRole(int iType, bool isSkip, Group& gParent, const PlanConfig& planConfig);

    /// Loads a duel's snapshot and the completion of that duel; true when a new servant enters.
    bool init(const FighterSnapshot& record, Action listener);
    void changeStatus(Status next);

    Status status = Status::preEnter;
    /// The figure and its effects; the screen puts it into the arena.
    Ref<Group> group;
    Ref<FighterFigure> gRole;
    /// The screen, which holds both fighters.
    Group* gParent;
    /// The other side's fighter; both belong to the screen.
    AllianceFightRole* enemyPosition = nullptr;
    const int iType;
    EventListener eventListener;
    Action listener;

    /// What was taken into the duel; skip mode computes with it.
    Amount _curBlood = 0;
    bool isAmbush = false;
    int comboNum = 0;
    int maxComboNum = defaultWinNum;
    bool isWin = false;
    const bool isSkip;
    bool showNext = false;

    int planID() const { return knownPlan(plan.planID); }
    const PlanEntry& planEntry() const { return planConfig_[planID()]; }

private:
    void report(Phase phase);
    void createServant();
    Point restingPlace() const;
    void speak(Action done);
    void doFight(const Ref<Group>& image, Action done);
    void createSpecialEffect();
    void beforeFightPlan(Action done);
    void afterFightPlan(Action done);
    void fight();
    void enter();
    void showAmbushGhost();
    void exit(Action done);
    void over();
    void meetBeforeFight();
    void meetAfterOver();

    PlanConfig planConfig_;
    bool isLoaded_ = false;
};

}  // namespace tavorin::allianceFight
