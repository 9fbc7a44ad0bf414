#pragma once

#include "engine/core/json.h"
#include "engine/display/text.h"
#include "gamelib/gUI/popup.h"

namespace tavorin::gUI {

/// Asks how many of a prop to use:
/// `add(make<gUI::CountDialog>({.propID = 72, .maximum = limit, .onUse = {*this, [this](int count) { use(count);
/// }}}))`.
class CountDialog : public Popup {
public:
    struct Options {
        int propID;
        Amount maximum;
        /// The dialog is gone by then.
        Callback<void(int count)> onUse;
    };

    explicit CountDialog(const Options& options);

private:
    void addProp(Group& box, int propID);
    void addCountLine(Group& box, int maximum);
    void showCount(int count);

    Ref<Group> countLine_;
    Ref<Text> count_;
};

}  // namespace tavorin::gUI
