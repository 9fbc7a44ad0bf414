#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "rig/sight.h"

namespace tavorin::drive {

/// Reads the words of one step from left to right. Whatever is not there throws `rig::Failure`.
class StepLine {
public:
    explicit StepLine(std::string_view text);

    /// True at the end of the line, and at a comment.
    bool isAtEnd() const { return rest_.empty() || rest_.starts_with("//"); }
    bool isAtNumber() const;

    std::string word();
    /// In double quotes, with the escapes \" \\ and \n.
    std::string quoted();
    double number();
    Point point();
    rig::Target target();
    /// The rest of the line.
    Json json();

private:
    void skip(std::size_t count);

    std::string_view rest_;
};

}  // namespace tavorin::drive
