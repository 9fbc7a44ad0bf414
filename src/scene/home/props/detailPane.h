#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"
#include "model/propModel.h"

namespace tavorin::bag {

/// Drives the layout's pane, in which the chosen prop is described and used. It lives in that pane.
class DetailPane final : public Group {
public:
    struct Options {
        Ref<Group> pane;
        Callback<void(const PropModel&)> onUse;
        Callback<void(const PropModel&)> onEditDeclaration;
    };

    explicit DetailPane(const Options& options);

    /// An id without a prop shows that the bag is empty.
    void showDetail(int propID);

private:
    void showNothing();
    void showExpiry(const PropModel& prop);
    void showButtons(const PropModel& prop);
    /// Hands the chosen prop to a listener, after the click.
    Action withProp(Callback<void(const PropModel&)> listener);
    Ref<Text> text(std::string_view name) const { return options_.pane->f<Text>(name); }

    Options options_;
    int propID_ = 0;
    Ref<Node> icon_;
    Ref<Node> declarationButton_;
    /// The countdown of the prop shown, on a text of the pane that outlives it.
    Timer expiry_;
};

}  // namespace tavorin::bag
