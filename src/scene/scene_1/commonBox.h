#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tavorin::alternateSkin {

/// The path of one of the skin's bar pictures.
std::string barPicture(std::string_view name);

/// The skin's frame with its top bar and its row of bottom buttons. It lies above the hub's panorama.
class CommonBox : public Group {
public:
    enum class CloseButton { absent, present };

    explicit CommonBox(CloseButton closeButton);

    /// Redraws the name, the influence and the resources.
    void refreshTopMsg();
    void refreshRed();

private:
    void addPortrait();
    void addValues();
    void addBottomRow();

    Ref<Text> nickName_;
    Ref<Group> influence_;
    std::vector<Ref<Text>> values_;
    std::vector<Ref<Node>> dots_;
};

}  // namespace tavorin::alternateSkin
