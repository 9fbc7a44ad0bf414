#pragma once

#include "baker/expression.h"

namespace tavorin::art {

/// A function that expressions can call. art/README.md lists them.
struct Function {
    std::size_t fewestArguments;
    Value (*call)(const Json::Array& arguments, Canvas& canvas);
};

const Function& findFunction(std::string_view name);

/// The value of a `fill` or `stroke` attribute: a palette name becomes its colour, and an unknown name is an error.
std::string toPaint(const Value& value, const Palette& palette);

}  // namespace tavorin::art
