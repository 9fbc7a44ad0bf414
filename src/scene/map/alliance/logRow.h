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

/// A line of the log strip and its full list.
gUI::Record createNoticeItem(const LogEntry& entry);
gUI::Records createNoticeItems(const std::vector<LogEntry>& entries);

}  // namespace tavorin::alliance
