#pragma once

#include "ui/module/button.h"
#include "ui/module/cusScrollView.h"

/// What the home's mansion and the city map are made of.
namespace tavorin::gUI {

/// A picture as high as the screen and wider, which the player drags sideways between two pulsing arrows; a tap on
/// an arrow glides it a screen's width that way.
class Panorama : public Group {
public:
    /// Offsets run from 0 at the left end to `screen::width - width` at the right.
    struct Frame {
        double width;
        double top = 0;
        double arrowY = screen::center.y;
        std::function<bool(double offset)> showsLeftArrow;
        std::function<bool(double offset)> showsRightArrow;
    };

    /// A picture by its top edge. One with a `lag` falls behind by that share of the way, and so seems far off.
    struct Layer {
        std::string_view path;
        double y = 0;
        double lag = 0;
        /// 0 keeps the picture's own.
        double width = 0;
    };

    /// A cloud that drifts right for ever. Its first place is that of its top-left corner, from the content's centre.
    struct Cloud {
        std::string_view path;
        int lowestX;
        int highestX;
        double y;
    };

    /// Opens at `savedOffset`, and keeps it up to date.
    Panorama(const Frame& frame, double& savedOffset);

    void jumpTo(double offset);
    void setLocked(bool isLocked) { view_->isLocked = isLocked; }

protected:
    Group& content() const { return view_->content(); }
    void addLayer(const Layer& layer);
    void addCloud(const Cloud& cloud, Point centre);
    /// Loops an effect of "assets/sheet/effect" at a place of the content.
    Ref<Node> addCreature(const std::string& effect, Milliseconds time, Point position);

private:
    void follow();

    Frame frame_;
    double& savedOffset_;
    Ref<ui::CusScrollView> view_;
    Ref<Node> leftArrow_;
    Ref<Node> rightArrow_;
    std::vector<std::pair<Ref<Node>, double>> laggingLayers_;
};

/// An invisible button that, while it is pressed, darkens what has the shape of that picture beneath it.
Ref<ui::Button> newSilhouetteButton(std::string_view path, Action onRelease);

}  // namespace tavorin::gUI
