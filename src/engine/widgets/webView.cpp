#include "engine/widgets/webView.h"

#include <charconv>
#include <map>

#include "engine/core/utf8.h"
#include "engine/net/http.h"

namespace tavorin {
namespace {

constexpr double margin = 16;
constexpr std::size_t longestPage = 100'000;
constexpr auto npos = std::string_view::npos;

bool isAmong(const std::string& word, std::string_view words) {
    return words.find(" " + word + " ") != npos;
}

/// What stands between "&" and ";", or nothing when that is no entity.
std::string entityText(std::string_view name) {
    static const std::map<std::string_view, std::string> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (const auto found = named.find(name); found != named.end()) return found->second;
    if (!name.starts_with('#')) return {};
    const bool isHexadecimal = name.starts_with("#x");
    std::uint32_t code = 0;
    std::from_chars(name.data() + 1 + isHexadecimal, name.data() + name.size(), code, isHexadecimal ? 16 : 10);
    return code >= ' ' ? utf8::encode(static_cast<char32_t>(code)) : "";
}

/// Handles the tag that begins at `at`, and returns where the text goes on.
std::size_t passTag(std::string_view lowered, std::size_t at, std::string& text) {
    const std::size_t nameStart = at + 1 + lowered.substr(at + 1).starts_with('/');
    const std::string name(lowered.substr(nameStart, lowered.find_first_of(" \t\r\n/>", nameStart) - nameStart));
    if (name.starts_with("!--")) at = lowered.find("-->", at);
    if (nameStart == at + 1 && isAmong(name, " head script style ")) at = lowered.find("</" + name, at);

    const bool endsParagraph = isAmong(name, " p div h1 h2 h3 h4 h5 h6 li tr ul ol table hr ");
    if (name == "br" || (endsParagraph && !text.empty() && !text.ends_with('\n'))) text += '\n';
    if (nameStart == at + 1 && isAmong(name, " h1 h2 h3 ") && !text.empty()) text += '\n';
    const std::size_t close = lowered.find('>', at);
    return close == npos ? lowered.size() : close + 1;
}

}  // namespace

std::string readableText(std::string_view html) {
    std::string lowered(html);
    for (char& letter : lowered) letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter | 0x20) : letter;

    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            at = passTag(lowered, at, text);
            continue;
        }
        const std::size_t entityLength = html[at] == '&' ? html.substr(at, 10).find(';') : npos;
        const std::string entity =
            entityLength == npos ? "" : entityText(std::string_view(lowered).substr(at + 1, entityLength - 1));
        if (!entity.empty()) {
            text += entity;
            at += entityLength;
        } else if (static_cast<unsigned char>(html[at]) > ' ') {
            text += html[at];
        } else if (!text.empty() && !text.ends_with(' ') && !text.ends_with('\n')) {
            text += ' ';
        }
        ++at;
    }
    return text.substr(0, text.find_last_not_of(" \n") + 1);
}

WebView::WebView(Size size, const TextStyle& style)
    : ScrollView({.size = size, .padding = {margin, margin, margin, margin}}) {
    page_ = add(newText("", style), {}, anchor::topLeft);
    page_->setWidth(size.width - 2 * margin);
}

void WebView::request(const std::string& url) {
    if (!isWebAddress(url)) return;
    http().get(url, {*this, [this](const HttpResponse& response) {
                         if (response.isSuccess()) page_->setText(readableText(response.body.substr(0, longestPage)));
                     }});
}

}  // namespace tavorin
