#pragma once

#include "engine/display/text.h"
#include "ui/module/pressable.h"

namespace tavorin::ui {

struct ButtonOptions {
    ImageSource image;
    /// By default the file of `image` with "_over" before its extension, or `image` itself where there is none.
    ImageSource over;
    std::string text;
    double size = 30;
    /// Of the text's left edge from the button's; without it the text is centred.
    std::optional<double> textIndent;
    Color defaultColor;
    std::optional<Color> overColor;
    std::optional<Bounds> bounds;
    Anchor anchor;
    Status status = Status::normal;
    bool isEnabled = true;
    Action onRelease;
};

class Button : public Pressable {
public:
    explicit Button(const ButtonOptions& options);

    Action onPress;
    /// At every event of a press, while the finger is inside and while it is outside.
    Action onHover;
    Action outHover;

    void setStatus(Status status) override;

    // These need a button that was made with a text.
    void setText(std::string_view text);
    std::string getText() const;
    void setDefaultTextColor(Color color);
    void setOverTextColor(Color color);

private:
    bool expectLabel() const;

    Ref<Text> label_;
    Color defaultColor_;
    Color overColor_;
};

/// `newButton({.image = "assets/image/button/btn7.png", .onRelease = {*this, [this] { close(); }}})`
Ref<Button> newButton(const ButtonOptions& options);

}  // namespace tavorin::ui
