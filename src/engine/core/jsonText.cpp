// The only file that includes the JSON library, whose header takes seconds to compile.
#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/utf8.h"

namespace tavorin {
namespace {

/// Builds a `Json` straight from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return put({}); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(std::int64_t value) override { return put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return value <= INT64_MAX ? put(value) : put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return put(value); }
    bool string(std::string& text) override { return put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    static constexpr std::size_t maxDepth = 100;  // Copying and freeing recurse.

    Json& next() {
        if (open_.empty()) return root;
        Json& parent = *open_.back();
        return parent.isArray() ? parent.editElements().emplace_back() : parent.edit(key_);
    }

    bool put(Json value) {
        next() = std::move(value);
        return true;
    }

    bool open(Json container) {
        open_.push_back(&(next() = std::move(container)));
        return open_.size() <= maxDepth;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

void writeText(std::string_view text, std::string& out) {
    // What is not well-formed is left to the library, whose way of replacing it the peers know.
    if (!utf8::isWellFormed(text)) {
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    const auto isPlain = [](char each) {
        return static_cast<unsigned char>(each) >= 0x20 && each != '"' && each != '\\';
    };
    for (auto at = text.begin(); at != text.end();) {
        const auto plain = std::find_if_not(at, text.end(), isPlain);
        out.append(at, plain);
        if (plain == text.end()) break;
        switch (*plain) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += fmt::format("\\u{:04x}", static_cast<unsigned char>(*plain));
        }
        at = plain + 1;
    }
    out += '"';
}

}  // namespace

/// Writes what the library wrote of the value, compact, with its keys in order, without building the library's own
/// copy of it first: that took most of the time of saving the local store.
void Json::write(std::string& out) const {
    // A whole number that a double holds exactly goes as one.
    constexpr std::int64_t exactly = std::int64_t{1} << 53;
    if (const auto* whole = std::get_if<std::int64_t>(&value_); whole && *whole >= -exactly && *whole <= exactly) {
        out += std::to_string(*whole);
        return;
    }
    if (isNumber()) {
        // Any other as the library writes it, which is the shortest that reads back, unless it counts as whole.
        if (asNumber() == static_cast<double>(asAmount())) {
            out += std::to_string(asAmount());
        } else {
            out += nlohmann::json(asNumber()).dump();
        }
        return;
    }
    std::visit(
        [&]([[maybe_unused]] const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<Value, bool>) {
                out += value ? "true" : "false";
            } else if constexpr (std::is_same_v<Value, std::string>) {
                writeText(value, out);
            } else if constexpr (std::is_same_v<Value, Held<Array>>) {
                out += '[';
                for (const Json& element : elements()) {
                    if (&element != elements().data()) out += ',';
                    element.write(out);
                }
                out += ']';
            } else if constexpr (std::is_same_v<Value, Held<Members>>) {
                out += '{';
                for (const auto& [name, member] : members()) {
                    if (&name != &members().begin()->first) out += ',';
                    writeText(name, out);
                    out += ':';
                    member.write(out);
                }
                out += '}';
            }
        },
        value_);
}

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::dump() const {
    std::string text;
    write(text);
    return text;
}

}  // namespace tavorin
