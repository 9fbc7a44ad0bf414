#pragma once

#include <optional>

#include "engine/display/group.h"
#include "scene/map/yamen/yamenViewModel.h"

namespace tavorin::yamen {

/// The screens of one visit to the arena, which hand the player from one to the next. Each draws into `view()`.
class ArenaScreens {
public:
    virtual ~ArenaScreens() = default;

    virtual YamenViewModel& model() = 0;
    virtual Group& view() = 0;

    /// Draws the hall anew from the data in hand.
    virtual void createMainView() = 0;
    /// The same, for a hall that only shows new data: without the greeting.
    virtual void redrawMainView() = 0;
    /// Takes the hall away while another screen covers it.
    virtual void removeMainView() = 0;
    /// `showShop` exactly false opens the buff shop at once.
    virtual void preFightView(std::optional<bool> showShop = std::nullopt) = 0;
    /// Plays the last duel, then the fight end and what follows it.
    virtual void fightAnimations(bool isOver) = 0;
    /// The capture prompt for a servant, or the result of a finished fight.
    virtual void createRivalView(int servantID, bool isResult) = 0;
    virtual void createComboAwardView(int kills, Action done) = 0;
};

/// The screens that every arena opens alike, drawn by the parts of the hall.
class SharedArenaScreens : public ArenaScreens {
public:
    void preFightView(std::optional<bool> showShop = std::nullopt) override;
    void fightAnimations(bool isOver) override;
    void createRivalView(int servantID, bool isResult) override;
    void createComboAwardView(int kills, Action done) override;

protected:
    /// At entry: the music, the hall, and the draw of a combo that was reached and whose award has not been received.
    void openHall();
};

/// The pictures of a reply's id: only a whole number names one.
std::optional<int> pictureID(const Json& value);

}  // namespace tavorin::yamen
