#pragma once

#include "engine/widgets/scrollArea.h"

namespace tavorin::ui {

/// The scroll area of panoramas: it stops dead at its ends, and flings at the average speed of the whole drag.
class CusScrollView : public ScrollArea {
public:
    explicit CusScrollView(const ScrollOptions& options);

    /// The content is never smaller than the view, so the paddings can always be scrolled.
    Size contentSize() const override;

private:
    void drag(Point position, const Touch& touch) override;
    void letGo(const Touch& touch) override;

    std::optional<Milliseconds> moveTime_;
};

Ref<CusScrollView> newCusScrollView(const ScrollOptions& options);

}  // namespace tavorin::ui
