#include "engine/draw/sampling.h"

#include <array>
#include <vector>

namespace tavorin {
namespace {

/// Where a corner of a triangle, or a point on its edges, lies, and what it samples there.
struct Corner {
    double x, y, u, v;
};

}  // namespace

std::optional<Bounds> sampledWithin(std::span<const Vertex> quads, const Bounds& clip) {
    if (clip.isEmpty()) return std::nullopt;
    const double left = clip.left, top = clip.top, right = clip.right, bottom = clip.bottom;
    std::optional<Bounds> sampled;
    // Each side of the clip, as what lies inside it of a point, and where an edge crosses it.
    const auto inside = [&](int side, const Corner& point) {
        switch (side) {
            case 0: return point.x >= left;
            case 1: return point.x <= right;
            case 2: return point.y >= top;
            default: return point.y <= bottom;
        }
    };
    const auto crossing = [&](int side, const Corner& from, const Corner& to) {
        const double edge = side == 0 ? left : side == 1 ? right : side == 2 ? top : bottom;
        const double start = side < 2 ? from.x : from.y, end = side < 2 ? to.x : to.y;
        const double part = (edge - start) / (end - start);
        return Corner{from.x + part * (to.x - from.x), from.y + part * (to.y - from.y), from.u + part * (to.u - from.u),
                      from.v + part * (to.v - from.v)};
    };
    // Each quad's two triangles, as the renderer draws them, cut to the clip: their picture is stretched evenly over
    // each, so what they sample lies between what the corners of the cut do.
    std::vector<Corner> polygon, cut;
    for (std::size_t quad = 0; quad + 4 <= quads.size(); quad += 4) {
        for (const auto& triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            polygon.clear();
            for (const int corner : triangle) {
                const Vertex& vertex = quads[quad + corner];
                polygon.push_back({vertex.x, vertex.y, vertex.u, vertex.v});
            }
            for (int side = 0; side < 4 && !polygon.empty(); ++side) {
                cut.clear();
                for (std::size_t at = 0; at < polygon.size(); ++at) {
                    const Corner &from = polygon[at], &to = polygon[(at + 1) % polygon.size()];
                    if (inside(side, from)) cut.push_back(from);
                    if (inside(side, from) != inside(side, to)) cut.push_back(crossing(side, from, to));
                }
                std::swap(polygon, cut);
            }
            for (const Corner& point : polygon) {
                const Bounds at{point.u, point.v, point.u, point.v};
                sampled = sampled ? sampled->united(at) : at;
            }
        }
    }
    return sampled;
}

}  // namespace tavorin
