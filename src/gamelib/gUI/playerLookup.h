#pragma once

#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "tools/timelib.h"
#include "ui/module/inputField.h"

namespace tavorin::gUI {

/// The field in which another player's number is typed.
Ref<ui::InputField> newPlayerNumberField();

/// Finds another player's gathering, such as a study room or a feast, by that player's number.
/// A feature derives from it to send its own requests, and answers `inquire` with `showResult` or a toast.
class PlayerLookup : public Popup {
protected:
    struct Options {
        std::string titlePath;
        std::string inputCaptionPath;
        std::string resultCaptionPath;
        // Toasts: for the player's own number, and for going to a gathering that is closed.
        std::string ownNumberRefusal;
        std::string closedRefusal;
    };

    struct Line {
        std::string label;
        std::string value;
        Color valueColor = gColor::green;
    };

    struct Result {
        std::vector<Line> lines;
        /// Of the last line, which counts down to `endTime` and then closes the gathering.
        std::string countdownLabel;
        GameTime endTime = 0;
        bool isClosed = false;
    };

    explicit PlayerLookup(Options options);

    /// With the text as typed, once it is known to be a possible number of another player.
    virtual void inquire(const std::string& number) = 0;
    /// The player wants to go to the gathering on show, which is open.
    virtual void go() = 0;

    void showResult(const Result& result);

private:
    void search();
    void goUnlessClosed();

    Options options_;
    Ref<ui::InputField> field_;
    Ref<Group> lines_;
    Ref<Node> goButton_;
    bool isClosed_ = false;
};

}  // namespace tavorin::gUI
