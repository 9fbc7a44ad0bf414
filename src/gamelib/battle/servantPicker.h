#pragma once

#include <map>

#include "gamelib/battle/strikeSource.h"
#include "gamelib/gUI/popup.h"

namespace tavorin {
namespace gUI {
class ServantListRow;
}

/// Chooses the servant for the next strike, and restores one who has struck:
/// `add(make<ServantPicker>({.source = *model_, .listener = {*this, [this](int id) { refreshServant(id); }}}))`.
class ServantPicker : public gUI::Popup {
public:
    struct Options {
        /// Must outlive the picker, as the view-model of its scene does.
        StrikeSource& source;
        /// A line above the list.
        Ref<Node> notice;
        /// The picker is gone by then.
        Callback<void(int servantID)> listener;
        /// In place of the roster's order, for a fight that groups its servants its own way.
        Callback<std::vector<int>(StrikeOrder order)> order;
        /// Draws the right end of a row, at `place`, in place of the strike buttons; `close` removes the picker.
        Callback<void(Group& row, int servantID, Point place, Action close)> rowAction;
    };

    explicit ServantPicker(const Options& options);

private:
    void refresh();
    void fillRow(Group& row, int servantID);
    void addRowButton(gUI::ServantListRow& row, int servantID);
    void askToRestore(int servantID);
    void restore(int servantID);
    void flipOrder();

    StrikeSource& source_;
    Callback<void(int)> listener_;
    Callback<std::vector<int>(StrikeOrder)> order_;
    Callback<void(Group&, int, Point, Action)> rowAction_;
    double listHeight_;
    Ref<Group> contents_;
    /// The rows that are in sight, or were, by servant id.
    std::map<int, Ref<Group>> rows_;
};

}  // namespace tavorin
