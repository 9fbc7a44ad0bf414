#pragma once

#include "ui/loader.h"

namespace tavorin::gUI {

/// The role creation layout over the whole screen, with its choice of ten men and ten women. One is always chosen.
/// "btnCreate" and the name's parts are the caller's to wire or hide.
class FigureChooser : public Group {
public:
    FigureChooser();

    ui::Layout& layout() const { return *layout_; }
    int figureID() const { return figureID_; }

private:
    void createTab();
    void showSlots(int firstFigure);
    void addSlot(int slot, int figureID);
    void choose(int slot, int figureID);
    void showPreview(bool isFromRight);

    Ref<ui::Layout> layout_;
    Ref<Group> previewHolder_;
    Ref<Node> preview_;
    std::vector<Ref<Node>> frames_;
    int slot_ = -1;  // From 0; none while a tab's slots are being built.
    int figureID_ = 0;
};

}  // namespace tavorin::gUI
