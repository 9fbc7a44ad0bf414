#pragma once

#include "ui/loader.h"

namespace tavorin::login {

/// The title screen's large pictures, decoded ahead: the launch screen calls it, as the title screen is where it always
/// leads.
void decodeTitleAhead();

/// What the login scene and the server list share: the music, the capital under its scrolling sky, the game's title and
/// the version.
class TitleScreen final : public ui::Layout {
public:
    /// `skySpeed` is in points a frame.
    explicit TitleScreen(double skySpeed);

    Node& title() const { return *title_; }

private:
    Ref<Node> title_;
};

}  // namespace tavorin::login
