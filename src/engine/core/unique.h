#pragma once

#include <memory>

namespace tavorin {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Sole ownership of a C library's object: `Unique<CURL, curl_easy_cleanup>`.
template <class T, auto release>
using Unique = std::unique_ptr<T, Releaser<release>>;

}  // namespace tavorin
