/*
 * Builds a tree of elements from markup with GLib's callback parser. onOpen pushes an element on a
 * stack and compiles its attributes, onText compiles its text, and onClose moves it into its
 * parent. Because expressions are compiled during the parse, a mistake in one can be reported with
 * its file and line: it leaves the callback as a GError, and parseMarkup throws it again as an
 * ArtError.
 */
#include "baker/markup.h"

#include <glib.h>

#include <algorithm>

#include "baker/support.h"
#include "engine/core/unique.h"

namespace tavorin::art {
namespace {

struct Reading {
    std::string_view fileName;
    /// The elements that are still open; the first stands for the whole text.
    std::vector<Element> open{1};
};

/// Exceptions must not pass through the C parser, so they travel as its errors.
void guarded(GError** error, const std::function<void()>& step) {
    try {
        step();
    } catch (const ArtError& mistake) {
        // Copies the message, which would otherwise die with the exception. The parser stops once
        // the error is set.
        g_set_error_literal(error, G_MARKUP_ERROR, G_MARKUP_ERROR_INVALID_CONTENT, mistake.what());
    }
}

int lineOf(GMarkupParseContext* context) {
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    return line;
}

void onOpen(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
            GError** error) {
    auto& reading = *static_cast<Reading*>(data);
    reading.open.push_back({.tag = tag, .origin = fmt::format("{}:{}", reading.fileName, lineOf(context))});
    guarded(error, [&] {
        // The two arrays run in parallel, and a null name ends them.
        for (; *names; ++names, ++values) reading.open.back().add(*names, *values);
    });
}

void onClose(GMarkupParseContext*, const char*, void* data, GError**) {
    auto& open = static_cast<Reading*>(data)->open;
    // Taken off the stack before it is stored, so that back() is then its parent. The parser
    // itself refuses a closing tag that does not match, so the first entry stays.
    Element closed = std::move(open.back());
    open.pop_back();
    open.back().children.push_back(std::move(closed));
}

void onText(GMarkupParseContext*, const char* letters, gsize length, void* data, GError** error) {
    const std::string_view text(letters, length);
    // The blanks between child elements arrive here too and would overwrite the text read before.
    if (words(text).empty()) return;
    guarded(error, [&] { static_cast<Reading*>(data)->open.back().text = compileTemplate(text); });
}

Element::Loop parseLoop(std::string_view source) {
    // Only the first colon divides, so the list expression may contain others. "x i: items" gives
    // item x, index i and the list items; without a second name the index is "".
    const auto colon = source.find(':');
    const auto names = words(source.substr(0, colon));
    if (colon == source.npos || names.empty()) throw ArtError("write a loop as for=\"item index: list\"");
    return {.item = names[0],
            .index = names.size() > 1 ? names[1] : "",
            .list = compileExpression(source.substr(colon + 1))};
}

}  // namespace

// `for` and `if` are compiled as bare expressions and kept out of `attributes`, so find and source
// do not see them.
void Element::add(std::string_view name, std::string_view source) {
    if (name == "for") {
        loop = parseLoop(source);
    } else if (name == "if") {
        condition = compileExpression(source);
    } else {
        attributes.push_back(
            {.name = std::string(name), .source = std::string(source), .value = compileTemplate(source)});
    }
}

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// The view points into the element, so it must not outlive it; a missing attribute and an empty
// one look the same.
std::string_view Element::source(std::string_view name) const {
    const Attribute* attribute = find(name);
    return attribute ? std::string_view(attribute->source) : "";
}

std::vector<Element> parseMarkup(std::string_view text, std::string_view fileName) {
    constexpr GMarkupParser parser{.start_element = onOpen, .end_element = onClose, .text = onText};
    // Declared before the context, which keeps its address and is destroyed first.
    Reading reading{.fileName = fileName};
    const Unique<GMarkupParseContext, g_markup_parse_context_free> context(
        g_markup_parse_context_new(&parser, {}, &reading, nullptr));
    g_autoptr(GError) error = nullptr;
    // The second call finds what only the end of the text can show, such as an element left open.
    if (!g_markup_parse_context_parse(context.get(), text.data(), static_cast<gssize>(text.size()), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        throw ArtError("{}:{}: {}", fileName, lineOf(context.get()), error->message);
    }
    return std::move(reading.open.front().children);
}

}  // namespace tavorin::art
