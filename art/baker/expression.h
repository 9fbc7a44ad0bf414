#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tavorin::art {

/// A number, a text or a list.
using Value = Json;
using Palette = std::map<std::string, std::string, std::less<>>;

/// What all the expressions of one picture share.
struct Canvas {
    const Palette& palette;
    std::mt19937 random;
    /// Gradients and clip paths, each with its id.
    std::map<std::string, int> definitions;

    /// Adds an element to the definitions unless it is there, and returns the `url(#id)` that refers to it.
    std::string define(std::string_view tag, std::string_view attributes, std::string_view content);
};

/// The variables visible at one place of a motif.
struct Scope {
    Canvas& canvas;
    const Scope* parent = nullptr;
    std::vector<std::pair<std::string, Value>> variables;

    Scope child() const { return {.canvas = canvas, .parent = this}; }
    void set(std::string name, Value value) { variables.emplace_back(std::move(name), std::move(value)); }
    /// A variable, or else a colour of the palette.
    Value get(std::string_view name) const;
};

using Expression = std::function<Value(const Scope&)>;

/// Compiles `w / 2 + rand(0, 4)`.
Expression compileExpression(std::string_view source);
/// Compiles a text with expressions in braces. A text that is one expression keeps that expression's type.
Expression compileTemplate(std::string_view source);

double toNumber(const Value& value);
std::string toText(const Value& value);
/// False for 0, "", "none" and an empty list.
bool isTrue(const Value& value);
/// A list as it is, a number n as 0 to n - 1, and a text as its words.
Json::Array toList(const Value& value);

}  // namespace tavorin::art
