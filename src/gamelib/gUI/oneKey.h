#pragma once

#include "ui/module/checkBox.h"

/// What screens share that can spend a stock one point at a time or, with the box ticked, all at once.
namespace tavorin::gUI {

/// A check box with its label to the right. Its origin is the middle of the box.
class OneKeyBox : public Group {
public:
    struct Options {
        std::string text;
        bool isChecked = false;
        /// After the click.
        Callback<void(bool isChecked)> listener;
    };

    explicit OneKeyBox(const Options& options);

    bool isChecked() const { return box_->isChecked(); }
    void setChecked(bool isChecked) { box_->setChecked(isChecked); }

private:
    Ref<ui::CheckBox> box_;
};

/// Three buttons in one spot, of which one shows.
class OneKeyButtons : public Group {
public:
    struct Options {
        Ref<Node> single;
        Ref<Node> oneKey;
        Ref<Node> restore;
    };

    explicit OneKeyButtons(const Options& buttons);

    /// Without stock the restore button, whatever the box says.
    void choose(bool hasStock, bool isOneKey);

private:
    Options buttons_;
};

}  // namespace tavorin::gUI
