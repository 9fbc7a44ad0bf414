#pragma once

#include "engine/display/group.h"

namespace tavorin {

/// An activity's icon and title under a glowing ring.
class ActivityButton : public Group {
public:
    struct Options {
        std::string icon;
        std::string title;
        bool isRed = false;
        /// After the click.
        Action onTap;
    };

    explicit ActivityButton(const Options& options);

    void setArt(std::string_view icon, std::string_view title);
    /// Turns until the art next changes.
    void addSpinner();
    /// A covered button swallows its touches.
    void setCovered(bool isCovered) { cover_->isVisible = isCovered; }

private:
    Ref<Group> icon_;
    Ref<Group> title_;
    Ref<Node> cover_;
};

}  // namespace tavorin
