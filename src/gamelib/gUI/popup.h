#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// A dark layer over the screen and, on it, a panel that pops in and out. Dialogs derive from it, build themselves in
/// their constructor, and are added to whatever should outlive them, usually the scene:
///
///     MailDetail::MailDetail(const Mail& mail) : Popup(0.8) {
///         panel().add(newText(mail.title), {375, 300});
///         popIn();
///     }
///     add(make<MailDetail>(mail));
class Popup : public Group {
public:
    /// `shade` is the alpha of the layer, which swallows every touch beside the panel.
    explicit Popup(double shade = 0.8);

    /// Takes the contents, in screen coordinates. It pops about the middle of the screen.
    Group& panel() const { return *panel_; }
    Node& shade() const { return *shade_; }

    void popIn(Action onShown = {});
    /// Pops the panel out, removes the pop-up and then runs `onClosed`, which therefore needs another owner.
    void popOut(Action onClosed = {});
    /// The action of a close button: the sound "button", then `popOut`.
    Action closeAction(Action onClosed = {});

private:
    Ref<Node> shade_;
    Ref<Group> pivot_;
    Ref<Group> panel_;
};

/// The action, after the sound "button".
Action withClick(Action action);

}  // namespace tavorin::gUI
