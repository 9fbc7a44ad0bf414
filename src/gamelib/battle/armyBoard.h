#pragma once

#include <string>

#include "engine/display/text.h"
#include "gamelib/battle/battlefield.h"
#include "gamelib/gUI/maskedBar.h"
#include "ui/loader.h"

namespace tavorin {

/// The layout "mapStronghold.json", in screen coordinates: a battlefield between the plates of the two armies, whose
/// soldiers run down as the losing side's figures fall. Its header, bubble and buttons are the caller's to use or hide.
class ArmyBoard : public ui::Layout {
public:
    struct Army {
        std::string name;
        std::string office;
        Amount force = 0;
        Amount soldiers = 0;
    };

    struct Muster {
        Army own;
        Army enemy;
        /// Gives the enemy its head and its figures.
        int npcID = 0;
        /// What fills either bar.
        Amount fullSoldiers = 0;
        /// Writes the player's soldiers with "億" until the fight begins.
        bool shortensOwn = false;
        BattlePace pace = campaignPace;
    };

    struct Outcome {
        bool isWon = false;
        /// The soldiers that the winner has left.
        Amount survivors = 0;
    };

    /// On the picture "stronghold_map/<battleImageID>.jpg".
    explicit ArmyBoard(int battleImageID);

    /// Fills both plates and lines up a fresh battlefield.
    void muster(const Muster& muster);
    /// Once after each muster.
    void fight(const Outcome& outcome, Action onComplete);
    void skip();

private:
    struct Plate {
        Ref<Text> txtProgress;
        gUI::MaskedBar bar;
    };

    Plate fillPlate(Group& group, const Army& army, const Ref<Node>& head) const;
    void countHit(BattleSide struck);
    void runDown(const Plate& plate, double soldiers) const;
    double percentOf(double soldiers) const;

    Muster muster_;
    Outcome outcome_;
    ArmyFigures figures_;
    Plate own_;
    Plate enemy_;
    Ref<Battlefield> battlefield_;
    int losersHit_ = 0;
};

}  // namespace tavorin
