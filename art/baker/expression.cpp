/*
 * Compiles expression text into nested closures that are run later against a `Scope`. `Parser`
 * descends from conditionals through binary operators and prefixes to single values, eating the
 * text from the front, and each level wraps the closures of the level below. `compileTemplate`
 * splits a text at its braces and joins the pieces when run. The conversions at the end set the
 * common rules for numbers, text, truth and lists on which the operators and the drawing code
 * rely.
 */
#include "baker/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <span>

#include "baker/functions.h"
#include "baker/support.h"

namespace tavorin::art {
namespace {

// Compares as numbers when both sides convert, and otherwise as text, where numbers are rounded to
// three decimals.
bool areEqual(const Value& left, const Value& right) {
    const auto [a, b] = std::pair(left.toNumber(), right.toNumber());
    return a && b ? *a == *b : toText(left) == toText(right);
}

// A higher precedence binds tighter. `apply` gets both sides already worked out, so `and` and `or`
// do not skip their right side; they return one of the two values, as in `0 or 5`, which is 5.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

template <class Operation>
Value numeric(const Value& left, const Value& right) {
    // The cast turns the result of a comparison into 1 or 0. An operand that is not a number
    // throws.
    return static_cast<double>(Operation{}(toNumber(left), toNumber(right)));
}

struct Modulo {
    // Rounds down, so the result takes the sign of the divisor: -1 % 5 is -1 + 5 = 4. Indexing
    // relies on this to wrap negative positions.
    double operator()(double a, double b) const { return a - b * std::floor(a / b); }
};

// Longer symbols come before the symbols that they begin with.
constexpr Operator operators[] = {
    {"or", 1, [](const Value& a, const Value& b) { return isTrue(a) ? a : b; }},
    {"and", 2, [](const Value& a, const Value& b) { return isTrue(a) ? b : a; }},
    {"==", 3, [](const Value& a, const Value& b) { return Value(areEqual(a, b) ? 1 : 0); }},
    {"!=", 3, [](const Value& a, const Value& b) { return Value(areEqual(a, b) ? 0 : 1); }},
    {"<=", 3, numeric<std::less_equal<>>},
    {">=", 3, numeric<std::greater_equal<>>},
    {"<", 3, numeric<std::less<>>},
    {">", 3, numeric<std::greater<>>},
    {"+", 4, numeric<std::plus<>>},
    {"-", 4, numeric<std::minus<>>},
    {"*", 5, numeric<std::multiplies<>>},
    {"/", 5, numeric<std::divides<>>},
    {"%", 5, numeric<Modulo>},
};

Expression constant(Value value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Json::Array evaluateAll(const std::vector<Expression>& expressions, const Scope& scope) {
    Json::Array values;
    values.reserve(expressions.size());
    // Strictly left to right, since each expression may draw random numbers and the order decides
    // which gets which.
    for (const Expression& expression : expressions) values.push_back(expression(scope));
    return values;
}

class Parser {
public:
    explicit Parser(std::string_view source) : source_(source), rest_(source) {}

    Expression parse() {
        Expression whole = conditional();
        skipBlanks();
        // Anything left over is an error, so "2 3" is refused instead of being read as 2.
        if (!rest_.empty()) fail("an operator");
        return whole;
    }

private:
    Expression conditional() {
        Expression test = binary(1);
        if (!accept("?")) return test;
        Expression yes = conditional();
        expect(":");
        // Runs just the chosen branch, so the other can neither fail nor use up random numbers.
        // The last branch is a full conditional, which lets `a ? b : c ? d : e` chain without
        // brackets.
        return [test, yes, no = conditional()](const Scope& scope) { return (isTrue(test(scope)) ? yes : no)(scope); };
    }

    Expression binary(int lowestPrecedence) {
        Expression left = unary();
        while (const Operator* found = acceptOperator(lowestPrecedence)) {
            // Asking for one level higher on the right makes equal operators group to the left: 10
            // - 4 - 3 is 6 - 3 = 3. In 2 + 3 * 4 the right side takes the whole product, which
            // gives 14. The closure copies the old `left` before the variable is replaced.
            left = [left, right = binary(found->precedence + 1), apply = found->apply](const Scope& scope) {
                const Value first = left(scope);  // Before the right side, which may also draw random numbers.
                return apply(first, right(scope));
            };
        }
        return left;
    }

    Expression unary() {
        // Takes in any index that follows, so `-a[0]` negates the element and not the list.
        if (accept("-")) return [inner = unary()](const Scope& scope) { return Value(-toNumber(inner(scope))); };
        if (accept("!")) return [inner = unary()](const Scope& scope) { return Value(isTrue(inner(scope)) ? 0 : 1); };
        Expression value = primary();
        while (accept("[")) {
            value = [value, index = conditional()](const Scope& scope) {
                const Json::Array list = toList(value(scope));
                if (list.empty()) throw ArtError("an empty list has no elements");
                // Positions wrap round and drop their fraction: in a list of three, -1 becomes 2,
                // 4 becomes 1 and 1.5 becomes 1. An empty list has to be refused first, as there
                // is nothing to wrap to.
                const double position = Modulo{}(toNumber(index(scope)), static_cast<double>(list.size()));
                return list.at(static_cast<std::size_t>(position));
            };
            expect("]");
        }
        return value;
    }

    Expression primary() {
        if (accept("(")) {
            Expression inner = conditional();
            expect(")");
            return inner;
        }
        if (accept("["))
            return [items = listUpTo("]")](const Scope& scope) { return Value(evaluateAll(items, scope)); };
        if (accept("'")) {
            // There is no escape sign, so a quoted text cannot contain a single quote.
            const std::string_view text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return constant(text);
        }
        // Names are tried before numbers because std::from_chars also reads "inf" and "nan".
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) return nameOrCall();
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) fail("a value");
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return constant(number);
    }

    Expression nameOrCall() {
        const std::string name(takeWhile([](unsigned char c) { return std::isalnum(c) != 0; }));
        // A variable is looked up at each run, so an unknown name shows up only then, while too
        // few arguments are reported on compiling.
        if (!accept("(")) return [name](const Scope& scope) { return scope.get(name); };
        const Function& function = findFunction(name);
        std::vector<Expression> arguments = listUpTo(")");
        if (arguments.size() < function.fewestArguments) throw ArtError("{}() needs more arguments", name);
        // The closure keeps a reference to the function, which must therefore outlive the compiled
        // expression.
        return [&function, arguments](const Scope& scope) {
            return function.call(evaluateAll(arguments, scope), scope.canvas);
        };
    }

    // An empty list is accepted, but after a comma another item must follow, so "[1, ]" fails.
    std::vector<Expression> listUpTo(std::string_view closer) {
        std::vector<Expression> items;
        while (!accept(closer)) {
            if (!items.empty()) expect(",");
            items.push_back(conditional());
        }
        return items;
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& candidate : operators) {
            // An operator that binds too loosely stays in the text for an outer `binary`: after
            // the 3 in 2 * 3 + 4, the plus is left to the first level.
            if (candidate.precedence >= lowestPrecedence && accept(candidate.symbol)) return &candidate;
        }
        return nullptr;
    }

    std::string_view takeWhile(auto isWanted) {
        std::size_t length = 0;
        while (length < rest_.size() && isWanted(rest_[length])) ++length;
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    void skipBlanks() {
        // The parameter is an unsigned char because std::isspace is undefined for negative values.
        takeWhile([](unsigned char c) { return std::isspace(c) != 0; });
    }

    // On failure nothing but blanks is consumed, so callers can try one symbol after another.
    bool accept(std::string_view symbol) {
        skipBlanks();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!accept(symbol)) fail(symbol);
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw ArtError("expected {} at \"{}\" in {{{}}}", wanted, rest_, source_);
    }

    // Kept whole for error messages, while `rest_` shrinks.
    std::string_view source_;
    std::string_view rest_;
};

}  // namespace

std::string Canvas::define(std::string_view tag, std::string_view attributes, std::string_view content) {
    // The id is put in when the document is written, so that equal definitions have equal keys.
    const auto element = fmt::format("<{0} id=\"@\" {1}>{2}</{0}>", tag, attributes, content);
    // The number of definitions so far is the next id: 0, then 1. An element that is already there
    // keeps its id, and the new number is dropped.
    return fmt::format("url(#d{})", definitions.try_emplace(element, definitions.size()).first->second);
}

Value Scope::get(std::string_view name) const {
    for (const Scope* scope = this; scope; scope = scope->parent) {
        // Searched from the newest back, so setting a name again hides the earlier value. Inner
        // scopes come before outer ones and the palette last, so a variable can hide a colour.
        for (auto variable = scope->variables.rbegin(); variable != scope->variables.rend(); ++variable) {
            if (variable->first == name) return variable->second;
        }
    }
    if (const auto color = canvas.palette.find(name); color != canvas.palette.end()) return color->second;
    throw ArtError("\"{}\" is neither a variable nor a colour", name);
}

Expression compileExpression(std::string_view source) {
    return Parser(source).parse();
}

Expression compileTemplate(std::string_view source) {
    std::vector<Expression> pieces;
    for (std::string_view rest = source; !rest.empty();) {
        const bool isExpression = rest.front() == '{';
        // The first closing brace ends the expression, even one inside quotes. Plain text runs up
        // to the next opening brace, or to the end if there is none, which the `std::min` below
        // allows for.
        const auto end = rest.find(isExpression ? '}' : '{');
        if (isExpression && end == rest.npos) throw ArtError("a brace is left open in \"{}\"", source);
        pieces.push_back(isExpression ? compileExpression(rest.substr(1, end - 1)) : constant(rest.substr(0, end)));
        rest.remove_prefix(std::min(rest.size(), isExpression ? end + 1 : end));
    }
    // Skips the joining, which would turn a number or a list into text. An empty source has no
    // pieces and gives empty text.
    if (pieces.size() == 1) return pieces.front();
    return [pieces](const Scope& scope) {
        std::string text;
        for (const Expression& piece : pieces) text += toText(piece(scope));
        return Value(std::move(text));
    };
}

double toNumber(const Value& value) {
    if (value.isBool()) return value.asFlag() ? 1 : 0;
    if (const auto number = value.toNumber()) return *number;
    throw ArtError("\"{}\" is not a number", toText(value));
}

// Numbers are rounded to three decimals, so 0.12349 becomes 0.123. Lists are joined with blanks
// and nested ones flattened: [1, [2, 3]] becomes "1 2 3".
std::string toText(const Value& value) {
    // Adding zero turns -0 into 0.
    if (value.isNumber()) return fmt::format("{}", std::round(value.asNumber() * 1000) / 1000 + 0.0);
    if (value.isBool()) return value.asFlag() ? "1" : "0";
    if (!value.isArray()) return value.asText();
    std::string text;
    for (const Value& element : value.elements()) text += (text.empty() ? "" : " ") + toText(element);
    return text;
}

bool isTrue(const Value& value) {
    // Tested before rounding, so 0.0001 is true although its text is "0". The text "0.0" is true
    // as well, and the list [0] is false.
    if (value.isNumber()) return value.asNumber() != 0;
    const std::string text = toText(value);
    return !text.empty() && text != "0" && text != "none";
}

Json::Array toList(const Value& value) {
    if (value.isArray()) return value.elements();
    Json::Array list;
    if (const auto count = value.toNumber()) {
        // Counts whole steps only: 2.5 gives 0 and 1, and zero or less gives an empty list.
        for (int index = 0; index + 1 <= *count; ++index) list.emplace_back(index);
    } else {
        for (std::string& word : words(toText(value))) list.emplace_back(std::move(word));
    }
    return list;
}

}  // namespace tavorin::art
