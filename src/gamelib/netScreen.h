#pragma once

#include "engine/display/group.h"
#include "gamelib/gNet.h"
#include "gamelib/taps.h"

namespace tavorin {

/// The request layer on the screen. It owns `_MainGroup`, which lies above every scene and holds the failure dialog
/// and, above that, the loading overlay.
class NetScreen final : public NetView {
public:
    NetScreen();
    ~NetScreen() override;

    void showLoading() override;
    void hideLoading() override;
    void showFailure(std::string_view text, Action onOk) override;
    void toast(std::string_view text) override;
    void gotoScene(std::string_view name) override;

private:
    Ref<Group> mainGroup_;  // Raised whenever it shows something, since a dialog made later would cover it.
    Ref<Group> alertGroup_;
    Ref<Group> loadingGroup_;
    /// A tap on the loading overlay is made again once no request holds the screen.
    gFunc::KeptTap keptTap_;
};

}  // namespace tavorin
