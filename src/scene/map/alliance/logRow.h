#pragma once

#include "gamelib/gUI/recordList.h"
#include "scene/map/alliance/allianceRecords.h"
#include "ui/module/multiText.h"

namespace tavorin::alliance {

/// The speaker and the line of a log entry; both empty for an entry that has no display.
struct LogLine {
    std::string speaker;
    bool isSystem = false;
    std::vector<ui::TextPiece> line;
};

LogLine describeLogEntry(const LogEntry& entry);

/// A speaker over a line of many colours, as the log strips show their entries: nothing while the full list is open,
/// and 650 wide unless the strip gives a width.
gUI::Record newSpokenRecord(std::string time,
                            std::function<std::pair<ui::TextPiece, std::vector<ui::TextPiece>>()> words);

/// A line of the log strip and its full list.
gUI::Record createNoticeItem(const LogEntry& entry);
gUI::Records createNoticeItems(const std::vector<LogEntry>& entries);

}  // namespace tavorin::alliance
