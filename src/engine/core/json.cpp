#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ranges>
#include <set>
#include <unordered_map>

namespace tavorin {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

// The values misread under the watches of this thread: only compared, never read, as they may have ended since.
thread_local std::vector<const Json*> misread;
thread_local int watches = 0;
// While a watch lasts, each live copy of a value names the value that it was first copied from, so that a misread
// copy counts as a misread original.
thread_local std::unordered_map<const Json*, const Json*> origins;

const Json* originOf(const Json* value) {
    const auto found = origins.find(value);
    return found == origins.end() ? value : found->second;
}

bool holdsAny(const Json& message, const std::set<const Json*>& values) {
    if (values.contains(originOf(&message))) return true;
    const auto holds = [&](const Json& part) { return holdsAny(part, values); };
    if (message.isArray()) return std::ranges::any_of(message.elements(), holds);
    if (message.isObject()) return std::ranges::any_of(message.members() | std::views::values, holds);
    return false;
}

}  // namespace

template <class Value>
Json::Held<Value>::Held(Value value) : value(std::make_shared<Value>(std::move(value))) {}

namespace {

// While this thread parts a value from its shares, a list or an object that is copied shares what it holds instead:
// a flag, as it is the container's own copy that copies each element.
thread_local bool isParting = false;

/// A list or an object of its own, whose elements share those of `shared`: the container copies itself whole (a map
/// without comparing a key), rather than taking an element at a time.
template <class Value>
std::shared_ptr<Value> partedCopy(const Value& shared) {
    struct Parting {
        Parting() { isParting = true; }
        ~Parting() { isParting = false; }
    } parting;
    return std::make_shared<Value>(shared);
}

}  // namespace

template <class Value>
Json::Held<Value>::Held(const Held& other)
    : value(isParting && other.value ? other.value
            : other.value            ? std::make_shared<Value>(*other.value)
                                     : std::make_shared<Value>()) {}

template <class Value>
Json::Held<Value>& Json::Held<Value>::operator=(const Held& other) {
    return *this = Held(other);
}

template <class Value>
Json::Held<Value>::~Held() = default;

template <class Value>
bool Json::Held<Value>::operator==(const Held& other) const {
    // One moved from holds nothing, and reads as empty.
    static const Value none;
    return value == other.value || (value ? *value : none) == (other.value ? *other.value : none);
}

template struct Json::Held<Json::Array>;
template struct Json::Held<Json::Members>;

Json Json::share() const {
    Json copy;
    if (const auto* held = std::get_if<Held<Array>>(&value_)) {
        copy.value_.emplace<Held<Array>>(held->value);
    } else if (const auto* held = std::get_if<Held<Members>>(&value_)) {
        copy.value_.emplace<Held<Members>>(held->value);
    } else {
        copy.value_ = value_;
    }
    return copy;
}

void Json::own() {
    if (isArray()) {
        for (Json& element : editElements()) element.own();
    } else if (isObject()) {
        for (auto& [name, member] : editMembers()) member.own();
    }
}

namespace {

template <class Variant>
const void* heldOf(const Variant& value) {
    return std::visit(
        [](const auto& held) -> const void* {
            if constexpr (requires { held.value.get(); }) {
                return held.value.get();
            } else {
                return nullptr;
            }
        },
        value);
}

}  // namespace

bool Json::isShared() const {
    return std::visit(
        [](const auto& held) {
            if constexpr (requires { held.value.use_count(); }) {
                return held.value.use_count() > 1;
            } else {
                return false;
            }
        },
        value_);
}

bool Json::isSameAs(const Json& other) const {
    const void* held = heldOf(value_);
    return held != nullptr && held == heldOf(other.value_);
}

Json::Watch::Watch() : first_(misread.size()) {
    ++watches;
}

Json::Watch::~Watch() {
    if (--watches > 0) return;
    misread.clear();
    origins.clear();
}

bool Json::Watch::hasMisread(const Json& message) const {
    if (misread.size() == first_) return false;
    return holdsAny(message,
                    std::set<const Json*>(misread.begin() + static_cast<std::ptrdiff_t>(first_), misread.end()));
}

void Json::Watch::forget() const {
    misread.resize(std::min(misread.size(), first_));
}

template <class IsExpected>
void Json::check(IsExpected isExpected) const {
    if (watches == 0) return;
    const auto* text = std::get_if<std::string>(&value_);
    if (!isNull() && !isBool() && !(text && text->empty()) && !isExpected()) misread.push_back(originOf(this));
}

void Json::takeOrigin(const Json& from, bool isCopy) {
    if (!isCopy && origins.empty()) return;
    const Json* origin = originOf(&from);
    // A value moved from is no original: it holds nothing any more.
    if (origin != &from || isCopy) {
        origins.insert_or_assign(this, origin);
    } else {
        origins.erase(this);
    }
}

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array elements) : value_(Held<Array>(std::move(elements))) {}
Json::Json(Members members) : value_(Held<Members>(std::move(members))) {}
Json::Json(const Json& other) : value_(other.value_) {
    // A parted element is a share, which a watch follows only until either changes.
    if (watches > 0 && !isParting) takeOrigin(other, true);
}

Json::Json(Json&& other) noexcept : value_(std::move(other.value_)) {
    if (watches > 0) takeOrigin(other, false);
}

Json::~Json() {
    if (watches > 0 && !origins.empty()) origins.erase(this);
}

Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    if (watches > 0) takeOrigin(other, false);
    return *this;
}

Json Json::array(std::initializer_list<Json> elements) {
    return Array(elements);
}

Json Json::object(std::initializer_list<Members::value_type> members) {
    return Members(members);
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

bool Json::isText() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::isArray() const {
    return std::holds_alternative<Held<Array>>(value_);
}

bool Json::isObject() const {
    return std::holds_alternative<Held<Members>>(value_);
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber()) return asNumber() == other.asNumber() && asAmount() == other.asAmount();
    return value_ == other.value_;
}

std::optional<double> Json::toNumber() const {
    std::optional<double> number;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) number = static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value_)) number = *real;
    if (const auto* text = std::get_if<std::string>(&value_)) number = parseWhole<double>(*text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int Json::asInteger(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<Amount>(asAmount(fallback), Limits::min(), Limits::max()));
}

Amount Json::asAmount(Amount fallback) const {
    // As far as a double counts exactly, which leaves room to add up a thousand absurd amounts in 64 bits.
    constexpr double limit = 0x1p53;
    const auto number = toNumber();
    check([&] { return number.has_value(); });
    return number ? static_cast<Amount>(std::clamp(*number, -limit, limit)) : fallback;
}

Amount Json::asCount(Amount fallback) const {
    const auto number = toNumber();
    const bool isCount = number && *number >= 0 && std::trunc(*number) == *number;
    check([&] { return isCount; });
    return isCount ? asAmount() : fallback;
}

double Json::asNumber(double fallback) const {
    const auto number = toNumber();
    check([&] { return number.has_value(); });
    return number.value_or(fallback);
}

bool Json::asFlag(bool fallback) const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag;
    const auto number = toNumber();
    check([&] { return number.has_value(); });
    return number ? *number == 1 : fallback;
}

std::string Json::asText(std::string_view fallback) const {
    check([this] { return !isArray() && !isObject(); });
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value_)) return fmt::format("{:.14g}", *real);
    return std::string(fallback);
}

const Json::Array* Json::heldElements() const {
    const auto* elements = std::get_if<Held<Array>>(&value_);
    return elements ? elements->value.get() : nullptr;
}

const Json::Members* Json::heldMembers() const {
    const auto* members = std::get_if<Held<Members>>(&value_);
    return members ? members->value.get() : nullptr;
}

const Json::Array& Json::elements() const {
    static const Array none;
    // A sparse list arrives as an object.
    check([this] { return isArray() || isObject(); });
    const Array* elements = heldElements();
    return elements ? *elements : none;
}

const Json::Members& Json::members() const {
    static const Members none;
    check([this] { return isArray() || isObject(); });
    const Members* members = heldMembers();
    return members ? *members : none;
}

int Json::size() const {
    const Array* elements = heldElements();
    const Members* members = heldMembers();
    return static_cast<int>(elements ? elements->size() : members ? members->size() : 0);
}

const Json& Json::operator[](Field field) const {
    static const Json absent;
    check([this] { return isArray() || isObject(); });
    if (const Members* members = heldMembers()) {
        const auto found = field.name ? members->find(*field.name) : members->find(std::to_string(field.position));
        return found == members->end() ? absent : found->second;
    }
    const Array* elements = heldElements();
    return elements && field.position >= 1 && field.position <= size() ? (*elements)[field.position - 1] : absent;
}

std::vector<int> Json::integers(Field field) const {
    return each(field, [](const Json& element) { return element.asInteger(); });
}

std::vector<Amount> Json::amounts(Field field) const {
    return each(field, [](const Json& element) { return element.asAmount(); });
}

Json& Json::edit(Field field) {
    if (field.name) return editMembers()[std::string(*field.name)];
    if (isObject()) return editMembers()[std::to_string(field.position)];
    Array& elements = editElements();
    if (field.position > size()) elements.resize(field.position);
    return elements.at(field.position - 1);
}

Json& Json::set(Field field, Json value) {
    edit(field) = std::move(value);
    return *this;
}

Json& Json::push(Json element) {
    editElements().push_back(std::move(element));
    return *this;
}

namespace {

/// Whether a share made by `share` still holds the value. Once the count reads 1, what this thread writes next must
/// come after all that the thread which dropped the other share did with it, and `use_count` orders nothing: so a
/// share of this thread's own is taken and dropped, an acquiring change of the count that race detectors see too.
template <class Value>
bool isHeldElsewhere(const std::shared_ptr<Value>& value) {
    if (value.use_count() > 1) return true;
    std::shared_ptr<Value>(value).reset();
    return false;
}

}  // namespace

Json::Array& Json::editElements() {
    if (!isArray()) return *value_.emplace<Held<Array>>(Array()).value;
    auto& held = std::get<Held<Array>>(value_);
    if (!held.value) held.value = std::make_shared<Array>();
    if (isHeldElsewhere(held.value)) {
        // Shared with a copy made by `share`: this value takes a list of its own, whose elements are shared in turn.
        held.value = partedCopy(*held.value);
    }
    return *held.value;
}

Json::Members& Json::editMembers() {
    if (!isObject()) return *value_.emplace<Held<Members>>(Members()).value;
    auto& held = std::get<Held<Members>>(value_);
    if (!held.value) held.value = std::make_shared<Members>();
    if (isHeldElsewhere(held.value)) {
        held.value = partedCopy(*held.value);
    }
    return *held.value;
}

void Json::erase(std::string_view name) {
    editMembers().erase(std::string(name));
}

void Json::merge(const Json& patch) {
    if (!patch.isObject()) {
        *this = patch;
        return;
    }
    editMembers();
    for (const auto& [name, value] : patch.members()) {
        if (value.isNull()) {
            erase(name);
        } else {
            edit(name).merge(value);
        }
    }
}

}  // namespace tavorin
