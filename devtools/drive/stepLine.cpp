/*
 * Consumes a step from left to right through a view that begins at the next word or is empty. Each
 * reader takes its part from the front and skips the blanks after it, which the checks for the end
 * and for a number rely on. The view does not own the text, so the step's text must outlive the
 * reader.
 */
#include "drive/stepLine.h"

#include "rig/rig.h"

namespace tavorin::drive {

using rig::Failure;

StepLine::StepLine(std::string_view text) : rest_(text) {
    skip(0);
}

void StepLine::skip(std::size_t count) {
    // With only blanks left the search gives npos, which `min` turns into the whole length. `\r`
    // counts as a blank, so CRLF line ends do no harm.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r", count), rest_.size()));
}

bool StepLine::isAtNumber() const {
    return !isAtEnd() && (rest_.front() == '-' || (rest_.front() >= '0' && rest_.front() <= '9'));
}

std::string StepLine::word() {
    if (isAtEnd()) throw Failure("the step ends too early");
    std::string word(rest_.substr(0, rest_.find_first_of(" \t\r")));
    skip(word.size());
    return word;
}

std::string StepLine::quoted() {
    if (!rest_.starts_with('"')) throw Failure("a text in double quotes is expected");
    std::string text;
    for (std::size_t i = 1; i < rest_.size(); ++i) {
        if (rest_[i] == '"') {
            skip(i + 1);
            return text;
        }
        const bool isEscape = rest_[i] == '\\' && ++i < rest_.size();
        if (i < rest_.size()) text += isEscape && rest_[i] == 'n' ? '\n' : rest_[i];
    }
    throw Failure("the closing quote is missing");
}

double StepLine::number() {
    const auto number = Json(word()).toNumber();
    // The limit also keeps the cast to int in `target` within range.
    if (!number || std::abs(*number) > 2e9) throw Failure("a number is expected");
    return *number;
}

Point StepLine::point() {
    const double x = number();
    return {x, number()};
}

rig::Target StepLine::target() {
    using Kind = rig::Target::Kind;
    rig::Target target{rest_.starts_with('#') ? Kind::name : rest_.starts_with('@') ? Kind::picture : Kind::text};
    target.word = target.kind == Kind::text ? quoted() : word().substr(1);
    if (isAtNumber()) target.nth = std::max(static_cast<int>(number()), 1);
    return target;
}

Json StepLine::json() {
    // A comment may follow, and "//" may also stand inside a text.
    for (std::size_t end = rest_.size(); end != std::string_view::npos && end > 0; end = rest_.rfind("//", end - 1)) {
        if (auto value = Json::parse(rest_.substr(0, end))) {
            rest_ = {};
            return *value;
        }
    }
    throw Failure("JSON is expected");
}

}  // namespace tavorin::drive
