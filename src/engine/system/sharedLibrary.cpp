#include "engine/system/sharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include <cstring>

#include "engine/io/descriptor.h"

namespace tavorin {

std::optional<std::string> loadSharedLibrary(std::string_view image) {
    Descriptor file(::memfd_create("patch", MFD_CLOEXEC));
    if (!file || !file.write(image)) return std::strerror(errno);
    if (!::dlopen(fmt::format("/proc/self/fd/{}", file.number()).c_str(), RTLD_NOW | RTLD_LOCAL)) return ::dlerror();
    file.release();  // The loader knows a library by its path, so no later one may get the same number.
    return std::nullopt;
}

}  // namespace tavorin
