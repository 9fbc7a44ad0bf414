#pragma once

#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/tabs.h"
#include "scene/map/rank/rankViewModel.h"

namespace tavorin::rank {

inline constexpr Point closeButtonPlace{690, 66};

/// What lies behind either door: boards under tabs, and the day's worship on each. In screen coordinates.
class RankPanel : public Group {
public:
    struct Tab {
        Board board;
        std::string name;
    };

    struct Look {
        std::string background;
        /// How far down the screen it grows from.
        double growsFrom;
        std::string hint;
        Color hintColor;
        std::vector<Tab> tabs;
        std::string tabPath;
        double tabSpan;
        gUI::CommonButtonOptions worshipButton;
    };

protected:
    static constexpr Point boardTop{375, 226};

    RankPanel(Ref<RankViewModel> model, const Look& look, Action closeDoor);

    /// For the end of a subclass's constructor: shows the first board and pops in.
    void show();
    /// Puts one of the four values of the player's own line under the board. They count from 0, two to a row.
    static void addOwnValue(Group& area, int index, const Ref<Node>& value);

    virtual void buildBoard(Group& area, Board board) = 0;
    virtual void reqWorship(Board board, WorshipDone done) = 0;

    const Ref<RankViewModel> model_;

private:
    void addTabs(const Look& look);
    void addWorship(const Look& look);
    void select(Board board);
    void showWorshipState();
    void celebrate(const Worship& worship);

    Ref<Group> pivot_;
    Ref<Group> page_;
    Ref<Group> area_;
    Ref<Node> stamp_;
    Ref<Node> worshipButton_;
    Ref<gUI::TabBar> tabs_;
    Board board_{};
};

}  // namespace tavorin::rank
