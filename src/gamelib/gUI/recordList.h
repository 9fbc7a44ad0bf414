#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// One entry of a log.
struct Record {
    std::string time;
    /// Draws it no wider than `width`. `isOpen` is true on the bottom line while the list is open. The bottom line
    /// hides a child named "btn", and cuts a multi-text named "txtMultiInfo" to its first line.
    std::function<Ref<Group>(double width, bool isOpen)> createItem;
};

/// Newest first.
using Records = std::vector<Record>;

/// A bar along the bottom of the screen with the newest entry, and a button that slides the whole log up.
class RecordList : public Group {
public:
    struct Options {
        Records initData;
        /// Fetches the whole log.
        Callback<void(Callback<void(const Records&)> done)> checkMoreFunc;
        /// Lowers the time and the divider under each listed entry.
        double contentSpanY = 0;
        /// Of every listed entry; 0 lets each take its own.
        double height = 0;
    };

    explicit RecordList(const Options& options);

    /// Whether the list is open, or being fetched.
    bool isShow() const { return isShow_; }
    /// Opens the list, or closes it.
    void checkMore();
    /// Without a record the bar is empty and the list cannot be opened.
    void refreshTopMsg(const std::optional<Record>& record, bool isOpen = false);
    /// Rebuilds the open list from the entries last fetched.
    void refreshAllMsg();

private:
    void open(const Records& records);
    void close();
    void showNewest(bool isOpen);
    Ref<Group> newEntry(const Record& record, int number, double width) const;
    Ref<Node> newTable(Size size);
    Ref<Node> newStack(Size size);

    Options options_;
    Records records_;
    bool isShow_ = false;
    Ref<Node> shade_;
    Ref<Group> list_;
    Ref<Node> arrow_;
    Ref<Node> button_;
    Ref<Group> bottomLine_;
};

/// Placed from the screen's top-left corner.
inline Ref<RecordList> createRecord(const RecordList::Options& options) {
    return make<RecordList>(options);
}

}  // namespace tavorin::gUI
