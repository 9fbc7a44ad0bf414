#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Measuring, cutting and encoding UTF-8 texts. Malformed texts are safe everywhere.
namespace tavorin::common {

/// The number of characters.
int ulen(std::string_view text);
/// The width in columns: 1 for an ASCII or two-byte character, 2 for a Chinese one, 3 for a four-byte one.
int wlen(std::string_view text);
/// The characters, without the bytes that cannot begin one.
std::vector<std::string> ustring(std::string_view text);
/// Pieces of `width` columns, counting 1 for ASCII and 2 for anything else; one more where a character straddles the
/// limit.
std::vector<std::string> cut(std::string_view text, int width);
/// The first piece of `cut`, followed by "..." when there are more.
std::string shorten(std::string_view text, int width);

/// Keeps empty pieces, so k separators give k + 1 pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// True for a text of one or more decimal digits and nothing else.
bool isDigits(std::string_view text);
/// What the outermost pairs of square brackets hold.
std::vector<std::string> getNumInString(std::string_view text);
/// Turns each "[key]" into "[value]".
std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values);

std::string str2base64(std::string_view bytes);
std::string urlEncode(std::string_view text);
/// Leaves "+" as it is.
std::string urlDecode(std::string_view text);
/// An address cut behind the "/" that ends its host; the whole address and "" when there is none.
std::pair<std::string, std::string> getUrl(std::string_view url);

}  // namespace tavorin::common
