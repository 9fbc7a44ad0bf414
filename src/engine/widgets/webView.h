#pragma once

#include "engine/display/text.h"
#include "engine/widgets/scrollView.h"

namespace tavorin {

/// Shows a fetched page as text to read and scroll, on no background. It runs no script and follows no link.
class WebView : public ScrollView {
public:
    explicit WebView(Size size, const TextStyle& style = {.size = 26});

    /// An address that is not http or https, or that does not answer, leaves the page empty.
    void request(const std::string& url);

private:
    Ref<Text> page_;
};

/// The words of an HTML page, a paragraph to a line.
std::string readableText(std::string_view html);

}  // namespace tavorin
