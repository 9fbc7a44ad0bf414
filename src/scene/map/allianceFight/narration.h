#pragma once

#include <array>
#include <string>

#include "engine/display/group.h"
#include "engine/widgets/scrollView.h"
#include "scene/map/allianceFight/fightRole.h"

namespace tavorin::allianceFight {

/// The two alliances' names, left and right, for the narration.
using AllianceNames = std::array<std::string, 2>;

/// What the narration says about a fighter at a stage of its duel; "" when it says nothing.
std::string narrationText(const AllianceFightRole& role, AllianceFightRole::Phase phase, const AllianceNames& names);
/// The closing lines: who has run out and who won.
std::array<std::string, 2> narrationEndTexts(bool isLeftWin, const AllianceNames& names);

/// The numbered account of the fight under the arena.
class NarrationList final : public Group {
public:
    /// The header lines stay hidden until the first row.
    NarrationList(const AllianceNames& names, const std::array<Amount, 2>& totals);

    enum class Mode { scrolled = 1, placed = 2 };
    /// A row about a fighter; a stage that says nothing takes no number and no room.
    void addRow(const AllianceFightRole& role, AllianceFightRole::Phase phase, Mode mode);
    /// The closing lines; `_lisOver` is 1 when the left side has run out.
    void addEnd(int _lisOver, Mode mode);
    /// Where the next row goes.
    void setCountY(double y) { countY_ = y + 10; }

    Ref<ScrollView> scrollView;

private:
    void showHeader();
    /// The row about a fighter, or nothing when the stage says nothing.
    Ref<Group> createNarrationRow(const AllianceFightRole& role, AllianceFightRole::Phase phase);
    Ref<Group> numberedRow(const std::string& text, Color color, double size, double width, double lineGap);
    void place(const Ref<Group>& row, Mode mode);

    AllianceNames names_;
    Ref<Group> header_;
    int k_ = 1;
    double countY_ = 0;
};

Ref<NarrationList> createNarrationList(const AllianceNames& names, const std::array<Amount, 2>& totals);

}  // namespace tavorin::allianceFight
