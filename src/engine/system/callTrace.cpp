#include "engine/system/callTrace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>

#include "engine/core/unique.h"

namespace tavorin {

std::string callTrace() {
    std::array<void*, 32> frames;
    const int count = ::backtrace(frames.data(), frames.size());
    const Unique<char*, std::free> names(::backtrace_symbols(frames.data(), count));
    std::string trace = "\nstack traceback:";
    for (int frame = 1; names && frame < count; ++frame) trace.append("\n\t").append(names.get()[frame]);
    return trace;
}

}  // namespace tavorin
