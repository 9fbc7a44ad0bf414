#include "engine/draw/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode factors(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha,
                      SDL_BlendFactor targetAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, targetAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

/// All colours are premultiplied.
SDL_BlendMode modeOf(Blend blend) {
    constexpr auto zero = SDL_BLENDFACTOR_ZERO, one = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case Blend::add: return factors(one, one, zero, one);
        case Blend::multiply: return factors(SDL_BLENDFACTOR_DST_COLOR, rest, zero, one);
        case Blend::screen: return factors(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, zero, one);
        case Blend::normal: break;
    }
    return factors(one, rest, one, rest);
}

SDL_BlendMode keepWhereOpaque() {
    return factors(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

SDL_Rect pixelsOf(const Bounds& area) {
    if (area.isEmpty()) return {-2, -2, 1, 1};  // To SDL an empty clip is no clip.
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(area.left), whole(area.top), std::max(whole(area.right) - whole(area.left), 1),
            std::max(whole(area.bottom) - whole(area.top), 1)};
}

SDL_Renderer* createRenderer(SDL_Window* window, bool waitsForDisplay) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Before threads can race to do it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
    return renderer;
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : renderer_(createRenderer(window, waitsForDisplay)), textures_(renderer_.get()) {}

Size Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Renderer::draw(const Canvas& canvas) {
    if (const Size size = outputSize(); size != std::exchange(layerSize_, size)) layers_.clear();
    const Bounds everything = Bounds::at({}, layerSize_);
    target(0, everything);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());

    for (const Picture* picture : pictures().takePreloads()) textures_.prepare({.picture = picture});
    for (const Canvas::Command& command : canvas.commands()) textures_.prepare(command.paint);

    std::size_t depth = 0;
    for (const Canvas::Command& command : canvas.commands()) {
        switch (command.operation) {
            case Canvas::Operation::draw:
                target(depth, command.clip);
                drawQuads(canvas, command, modeOf(command.paint.blend));
                break;
            case Canvas::Operation::beginMask:
                target(++depth, command.clip);
                wipe();
                break;
            case Canvas::Operation::endMask:
                // The mask gets a layer of its own, so that what lies outside its picture is hidden too.
                target(depth + 1, command.clip);
                wipe();
                drawQuads(canvas, command, SDL_BLENDMODE_NONE);
                target(depth, command.clip);
                copyLayer(depth + 1, command.clip, keepWhereOpaque());
                target(--depth, command.clip);
                copyLayer(depth + 1, command.clip, modeOf(Blend::normal));
                break;
        }
    }
    target(0, everything);
    textures_.endFrame();
}

void Renderer::drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend) {
    SDL_Texture* texture = command.paint.picture ? textures_.get(command.paint) : nullptr;
    if (command.paint.picture && !texture) return;
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer_.get(), blend);

    const int indexCount = command.vertexCount / 4 * 6;
    for (int corner = static_cast<int>(indices_.size()) / 6 * 4; std::ssize(indices_) < indexCount; corner += 4) {
        indices_.insert(indices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&canvas.vertices()[command.firstVertex]);
    SDL_RenderGeometry(renderer_.get(), texture, vertices, command.vertexCount, indices_.data(), indexCount);
}

void Renderer::target(std::size_t depth, const Bounds& clip) {
    while (layers_.size() < depth) {
        layers_.emplace_back(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               static_cast<int>(layerSize_.width),
                                               static_cast<int>(layerSize_.height)));
    }
    SDL_Texture* layer = depth == 0 ? nullptr : layers_[depth - 1].get();
    if (SDL_GetRenderTarget(renderer_.get()) != layer) {
        SDL_SetRenderTarget(renderer_.get(), layer);
        // The window is upside down to a layer, and SDL works out its scissor anew only when the rectangle changes.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }
    const SDL_Rect pixels = pixelsOf(clip);
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Renderer::wipe() {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_.get(), nullptr);
}

void Renderer::copyLayer(std::size_t from, const Bounds& area, SDL_BlendMode blend) {
    if (area.isEmpty()) return;
    const SDL_Rect pixels = pixelsOf(area);
    SDL_SetTextureBlendMode(layers_[from - 1].get(), blend);
    SDL_RenderCopy(renderer_.get(), layers_[from - 1].get(), &pixels, &pixels);
}

Bitmap Renderer::read() const {
    const Size size = outputSize();
    Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height)};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    for (Tint& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::dropTextures() {
    textures_.clear();
    layers_.clear();
}

}  // namespace tavorin
