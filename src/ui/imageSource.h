#pragma once

#include "engine/display/node.h"

namespace tavorin::ui {

/// The kit's own mask picture: white on the left of its middle, black on the right.
inline constexpr std::string_view kitMask = "ui/assets/mask.jpg";

/// Where a widget takes a picture: a path, or a display object that is already made.
struct ImageSource {
    ImageSource() = default;
    ImageSource(const char* path) : path(path) {}
    ImageSource(std::string path) : path(std::move(path)) {}
    template <class T>
    ImageSource(Ref<T> object) : object(std::move(object)) {}

    bool isEmpty() const { return !object && path.empty(); }

    std::string path;
    Ref<Node> object;
};

/// Throws when the file gives no picture.
Ref<Node> parseImage(const ImageSource& source);

}  // namespace tavorin::ui
