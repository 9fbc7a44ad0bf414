#pragma once

#include "engine/display/group.h"
#include "gamelib/gColor.h"

/// The modal questions. Each shows itself on top of the display, and is removed before its listener runs: so a listener
/// may open the next one, and must not be owned by something inside the dialog.
namespace tavorin::gUI {

enum class ShowType { okAndCancel, okOnly };

struct TextOptions {
    std::vector<std::string> texts;
    ShowType showType = ShowType::okAndCancel;
    double fontSize = 30;
    std::optional<std::string> okText;
    std::optional<double> okBtnSize;
    std::optional<std::string> cancelText;
    Action okListener;
    Action cancelListener;
};

/// `showTextOption({.texts = {"是否確定？"}, .okListener = {*this, [this] { buy(); }}})`
Ref<Group> showTextOption(const TextOptions& options);

/// A line that may have a colour, size and gap above of its own.
struct TextLine {
    TextLine(const char* text) : text(text) {}
    TextLine(std::string text) : text(std::move(text)) {}
    TextLine(std::string text, Color color, double fontSize, double gap)
        : text(std::move(text)), color(color), fontSize(fontSize), gap(gap) {}

    std::string text;
    std::optional<Color> color;
    std::optional<double> fontSize;
    std::optional<double> gap;
};

struct MultiTextOptions {
    std::vector<TextLine> texts;
    ShowType showType = ShowType::okAndCancel;
    double fontSize = 30;
    Color defaultColor = gColor::lightWhite;
    /// The gap above each line.
    double height = 15;
    Action okListener;
    Action cancelListener;
};

Ref<Group> showMultiTextOption(const MultiTextOptions& options);

struct CusOptions {
    /// Takes the place of the lines, and is removed with the dialog.
    Ref<Node> obj;
    ShowType showType = ShowType::okAndCancel;
    Action okListener;
    Action cancelListener;
};

Ref<Group> showCusOption(const CusOptions& options);

/// Offers the recharge store, in place of an action that the player lacks the gold for.
Ref<Group> gotoRecharge();

}  // namespace tavorin::gUI
