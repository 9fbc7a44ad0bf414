#pragma once

#include "baker/bitmap.h"
#include "baker/catalogue.h"

namespace tavorin::art {

struct Sample {
    std::string label;
    Json design;
};

/// The pictures and sheet frames whose catalogue ("mail.json") or path ("*/button/*") matches one of the patterns.
std::vector<Sample> samplesOf(const Catalogue& catalogue, const std::vector<std::string>& patterns);
/// The motifs whose name or file matches one of the patterns, with their defaults.
std::vector<Sample> samplesOf(const Library& library, const std::vector<std::string>& patterns);

/// The samples in labelled rows, each shrunk to at most `cellSize` pixels a side.
Bitmap contactSheet(const Library& library, const std::vector<Sample>& samples, int cellSize);

}  // namespace tavorin::art
