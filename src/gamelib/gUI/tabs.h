#pragma once

#include "gamelib/gColor.h"
#include "ui/module/button.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {

struct TabOptions {
    Color defaultColor = gColor::color1;
    Color defaultStrokeColor = gColor::color2;
    Color overColor = gColor::lightWhite;
    Color overStrokeColor = gColor::black;
    double defaultNameY = 6;
    double overNameY = 2;
    /// When the player chooses the tab, or `check` does.
    Action listener;
    /// Whenever the selected look is put on, and the normal one.
    Action onHover;
    Action outHover;
};

/// The behaviour of one tab. Most screens want a `TabBar`.
class Tab : public Group {
public:
    Tab(Group& group, const TabOptions& options);

    bool isChecked() const { return !button_->isEnabled(); }
    void setChecked(bool isChecked);
    /// Checks it and tells the listener.
    void check();

private:
    void putOnLook(bool isSelected);

    TabOptions options_;
    Ref<ui::Button> button_;
    Ref<ui::StrokeText> label_;
    Ref<Node> imgDefault_;
    Ref<Node> imgOver_;
};

/// Makes a tab of a group that holds the button "btn" and either the stroked text "btnName" or the pictures
/// "imgDefault" and "imgOver". The tab lives in the group.
Ref<Tab> pakTab(Group& group, const TabOptions& options);

/// Such a group, in the usual look.
Ref<Group> newTabGroup(std::string_view name, double fontSize = 26);

/// Tabs of which one is checked. They count from 1.
///
///     tabs_ = add(make<gUI::TabBar>({.listener = {*this, [this](int page) { showPage(page); }}}));
///     tabs_->addTab("活動商城", {150, 285});
///     tabs_->addTab(*layout->f("gExchange"));
///     tabs_->check(1);
class TabBar : public Group {
public:
    struct Options {
        /// Whether a tab that the player chooses plays the click.
        bool clicks = true;
        Callback<void(int index)> listener;
    };

    explicit TabBar(const Options& options) : options_(options) {}

    /// Takes a group as for `pakTab`, which stays where it is.
    void addTab(Group& group, TabOptions options = {});
    /// Makes a tab of the usual look in this bar, and returns its group.
    Ref<Group> addTab(std::string_view name, Point position, TabOptions options = {});

    /// Checks that tab, unchecks the others and tells the listener. Without such a tab, does nothing.
    void check(int index);
    /// 0 until one is checked.
    int current() const { return current_; }
    int count() const { return static_cast<int>(tabs_.size()); }

private:
    Options options_;
    std::vector<Ref<Tab>> tabs_;
    int current_ = 0;
};

}  // namespace tavorin::gUI
