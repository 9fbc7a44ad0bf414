/*
 * Puts a question over the display: a dim layer, a panel as tall as its body needs, and one or two
 * buttons. The show functions supply the body, either stacked lines or the caller's own node, and
 * hand it with both listeners to one dialog class on the stage. A released button first removes
 * the dialog and then runs its listener.
 */
#include "gamelib/gUI/textDialog.h"

#include "gamelib/gUI/commonButton.h"
#include "gamelib/navigation.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double textTop = 45;
constexpr double firstGap = 15;
constexpr double widestLine = 600;

struct Answers {
    ShowType showType;
    Action ok;
    Action cancel;
    /// From the release of a button to its effect.
    Milliseconds delay = 2ms;
};

class Dialog : public Group {
public:
    /// The buttons stand `buttonsY` below the top of the panel, plus the height of the body.
    Dialog(const Ref<Node>& body, double buttonsY, const Answers& answers) {
        name = "dialog";
        add(ui::newMaskLayer(0.2));
        panel_ = add(ui::load("assets/json/common/dialog.json"));
        panel_->add(body);
        panel_->f<Node>("imgBg")->setHeight(body->height() + 220);

        const auto ok = panel_->f("gOk");
        const auto cancel = panel_->f("gCancel");
        ok->y = cancel->y = buttonsY + body->height();
        if (answers.showType == ShowType::okOnly) {
            cancel->isVisible = false;
            ok->x = 0;
        }
        bind(*ok, answers.ok, answers.delay);
        bind(*cancel, answers.cancel, answers.delay);

        layout::center(*panel_);
        animations::popIn(*panel_);
    }

    Group& panel() const { return *panel_; }

private:
    // The listener is copied into the action, since `answers` is gone by the time a button is
    // released. With no delay the release itself closes the dialog.
    void bind(const Group& button, const Action& listener, Milliseconds delay) {
        const Action close{*this, [this, listener] {
                               // The trailing call runs the removal on the spot, so it is done
                               // before the listener starts.
                               withClick({*this, [this] { remove(); }})();
                               listener();
                           }};
        button.f<ui::Button>("btn")->onRelease = delay == 0ms ? close : Action{*this, [=] { after(delay, close); }};
    }

    Ref<Group> panel_;
};

/// Lines from top to bottom. One that is too long for the panel, as a server's message may be, wraps.
class Lines : public Group {
public:
    Lines() { y = textTop; }

    void append(std::string_view text, double fontSize, Color color, double gap) {
        const auto line = add(newText(text, {.size = fontSize, .color = color, .align = Align::center}),
                              {0, bottom_ + gap}, anchor::top);
        if (line->width() > widestLine) line->setSize({widestLine, 0});
        bottom_ = line->y + line->height();
    }

private:
    double bottom_ = 0;
};

Ref<Dialog> showLines(const Ref<Lines>& lines, const Answers& answers) {
    return stage().add(make<Dialog>(lines, textTop + 90, answers));
}

}  // namespace

Ref<Group> showTextOption(const TextOptions& options) {
    const auto lines = make<Lines>();
    for (const std::string& text : options.texts) {
        // The children are counted before this line is added, so only the first line gets the gap.
        lines->append(text, options.fontSize, gColor::color3, lines->numChildren() == 0 ? firstGap : 0);
    }
    const auto dialog = showLines(lines, {options.showType, options.okListener, options.cancelListener});
    if (options.okText) dialog->panel().f<Text>("gOk/btnName")->setText(*options.okText);
    if (options.okBtnSize) dialog->panel().f<Node>("gOk/btn")->setWidth(*options.okBtnSize);
    if (options.cancelText) dialog->panel().f<Text>("gCancel/btnName")->setText(*options.cancelText);
    return dialog;
}

Ref<Group> showMultiTextOption(const MultiTextOptions& options) {
    const auto lines = make<Lines>();
    for (const TextLine& line : options.texts) {
        lines->append(line.text, line.fontSize.value_or(options.fontSize), line.color.value_or(options.defaultColor),
                      line.gap.value_or(options.height));
    }
    return showLines(lines, {options.showType, options.okListener, options.cancelListener});
}

Ref<Group> showCusOption(const CusOptions& options) {
    // The node's own anchor and position are overwritten. One that is 200 high gets its buttons at
    // 60 + 74 + 200 = 334.
    options.obj->setAnchor(anchor::top);
    options.obj->setPosition({0, 60});
    return stage().add(
        make<Dialog>(options.obj, 60 + 74, Answers{options.showType, options.okListener, options.cancelListener, 0ms}));
}

Ref<Group> gotoRecharge() {
    // Bound to the stage, because the dialog is already removed when this runs.
    return showTextOption(
        {.texts = {"元寶不足,是否前往充值"}, .okListener = {stage(), [] { gFunc::gotoScene("home.rechargeView"); }}});
}

}  // namespace tavorin::gUI
