// The only file that includes the JSON library, whose header takes seconds to compile.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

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

nlohmann::json toLibrary(const Json& value) {
    if (value.isBool()) return value.asFlag();
    if (value.isText()) return value.asText();
    if (value.isNumber()) {
        const bool isWhole = value.asNumber() == static_cast<double>(value.asAmount());
        return isWhole ? nlohmann::json(value.asAmount()) : nlohmann::json(value.asNumber());
    }
    if (value.isNull()) return nullptr;
    auto container = value.isArray() ? nlohmann::json::array() : nlohmann::json::object();
    for (const Json& element : value.elements()) container.push_back(toLibrary(element));
    for (const auto& [name, member] : value.members()) container[name] = toLibrary(member);
    return container;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::dump() const {
    return toLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tavorin
