#include "platform/render/Renderer.h"

#include "platform/render/Surface.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <stdexcept>

namespace perico {

namespace {

constexpr std::int64_t textureLifetime = 240;   // frames a texture is kept unused
constexpr int largestTexture = 2048;

// Rounds a drawn size up to a step so that small changes reuse one texture.
int stepped(float size) {
    int pixels = std::max(1, static_cast<int>(std::ceil(size)));
    int step = std::max(8, pixels / 8);
    return std::min(largestTexture, (pixels + step - 1) / step * step);
}

SDL_Color toSdl(const Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

template <class Cache>
void evict(Cache& cache, std::int64_t frame) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > textureLifetime) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

Renderer::Renderer(SDL_Renderer* adopted) : renderer_(adopted) {
    if (!renderer_) throw std::runtime_error("no renderer");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    for (auto& [key, cached] : pictures_) SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : texts_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    SDL_DestroyRenderer(renderer_);
}

Vec2 Renderer::outputSize() const { return hasViewport_ ? viewport_.size() : targetSize(); }

void Renderer::setViewport(const Rect* targetArea) {
    hasViewport_ = targetArea != nullptr;
    if (!targetArea) {
        SDL_RenderSetViewport(renderer_, nullptr);
        return;
    }
    viewport_ = *targetArea;
    SDL_Rect area{static_cast<int>(viewport_.x),
                  static_cast<int>(targetSize().y - viewport_.y - viewport_.height),
                  static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
    SDL_RenderSetViewport(renderer_, &area);
}

Vec2 Renderer::targetSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float Renderer::flipY(float y) const { return outputSize().y - y; }

void Renderer::clear(const Color& color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::drawTriangles(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                             const Color& color) {
    if (points.size() < 3) return;
    float height = outputSize().y;
    SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 t = i < uv.size() ? uv[i] : Vec2{};
        vertices[i] = {{points[i].x, height - points[i].y}, c, {t.x, 1.0f - t.y}};
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

namespace {

// An upright quad (lower-left, upper-left, upper-right, lower-right), as most widgets
// are, becomes a plain rectangle: SDL draws those far faster than triangles.
std::optional<SDL_FRect> uprightRect(const Vec2 corners[4], float outputHeight) {
    constexpr float slack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < slack; };
    if (!same(corners[0].x, corners[1].x) || !same(corners[2].x, corners[3].x) || !same(corners[0].y, corners[3].y) ||
        !same(corners[1].y, corners[2].y) || corners[3].x <= corners[0].x || corners[1].y <= corners[0].y)
        return std::nullopt;
    return SDL_FRect{corners[0].x, outputHeight - corners[1].y, corners[3].x - corners[0].x,
                     corners[1].y - corners[0].y};
}

} // namespace

void Renderer::drawQuad(const Vec2 corners[4], const Color& color) {
    if (auto rect = uprightRect(corners, outputSize().y)) {
        SDL_Color c = toSdl(color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &*rect);
        return;
    }
    drawTriangles(nullptr, {corners[0], corners[1], corners[2], corners[3]}, {}, color);
}

void Renderer::drawTexturedQuad(SDL_Texture* texture, int width, int height, const Vec2 corners[4], Rect source,
                                const Color& color) {
    if (auto rect = uprightRect(corners, outputSize().y)) {
        SDL_Color c = toSdl(color);
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_Rect part{static_cast<int>(std::lround(source.x * width)),
                      static_cast<int>(std::lround((1 - source.y - source.height) * height)),
                      std::max(1, static_cast<int>(std::lround(source.width * width))),
                      std::max(1, static_cast<int>(std::lround(source.height * height)))};
        SDL_RenderCopyF(renderer_, texture, &part, &*rect);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    Vec2 lo = source.min(), hi = source.max();
    drawTriangles(texture, {corners[0], corners[1], corners[2], corners[3]},
                  {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}}, color);
}

Renderer::CachedTexture& Renderer::pictureTexture(const Picture& picture, int width, int height) {
    PictureKey key{&picture, width, height};
    CachedTexture& cached = pictures_[key];
    if (!cached.texture) {
        Surface raster = picture.rasterise(width, height);
        cached.texture = SDL_CreateTextureFromSurface(renderer_, raster.sdl());
        if (!cached.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        cached.width = width;
        cached.height = height;
        cached.keepAlive = picture.shared_from_this();
    }
    cached.lastUsed = frame_;
    return cached;
}

void Renderer::drawPicture(const Picture& picture, const Vec2 corners[4], const Color& color, Rect source) {
    float width = Vec2::distance(corners[1], corners[2]) / std::max(source.width, 1e-4f);
    float height = Vec2::distance(corners[0], corners[1]) / std::max(source.height, 1e-4f);
    if (width < 0.5f || height < 0.5f) return;
    CachedTexture& cached = pictureTexture(picture, stepped(width), stepped(height));
    drawTexturedQuad(cached.texture, cached.width, cached.height, corners, source, color);
}

void Renderer::drawPolygon(const Picture* picture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                           const Color& color) {
    if (!picture) {
        drawTriangles(nullptr, points, {}, color);
        return;
    }
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    CachedTexture& cached = pictureTexture(*picture, stepped(hi.x - lo.x), stepped(hi.y - lo.y));
    drawTriangles(cached.texture, points, uv, color);
}

void Renderer::drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                        const std::vector<int>& indices) {
    if (points.empty() || indices.size() < 3) return;
    float height = outputSize().y;
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices[i] = {{points[i].x, height - points[i].y}, toSdl(i < colors.size() ? colors[i] : Color::white()), {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

void Renderer::drawLine(const std::vector<Vec2>& points, float width, const Color& start, const Color& end) {
    if (points.size() < 2) return;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vec2::distance(points[i - 1], points[i]);
    float run = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float length = Vec2::distance(a, b);
        if (length <= 0) continue;
        Vec2 normal = Vec2{-(b.y - a.y), b.x - a.x} * (width / 2 / length);
        Color from = Color::lerp(start, end, total > 0 ? run / total : 0);
        run += length;
        Color to = Color::lerp(start, end, total > 0 ? run / total : 1);
        Color mid = Color::lerp(from, to, 0.5f);
        drawTriangles(nullptr, {a - normal, a + normal, b + normal, b - normal}, {}, mid);
        // Round joints: a small square at each inner point hides the seams.
        if (i + 1 < points.size()) {
            Vec2 h{width / 2, width / 2};
            drawTriangles(nullptr, {b - h, {b.x - h.x, b.y + h.y}, b + h, {b.x + h.x, b.y - h.y}}, {}, to);
        }
    }
}

Renderer::CachedTexture* Renderer::textTexture(const std::string& text, FontCache::Style style, int pixelSize,
                                               int wrapWidth) {
    TextKey key{text, style, pixelSize, wrapWidth};
    CachedTexture& cached = texts_[key];
    cached.lastUsed = frame_;
    if (cached.texture) return &cached;
    TTF_Font* font = fonts_.font(style, pixelSize);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapWidth);
    if (!rendered) return nullptr;
    cached.texture = SDL_CreateTextureFromSurface(renderer_, rendered);
    cached.width = rendered->w;
    cached.height = rendered->h;
    SDL_FreeSurface(rendered);
    return cached.texture ? &cached : nullptr;
}

void Renderer::drawText(const std::string& text, FontCache::Style style, float fontSize, Vec2 align,
                        const Rect& area, const Affine2D& toScreen, const Color& color) {
    if (text.empty() || color.a <= 0) return;
    float scale = toScreen.axisScale().y;
    int pixelSize = static_cast<int>(std::lround(fontSize * scale));
    if (pixelSize < 2 || scale <= 0) return;
    int wrapWidth = std::max(1, static_cast<int>(std::floor(area.width * toScreen.axisScale().x)));
    TTF_SetFontWrappedAlign(fonts_.font(style, pixelSize),
                            align.x < 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                            : align.x > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_CENTER);
    CachedTexture* cached = textTexture(text, style, pixelSize, wrapWidth);
    if (!cached) return;
    Vec2 size{cached->width / toScreen.axisScale().x, cached->height / scale};
    Vec2 origin{area.x + (area.width - size.x) * align.x, area.y + (area.height - size.y) * align.y};
    Vec2 corners[4] = {toScreen.apply(origin), toScreen.apply({origin.x, origin.y + size.y}),
                       toScreen.apply(origin + size), toScreen.apply({origin.x + size.x, origin.y})};
    drawTexturedQuad(cached->texture, cached->width, cached->height, corners, {0, 0, 1, 1}, color);
}

void Renderer::setClip(const Rect* screenArea) {
    if (!screenArea) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip{static_cast<int>(std::floor(screenArea->x)),
                  static_cast<int>(std::floor(flipY(screenArea->y + screenArea->height))),
                  static_cast<int>(std::ceil(screenArea->width)), static_cast<int>(std::ceil(screenArea->height))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

Surface Renderer::capture() const {
    Vec2 size = targetSize();
    Surface shot(static_cast<int>(size.x), static_cast<int>(size.y));
    // Pixels are read from the viewport: the bars belong to the picture too.
    SDL_Rect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_Rect kept;
    SDL_RenderGetViewport(renderer_, &kept);
    SDL_RenderSetViewport(renderer_, &whole);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.sdl()->pixels, shot.sdl()->pitch);
    SDL_RenderSetViewport(renderer_, &kept);
    return shot;
}

void Renderer::endFrame() {
    ++frame_;
    evict(pictures_, frame_);
    evict(texts_, frame_);
}

} // namespace perico
