#pragma once

#include "engine/display/group.h"

namespace tavorin {

/// A thin bar across the screen, for downloads whose total grows as they start.
class DownloadProgress : public Group {
public:
    DownloadProgress();

    double maxProgress() const { return maxProgress_; }
    /// Shows a value without keeping it.
    void setProgressValue(double value);
    void setCurProgress(double value);
    void setMaxProgress(double maximum);
    void addMaxProgress(double more) { setMaxProgress(maxProgress_ + more); }

private:
    Ref<Node> fill_;
    double maxProgress_ = 100;
    double curProgress_ = 0;
};

inline Ref<DownloadProgress> createDownloadProgress() {
    return make<DownloadProgress>();
}

}  // namespace tavorin
