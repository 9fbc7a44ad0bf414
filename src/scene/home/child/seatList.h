#pragma once

#include "engine/widgets/scrollView.h"
#include "scene/home/child/childViewModel.h"

namespace tavorin::children {

/// A row for each child seat, counted from 1, and one that offers a further seat.
class SeatList : public ScrollView {
public:
    struct Options {
        Callback<void(int seat)> onSelect;
        Callback<void(Amount price)> onExtend;
    };

    explicit SeatList(const Options& options);

    void refreshScrollView(const ChildViewModel::Minors& minors, int selectedSeat);
    /// Moves the highlight to that seat.
    void setLight(int seat);
    void scrollToSeat(int seat);
    /// Lets the outcome of a training rise from a seat's row.
    void showTrained(int seat, bool hasRisen);

private:
    Group& addRow(int seat, std::string_view background, Action onRelease);

    Options options_;
    Ref<Group> rows_;
    Ref<Node> light_;
};

}  // namespace tavorin::children
