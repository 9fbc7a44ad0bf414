// Masked groups drawn apart from a region's pass, and together across passes: drawn one by one, each switches layers
// four times, and the software driver has its threads finish what they draw at each switch.
#include "engine/draw/renderer.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/draw/blendModes.h"

namespace tavorin {

std::vector<Renderer::MaskedGroup> Renderer::groupsApart(const Canvas& canvas, const Bounds* region, std::size_t first,
                                                         std::size_t end) const {
    const auto& commands = canvas.commands();
    std::vector<MaskedGroup> groups;
    std::vector<Bounds> drawnAlone;
    int depth = 0;
    std::size_t begin = 0;
    bool hasMasksWithin = false;
    for (std::size_t index = first; index < std::min(end, commands.size()); ++index) {
        if (commands[index].operation == Canvas::Operation::beginMask) {
            if (depth++ == 0)
                begin = index, hasMasksWithin = false;
            else
                hasMasksWithin = true;
        }
        if (commands[index].operation != Canvas::Operation::endMask || --depth > 0) continue;
        // Where a region is drawn, the canvas has been read.
        if (region && !touches(changes_.next().clips[index], *region)) continue;
        const Bounds area = groupClipOf(canvas, index, region);
        // What it masks does not reach the region: its layer would stay clear.
        if (region && area.isEmpty()) continue;
        const auto overlaps = [&](const Bounds& other) { return !other.clippedTo(area).isEmpty(); };
        // Drawn on its own, a group uses the first layers, where a later group that it overlaps would wait.
        if (hasMasksWithin || area.isEmpty() || std::ranges::any_of(drawnAlone, overlaps)) {
            drawnAlone.push_back(area);
            continue;
        }
        // Groups that overlap wait in different layers, as the halves of a ring do, whose edges share a pixel.
        std::size_t layer = 1;
        for (const MaskedGroup& other : groups) {
            if (overlaps(other.area)) layer = std::max(layer, other.layer + 1);
        }
        groups.push_back({begin, index, area, layer, coversAll(canvas, commands[index], area), region});
    }
    return groups;
}

bool Renderer::coversAll(const Canvas& canvas, const Canvas::Command& mask, const Bounds& clip) {
    return mask.vertexCount == 4 && !clip.isEmpty() &&
           pictureAreaOf(&canvas.vertices()[mask.firstVertex], clip, true).has_value();
}

std::vector<Renderer::MaskedGroup> Renderer::drawGroupsApart(const Canvas& canvas, const Bounds* region,
                                                             std::size_t first, std::size_t end) {
    std::vector<MaskedGroup> groups = groupsApart(canvas, region, first, end);
    if (!isWorthDrawingTogether(groups)) return {};
    drawTogether(canvas, groups);
    std::ranges::sort(groups, {}, &MaskedGroup::begin);
    return groups;
}

bool Renderer::isWorthDrawingTogether(std::vector<MaskedGroup>& groups) {
    std::ranges::stable_sort(groups, {}, &MaskedGroup::layer);
    // Unless a layer holds several, they switch as often as drawn one by one, and in more layers.
    return groups.size() > (groups.empty() ? 0 : groups.back().layer);
}

void Renderer::drawTogether(const Canvas& canvas, const std::vector<MaskedGroup>& groups) {
    // Drawn one by one, a masked group switches between layers four times, and the software driver has its threads
    // finish what they draw at each switch. Groups are drawn together instead, layer by layer: their contents into
    // their layer, each mask that lies over all of its group straight onto it, the others into the layer after the
    // last and from there onto their contents; each is then copied in its turn.
    const std::size_t masks = groups.back().layer + 1;
    const auto& commands = canvas.commands();
    for (auto layer = groups.begin(); layer != groups.end();) {
        const auto next = std::ranges::find_if(layer, groups.end(),
                                               [&](const MaskedGroup& group) { return group.layer != layer->layer; });
        const std::span<const MaskedGroup> together(layer, next);
        const auto isLayered = [](const MaskedGroup& group) { return !group.isMaskOverAll; };
        for (const MaskedGroup& group : together) {
            const Start from = clearLayer(canvas, group.begin, group.layer, group.area, group.region);
            for (std::size_t index = group.begin + 1; index < group.end; ++index) {
                drawCommand(canvas, index, group.region, group.layer,
                            index == from.command ? from.quad : commands[index].firstVertex / 4);
            }
            if (group.isMaskOverAll) {
                target(group.layer, group.area);
                drawQuads(canvas, commands[group.end], keepWhereOpaque(), group.region,
                          commands[group.end].firstVertex / 4);
            }
        }
        for (const MaskedGroup& group : together | std::views::filter(isLayered)) {
            target(masks, group.area);
            fill({0, 0, 0, 0});
            drawQuads(canvas, commands[group.end], SDL_BLENDMODE_NONE, group.region,
                      commands[group.end].firstVertex / 4);
        }
        for (const MaskedGroup& group : together | std::views::filter(isLayered)) {
            target(group.layer, group.area);
            copyLayer(masks, group.area, keepWhereOpaque());
        }
        layer = next;
    }
}

Renderer::ApartByPass Renderer::drawGroupsApartAcross(const Canvas& canvas, const std::vector<Bounds>& regions,
                                                      const std::vector<FrameChanges::Pass>& passes) {
    // A region that overlaps another is left to draw its own: the groups that the other draws one by one, in the
    // first layers, would draw over those waiting there for it.
    ApartByPass apart(passes.size());
    std::vector<MaskedGroup> all;
    for (std::size_t index = 0; index < passes.size(); ++index) {
        const FrameChanges::Pass& pass = passes[index];
        const Bounds& region = regions[pass.region];
        const bool overlaps = std::ranges::any_of(
            regions, [&](const Bounds& other) { return &other != &region && touches(other, region); });
        if (overlaps) continue;
        const Start start = pass.above ? startOf(*pass.above)
                            : pass.cover ? Start{pass.cover->command, pass.cover->quad + 1}
                                         : Start{};
        apart[index] = groupsApart(canvas, &region, start.command, toTheEnd.command);
        all.insert(all.end(), apart[index]->begin(), apart[index]->end());
    }
    if (!isWorthDrawingTogether(all)) return ApartByPass(passes.size());
    drawTogether(canvas, all);
    return apart;
}

}  // namespace tavorin
