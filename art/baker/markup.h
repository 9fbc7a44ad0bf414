#pragma once

#include "baker/expression.h"

namespace tavorin::art {

struct Attribute {
    std::string name;
    std::string source;
    Expression value;
};

/// An element of a motif, with its expressions compiled.
struct Element {
    struct Loop {
        std::string item;
        std::string index;
        Expression list;
    };

    std::string tag;
    /// The file and line, for error messages.
    std::string origin;
    std::optional<Loop> loop;
    Expression condition;
    std::vector<Attribute> attributes;
    Expression text;
    std::vector<Element> children;

    /// Compiles an attribute; `for` and `if` become the loop and the condition.
    void add(std::string_view name, std::string_view source);
    const Attribute* find(std::string_view name) const;
    /// An attribute as it was written, or "".
    std::string_view source(std::string_view name) const;
};

/// The top-level elements of a text.
std::vector<Element> parseMarkup(std::string_view text, std::string_view fileName);

}  // namespace tavorin::art
