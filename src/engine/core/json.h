#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavorin {

/// A count of anything that the game counts: silver, soldiers, experience, damage.
using Amount = std::int64_t;

/// A JSON value, and the tolerant reader of everything that comes from outside.
///
/// Reading never fails: an absent or mistyped value gives the fallback, and a number may arrive as text. A field is
/// named by its key or, in a row, by its position counted from 1, as in docs/protocol.md:
///
///     for (const Row& row : reply.list("mail")) mails.push_back({.id = row.integer(1), .title = row.text(2)});
///     const Json request = Json::object({{"cmd", "080101"}, {"mailID", id}});
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::map<std::string, Json, std::less<>>;

    /// A member's name or an element's position.
    struct Field {
        Field(std::integral auto position) : position(static_cast<std::int64_t>(position)) {}
        Field(const char* name) : name(name) {}
        Field(std::string_view name) : name(name) {}
        Field(const std::string& name) : name(name) {}

        std::optional<std::string_view> name;
        std::int64_t position = 0;
    };

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Members members);
    template <class T>
    Json(const std::vector<T>& elements) : Json(Array(elements.begin(), elements.end())) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> elements = {});
    static Json object(std::initializer_list<Members::value_type> members = {});

    /// Nothing for a text that is not JSON, or that nests absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Compact text with sorted keys. Invalid UTF-8 is replaced.
    std::string dump() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;
    bool operator==(const Json& other) const;

    // This value, converted. Whole numbers are cut towards zero and held within their type.
    std::optional<double> toNumber() const;
    int asInteger(int fallback = 0) const;
    Amount asAmount(Amount fallback = 0) const;
    double asNumber(double fallback = 0) const;
    /// True for `true` and for 1, the wire's usual yes.
    bool asFlag(bool fallback = false) const;
    /// A number gives its decimal form.
    std::string asText(std::string_view fallback = {}) const;
    /// Empty unless this is an array.
    const Array& elements() const;
    /// Empty unless this is an object.
    const Members& members() const;
    /// The number of elements or members.
    int size() const;

    // A field, converted. A position also finds the member of that name, since sparse lists arrive as objects.
    const Json& operator[](Field field) const;
    bool has(Field field) const { return !(*this)[field].isNull(); }
    int integer(Field field, int fallback = 0) const { return (*this)[field].asInteger(fallback); }
    Amount amount(Field field, Amount fallback = 0) const { return (*this)[field].asAmount(fallback); }
    double number(Field field, double fallback = 0) const { return (*this)[field].asNumber(fallback); }
    bool flag(Field field, bool fallback = false) const { return (*this)[field].asFlag(fallback); }
    std::string text(Field field, std::string_view fallback = {}) const { return (*this)[field].asText(fallback); }
    const Array& list(Field field) const { return (*this)[field].elements(); }
    /// A whole count that a player holds, which is never negative nor a fraction: such a value is read as what it is
    /// not, and gives the fallback.
    Amount count(Field field, Amount fallback = 0) const { return (*this)[field].asCount(fallback); }
    Amount asCount(Amount fallback = 0) const;

    // Fields that the game reads in a way of its own when they are no number ("0 when it is not a number"): nothing
    // unless the field is a number. A watch never notes them.
    std::optional<int> optionalInteger(Field field) const {
        return (*this)[field].toNumber() ? std::optional(integer(field)) : std::nullopt;
    }
    std::optional<Amount> optionalAmount(Field field) const {
        return (*this)[field].toNumber() ? std::optional(amount(field)) : std::nullopt;
    }
    std::vector<int> integers(Field field) const;
    std::vector<Amount> amounts(Field field) const;

    /// Notes, while it lasts, the values that this thread reads as what they are not: a text that is no number, a list
    /// or an object where a number, a flag or a text was asked, a scalar where a list or a field of it was, a count
    /// that no one can hold. An absent value, null, "" or a flag is not noted, as the wire leaves out what it has not
    /// and may send `true` for 1.
    class Watch {
    public:
        Watch();
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        /// Whether `message` or a value within it has been misread meanwhile. A value copied from it while a watch
        /// lasts, and a share of it until either of them changes, count as its own.
        bool hasMisread(const Json& message) const;
        /// Forgets what has been misread meanwhile, once it has been dealt with, so that a watch around this one does
        /// not find it again.
        void forget() const;

    private:
        std::size_t first_;
    };

    /// Each element of a list field, turned into a struct: `reply.each("mail", parseMail)`.
    template <class Parse>
    auto each(Field field, Parse parse) const {
        std::vector<decltype(parse(*this))> parsed;
        for (const Json& element : list(field)) parsed.push_back(parse(element));
        return parsed;
    }

    // Changing. Each first makes this value the object or array that it needs to be.
    /// The field, made (as null) when it is absent.
    Json& edit(Field field);
    Json& set(Field field, Json value);
    Json& push(Json element);
    Array& editElements();
    Members& editMembers();
    void erase(std::string_view name);
    /// Lays `patch` over this value: objects merge member by member, a null member erases, anything else replaces.
    void merge(const Json& patch);

    /// A copy at once, whatever the size: the two hold the same lists and objects until either changes one. Only a
    /// change through this value's own members (`edit`, `set`, `editElements` …) parts them, so a reference or pointer
    /// to a member taken before the copy, or a `const_cast` one, must not be written through afterwards.
    Json share() const;
    /// Gives this value lists and objects of its own all the way down, so that nothing under it is shared any more.
    void own();
    /// Whether this list or object is held by a copy made by `share` too.
    bool isShared() const;
    /// Whether the two are the same list or object, which is so only for shares that neither has changed since.
    bool isSameAs(const Json& other) const;

private:
    /// A list or an object, held where copies made by `share` can find it. A plain copy is deep, as for any value.
    template <class Value>
    struct Held {
        explicit Held(Value value);
        /// Holds what a share holds.
        explicit Held(std::shared_ptr<Value> shared) : value(std::move(shared)) {}
        Held(const Held& other);
        Held(Held&&) noexcept = default;
        Held& operator=(const Held& other);
        Held& operator=(Held&&) noexcept = default;
        ~Held();
        bool operator==(const Held& other) const;

        std::shared_ptr<Value> value;
    };

    /// Notes this value for the watches when it is neither absent nor of a kind that `isExpected` accepts.
    template <class IsExpected>
    void check(IsExpected isExpected) const;
    /// Under a watch: this value, now holding what `from` held, counts as a copy of what `from` is a copy of, or of
    /// `from` itself when it was copied.
    void takeOrigin(const Json& from, bool isCopy);
    /// The list or the object held, unchecked; nothing for any other value, or for one moved from.
    const Array* heldElements() const;
    const Members* heldMembers() const;
    /// Appends the text of `dump`.
    void write(std::string& out) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Held<Array>, Held<Members>> value_;
};

/// A value that is read by position.
using Row = Json;

}  // namespace tavorin
