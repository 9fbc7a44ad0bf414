#pragma once

#include <string>
#include <vector>

#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/tabs.h"

namespace tavorin::gUI {

/// A common box over a shade, with a backing plate, a row of worded tabs and one page that each tab fills in turn:
/// the ranks of a boss, the shop and exchange of an event.
class TabbedBox : public Popup {
public:
    struct Tab {
        std::string name;
        Point position;
    };
    struct Options {
        Size size;
        std::string title;
        /// The nine-slice plate that the pages lie on, its size and where it lies in the box.
        std::string backing;
        Size backingSize;
        Point backingAt;
        std::vector<Tab> tabs;
        /// Runs once the box has popped out after its close button.
        Action onClosed;
        double shade = 0.7;
    };

protected:
    explicit TabbedBox(const Options& options);

    /// Opens a tab, the first unless told, and pops the box in; the last step of a derived constructor, as it calls
    /// `showPage`.
    void open(int firstTab = 1);
    /// Fills `page()`, emptied already, for the tab that was checked (1 for the first).
    virtual void showPage(int tab) = 0;

    Group& page() const { return *page_; }

private:
    Ref<CommonBox> box_;
    Ref<TabBar> tabs_;
    Ref<Group> page_;
};

}  // namespace tavorin::gUI
