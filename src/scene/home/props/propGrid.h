#pragma once

#include "engine/widgets/scrollView.h"

namespace tavorin::bag {

/// The cells of the props page or the clothes page. A prop that has been listed stays, grey once it is used up.
class PropGrid final : public ScrollView {
public:
    enum class Kind { props, clothes };

    PropGrid(Kind kind, Callback<void(int propID)> onChoose);

    const std::vector<int>& propIDs() const { return propIDs_; }
    /// Appends those that are not listed yet, and draws every cell anew.
    void refreshAndAddProps(const std::vector<int>& gainedIDs = {});

private:
    Ref<Node> newCell(int propID);

    Kind kind_;
    Callback<void(int)> onChoose_;
    std::vector<int> propIDs_;
};

}  // namespace tavorin::bag
