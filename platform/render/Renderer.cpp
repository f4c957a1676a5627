#include "platform/render/Renderer.h"

#include "platform/render/Surface.h"
#include "platform/render/TextRaster.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace perico {

namespace {

// Unused textures are kept while they hold less than the budget (a hidden screen's
// pictures, made when its scene loaded, wait for it), and never longer than a while.
constexpr std::int64_t textureLifetime = 1800; // frames, half a minute
constexpr int largestTexture = 2048;
constexpr float passingStretch = 0.03f; // how much smaller a texture may be to draw a passing size

// Rounds a drawn size up to a step so that small changes reuse one texture.
int stepped(float size) {
    int pixels = std::max(1, static_cast<int>(std::ceil(size)));
    int step = std::max(8, pixels / 8);
    return std::min(largestTexture, (pixels + step - 1) / step * step);
}

// The exact pixel size, for a copy that is 1:1.
int exact(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, largestTexture);
}

SDL_Color toSdl(const Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Textures in ARGB8888, the layout SDL's software blitter has its fast paths for.
SDL_Texture* textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return texture;
}

// The byte of an ARGB8888 pixel in memory that holds its alpha.
constexpr int alphaByte = std::endian::native == std::endian::little ? 3 : 0;

// ARGB8888 as a 32-bit number to the bytes R, G, B, A in memory.
std::uint32_t argbToRgba(std::uint32_t argb) {
    if constexpr (std::endian::native == std::endian::little)
        return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
    else
        return (argb << 8) | (argb >> 24);
}

// The box around the pixels that show (alpha above zero); an empty picture keeps one pixel.
// `alpha`: the byte of each 4-byte pixel that holds it.
SDL_Rect opaqueBounds(const SDL_Surface& raster, int alpha) {
    const int width = raster.w, height = raster.h;
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(raster.pixels) + y * raster.pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + alpha]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

Renderer::Renderer(SDL_Renderer* adopted) : renderer_(adopted) {
    if (!renderer_) throw std::runtime_error("no renderer");
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
#ifdef __GLIBC__
    // Pictures' pixels, rasterised and let go all the time, go back to the system when
    // freed instead of growing the heap (glibc otherwise raises this threshold to the
    // largest block freed, and keeps such blocks).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Renderer::~Renderer() {
    for (auto& [key, cached] : pictures_)
        SDL_DestroyTexture(cached.texture);
    for (auto& [key, cached] : texts_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    SDL_DestroyRenderer(renderer_);
}

Vec2 Renderer::outputSize() const {
    return hasViewport_ ? viewport_.size() : targetSize();
}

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

float Renderer::flipY(float y) const {
    return outputSize().y - y;
}

void Renderer::clear(const Color& color) {
    if (preparing_) return;
    if (recording_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Clear;
        call.color = color;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::drawTriangles(SDL_Texture* texture, const std::vector<Vec2>& points,
                             const std::vector<Vec2>& uv, const Color& color) {
    if (points.size() < 3) return;
    float height = outputSize().y;
    SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 t = i < uv.size() ? uv[i] : Vec2{};
        vertices[i] = {{points[i].x, height - points[i].y}, c, {t.x, 1.0f - t.y}};
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

namespace {

// An upright quad (lower-left, upper-left, upper-right, lower-right), as most widgets
// are, becomes a plain rectangle: SDL draws those far faster than triangles.
std::optional<SDL_FRect> uprightRect(const Vec2 corners[4], float outputHeight) {
    constexpr float slack = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < slack; };
    if (!same(corners[0].x, corners[1].x) || !same(corners[2].x, corners[3].x) ||
        !same(corners[0].y, corners[3].y) || !same(corners[1].y, corners[2].y) ||
        corners[3].x <= corners[0].x || corners[1].y <= corners[0].y)
        return std::nullopt;
    return SDL_FRect{corners[0].x, outputHeight - corners[1].y, corners[3].x - corners[0].x,
                     corners[1].y - corners[0].y};
}

} // namespace

void Renderer::drawQuad(const Vec2 corners[4], const Color& color) {
    if (preparing_) return;
    if (recording_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Quad;
        call.color = color;
        call.points.assign(corners, corners + 4);
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (auto rect = uprightRect(corners, outputSize().y)) {
        SDL_Color c = toSdl(color);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &*rect);
        return;
    }
    drawTriangles(nullptr, {corners[0], corners[1], corners[2], corners[3]}, {}, color);
}

namespace {

// The part of the whole texture's pixels that `source` (fractions, y up) shows, y down.
SDL_Rect sourcePixels(Rect source, int width, int height) {
    return {static_cast<int>(std::lround(source.x * width)),
            static_cast<int>(std::lround((1 - source.y - source.height) * height)),
            std::max(1, static_cast<int>(std::lround(source.width * width))),
            std::max(1, static_cast<int>(std::lround(source.height * height)))};
}

// A point of the quad (lower-left, upper-left, upper-right, lower-right) at
// fractions across it and down from its top.
Vec2 onQuad(const Vec2 corners[4], float across, float down) {
    return corners[1] + (corners[2] - corners[1]) * across + (corners[0] - corners[1]) * down;
}

// Whether the quad is a rectangle, turned or not, so that one turned copy draws it.
bool isRectangle(const Vec2 corners[4]) {
    Vec2 across = corners[2] - corners[1], down = corners[0] - corners[1];
    float dot = across.x * down.x + across.y * down.y;
    float lengths = Vec2::distance(corners[2], corners[1]) * Vec2::distance(corners[0], corners[1]);
    return lengths > 0 && std::abs(dot) < 1e-3f * lengths &&
           Vec2::distance(corners[3], corners[2] + down) < 0.01f && across.x * down.y - across.y * down.x < 0;
}

} // namespace

void Renderer::drawTexturedQuad(const CachedTexture& cached, const Vec2 corners[4], Rect source,
                                const Color& color) {
    // Only the part of the picture that has something in it is kept and drawn.
    SDL_Rect part = sourcePixels(source, cached.width, cached.height), kept;
    if (!SDL_IntersectRect(&part, &cached.content, &kept)) return;
    float x0 = static_cast<float>(kept.x - part.x) / part.w,
          x1 = static_cast<float>(kept.x + kept.w - part.x) / part.w;
    float y0 = static_cast<float>(kept.y - part.y) / part.h,
          y1 = static_cast<float>(kept.y + kept.h - part.y) / part.h;
    Vec2 shown[4] = {onQuad(corners, x0, y1), onQuad(corners, x0, y0), onQuad(corners, x1, y0),
                     onQuad(corners, x1, y1)};
    SDL_Rect from{kept.x - cached.content.x, kept.y - cached.content.y, kept.w, kept.h};

    SDL_Color c = toSdl(color);
    SDL_SetTextureColorMod(cached.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached.texture, c.a);
    float outputHeight = outputSize().y;
    if (auto rect = uprightRect(shown, outputHeight)) {
        // On whole pixels, edges rounded (SDL would cut the size down); within a pixel
        // of the texture's own size the copy is 1:1 instead of a scaled one.
        float left = std::round(rect->x), top = std::round(rect->y);
        float w = std::abs(rect->w - from.w) < 1 ? from.w : std::round(rect->x + rect->w) - left;
        float h = std::abs(rect->h - from.h) < 1 ? from.h : std::round(rect->y + rect->h) - top;
        SDL_FRect placed{left, top, w, h};
        SDL_RenderCopyF(renderer_, cached.texture, &from, &placed);
    } else if (!plain_ && isRectangle(shown)) {
        Vec2 across = shown[2] - shown[1];
        Vec2 centre = (shown[0] + shown[2]) * 0.5f;
        float w = Vec2::distance(shown[2], shown[1]), h = Vec2::distance(shown[0], shown[1]);
        SDL_FRect turned{centre.x - w / 2, outputHeight - centre.y - h / 2, w, h};
        double degrees = -std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
        SDL_RenderCopyExF(renderer_, cached.texture, &from, &turned, degrees, nullptr, SDL_FLIP_NONE);
    } else {
        float tw = static_cast<float>(cached.content.w), th = static_cast<float>(cached.content.h);
        Vec2 lo{from.x / tw, 1 - (from.y + from.h) / th}, hi{(from.x + from.w) / tw, 1 - from.y / th};
        drawTriangles(cached.texture, {shown[0], shown[1], shown[2], shown[3]},
                      {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}}, color);
    }
    SDL_SetTextureColorMod(cached.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(cached.texture, 255);
}

// A picture gets a texture of exactly the size it is drawn at, so that it is copied
// 1:1, unless that size is new while the picture is on screen (an animation, even a
// slow drift of a pixel every few frames): then it is drawn from a texture a little
// larger, in steps, rather than rasterised again each time the size moves. A size
// held for a while gets its exact texture.
Renderer::CachedTexture& Renderer::sizedTexture(const Picture& picture, float width, float height,
                                                bool whole) {
    whole = whole || plain_;
    PictureKey exactKey{&picture, exact(width), exact(height), whole};
    if (plain_) return pictureTexture(exactKey);
    bool settled = sizeSettled(picture, exactKey);
    if (settled || pictures_.contains(exactKey)) return pictureTexture(exactKey);
    PictureKey steppedKey{&picture, stepped(width), stepped(height), whole};
    if (CachedTexture* nearby = nearbyTexture(exactKey, steppedKey)) return *nearby;
    CachedTexture& passing = pictureTexture(steppedKey);
    passing.passing = true;
    return passing;
}

bool Renderer::sizeSettled(const Picture& picture, const PictureKey& exactKey) {
    DrawnFrames& drawn = lastDrawn_[&picture];
    if (drawn.last != frame_) drawn.previous = drawn.last, drawn.last = frame_;
    bool onScreen = drawn.previous == frame_ - 1;
    auto [run, first] = wantedSizes_.try_emplace(exactKey, SizeRun{frame_, frame_});
    // A picture that has just appeared is at its size; only a size that comes up while
    // it shows has to prove itself.
    if (first && !onScreen) run->second.since = frame_ - settleFrames;
    run->second.last = frame_;
    return frame_ - run->second.since >= settleFrames;
}

// A texture of the picture already made, from a little smaller than the exact size
// (a few per cent stretch is not seen while it moves) to no larger than its step,
// to draw a passing size from: the nearest in size.
Renderer::CachedTexture* Renderer::nearbyTexture(const PictureKey& exactKey, const PictureKey& steppedKey) {
    const auto& [picture, width, height, whole] = exactKey;
    auto lowest = [](int size) {
        return static_cast<int>(std::ceil(static_cast<float>(size) * (1 - passingStretch)));
    };
    auto off = [](int size, int wanted) { return std::abs(size - wanted) / static_cast<float>(wanted); };
    CachedTexture* best = nullptr;
    float bestOff = 0;
    for (auto it = pictures_.lower_bound({picture, 0, 0, false});
         it != pictures_.end() && std::get<0>(it->first) == picture; ++it) {
        int w = std::get<1>(it->first), h = std::get<2>(it->first);
        if (std::get<3>(it->first) != whole || w < lowest(width) || h < lowest(height) ||
            w > std::get<1>(steppedKey) || h > std::get<2>(steppedKey))
            continue;
        float away = std::max(off(w, width), off(h, height));
        if (!best || away < bestOff) best = &it->second, bestOff = away;
    }
    if (best) best->lastUsed = frame_;
    return best;
}

Renderer::CachedTexture& Renderer::pictureTexture(const PictureKey& key) {
    CachedTexture& cached = pictures_[key];
    if (!cached.texture) {
        const auto& [picture, width, height, whole] = key;
        Surface raster = picture->rasterise(width, height);
        cached.content =
            whole ? SDL_Rect{0, 0, width, height} : opaqueBounds(*raster.sdl(), 3); // bytes R, G, B, A
        SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(
            0, std::max(1, cached.content.w), std::max(1, cached.content.h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!kept) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
        SDL_SetSurfaceBlendMode(raster.sdl(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(raster.sdl(), &cached.content, kept, nullptr);
        keep(cached, kept);
        SDL_FreeSurface(kept);
        if (!cached.texture)
            throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        cached.width = width;
        cached.height = height;
        cached.keepAlive = picture->shared_from_this();
        ++rasterised_;
    }
    cached.lastUsed = frame_;
    return cached;
}

void Renderer::keep(CachedTexture& cached, SDL_Surface* pixels) {
    cached.texture = textureFrom(renderer_, pixels);
    cached.bytes = cached.texture ? static_cast<std::size_t>(pixels->w) * pixels->h * 4 : 0;
    textureBytes_ += cached.bytes;
}

void Renderer::drawPicture(const Picture& picture, const Vec2 corners[4], const Color& color, Rect source,
                           Vec2 rasterSize) {
    if (recording_ && !preparing_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Picture;
        call.color = color;
        call.points.assign(corners, corners + 4);
        call.picture = picture.shared_from_this();
        call.source = source;
        call.rasterSize = rasterSize;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    float width = Vec2::distance(corners[1], corners[2]) / std::max(source.width, 1e-4f);
    float height = Vec2::distance(corners[0], corners[1]) / std::max(source.height, 1e-4f);
    if (rasterSize.x > 0 && rasterSize.y > 0) width = rasterSize.x, height = rasterSize.y;
    if (width < 0.5f || height < 0.5f) return;
    if (preparing_) {
        pictureTexture({&picture, exact(width), exact(height), false});
        return;
    }
    drawTexturedQuad(sizedTexture(picture, width, height, false), corners, source, color);
}

void Renderer::drawPolygon(const Picture* picture, const std::vector<Vec2>& points,
                           const std::vector<Vec2>& uv, const Color& color) {
    if (recording_ && !preparing_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Polygon;
        call.color = color;
        call.points = points;
        call.uv = uv;
        call.picture = picture ? picture->shared_from_this() : nullptr;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (!picture) {
        if (!preparing_) drawTriangles(nullptr, points, {}, color);
        return;
    }
    if (points.empty()) return;
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points)
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    if (preparing_) {
        pictureTexture({picture, exact(hi.x - lo.x), exact(hi.y - lo.y), true});
        return;
    }
    CachedTexture& cached = sizedTexture(*picture, hi.x - lo.x, hi.y - lo.y, true);
    drawTriangles(cached.texture, points, uv, color);
}

void Renderer::drawMesh(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                        const std::vector<int>& indices) {
    if (preparing_) return;
    if (recording_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Mesh;
        call.points = points;
        call.colors = colors;
        call.indices = indices;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (points.empty() || indices.size() < 3) return;
    float height = outputSize().y;
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices[i] = {{points[i].x, height - points[i].y},
                       toSdl(i < colors.size() ? colors[i] : Color::white()),
                       {0, 0}};
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size() / 3 * 3));
}

void Renderer::drawLine(const std::vector<Vec2>& points, float width, const Color& start, const Color& end) {
    if (preparing_) return;
    if (recording_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Line;
        call.color = start;
        call.endColor = end;
        call.points = points;
        call.width = width;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (points.size() < 2) return;
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Vec2::distance(points[i - 1], points[i]);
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

Renderer::CachedTexture* Renderer::textTexture(const std::string& text, const FontCache::Face& face,
                                               int pixelSize, int wrapWidth, float alignX) {
    TextKey key{text, face, pixelSize, wrapWidth, alignX};
    CachedTexture& cached = texts_[key];
    cached.lastUsed = frame_;
    if (cached.texture) return &cached;
    SDL_Surface* rendered = TextRaster::render(fonts_, text, face, pixelSize, wrapWidth, alignX);
    if (!rendered) return nullptr;
    // A wrapped text is as wide as its box; only its letters are kept.
    cached.width = rendered->w;
    cached.height = rendered->h;
    cached.content = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? opaqueBounds(*rendered, alphaByte)
                         : SDL_Rect{0, 0, rendered->w, rendered->h};
    SDL_Surface* letters =
        SDL_CreateRGBSurfaceWithFormat(0, cached.content.w, cached.content.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (letters) {
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(rendered, &cached.content, letters, nullptr);
        keep(cached, letters);
        SDL_FreeSurface(letters);
    }
    SDL_FreeSurface(rendered);
    return cached.texture ? &cached : nullptr;
}

void Renderer::drawText(const std::string& text, const FontCache::Face& face, float fontSize, Vec2 align,
                        const Rect& area, const Affine2D& toScreen, const Color& color) {
    if (recording_ && !preparing_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Text;
        call.color = color;
        call.width = fontSize;
        call.text = text;
        call.face = face;
        call.align = align;
        call.area = area;
        call.toScreen = toScreen;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (text.empty() || color.a <= 0) return;
    float scale = toScreen.axisScale().y;
    int pixelSize = static_cast<int>(std::lround(fontSize * scale));
    if (pixelSize < 2 || scale <= 0) return;
    int wrapWidth = std::max(1, static_cast<int>(std::floor(area.width * toScreen.axisScale().x)));
    CachedTexture* cached = textTexture(text, face, pixelSize, wrapWidth, align.x);
    if (!cached || preparing_) return;
    Vec2 size{cached->width / toScreen.axisScale().x, cached->height / scale};
    Vec2 origin{area.x + (area.width - size.x) * align.x, area.y + (area.height - size.y) * align.y};
    Vec2 corners[4] = {toScreen.apply(origin), toScreen.apply({origin.x, origin.y + size.y}),
                       toScreen.apply(origin + size), toScreen.apply({origin.x + size.x, origin.y})};
    drawTexturedQuad(*cached, corners, {0, 0, 1, 1}, color);
}

void Renderer::setClip(const Rect* screenArea) {
    if (preparing_) return;
    if (recording_) {
        DrawCall call;
        call.kind = DrawCall::Kind::Clip;
        call.clip = screenArea ? std::optional<Rect>(*screenArea) : std::nullopt;
        recording_->add(std::move(call));
    }
    if (listing_) return;
    if (!screenArea) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip{static_cast<int>(std::floor(screenArea->x)),
                  static_cast<int>(std::floor(flipY(screenArea->y + screenArea->height))),
                  static_cast<int>(std::ceil(screenArea->width)),
                  static_cast<int>(std::ceil(screenArea->height))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_);
}

Surface Renderer::capture() const {
    Vec2 size = targetSize();
    Surface shot(static_cast<int>(size.x), static_cast<int>(size.y));
    // Pixels are read from the whole picture, bars included, in the layout the frame
    // is drawn in (a plain copy), then turned to RGBA by a loop the compiler
    // vectorises, several times faster than SDL's conversion.
    SDL_Rect whole{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_Rect kept;
    SDL_RenderGetViewport(renderer_, &kept);
    SDL_RenderSetViewport(renderer_, &whole);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot.sdl()->pixels, shot.sdl()->pitch);
    SDL_RenderSetViewport(renderer_, &kept);
    const int width = shot.width(), height = shot.height(), pitch = shot.sdl()->pitch;
    auto* pixels = static_cast<std::uint8_t*>(shot.sdl()->pixels);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * pitch);
        for (int x = 0; x < width; ++x)
            row[x] = argbToRgba(row[x]);
    }
    return shot;
}

void Renderer::startFrame(std::int64_t engineFrame) {
    if (listing_) return; // a frame only listed is not one drawn
    frame_ = std::max(frame_, engineFrame);
    forgetSizesBefore(frame_ - 1);
}

void Renderer::endFrame() {
    if (listing_) return;
    ++frame_;
    evictUnused();
    forgetSizesBefore(frame_ - 1);
}

// Over the budget, unused textures go, those of a passing size first (an animation's
// steps are seldom wanted again), then the longest unused, until the rest fit; none
// drawn in the last frame does. Whatever has not been drawn for a long while goes anyway.
void Renderer::evictUnused() {
    struct Unused {
        bool passing;
        std::int64_t lastUsed;
        const PictureKey* picture;
        const TextKey* text;
        bool operator<(const Unused& other) const {
            return passing != other.passing ? passing : lastUsed < other.lastUsed;
        }
    };
    std::vector<Unused> unused;
    for (const auto& [key, cached] : pictures_)
        if (cached.lastUsed < frame_ - 1) unused.push_back({cached.passing, cached.lastUsed, &key, nullptr});
    for (const auto& [key, cached] : texts_)
        if (cached.lastUsed < frame_ - 1) unused.push_back({false, cached.lastUsed, nullptr, &key});
    std::sort(unused.begin(), unused.end());
    std::vector<PictureKey> pictures;
    std::vector<TextKey> texts;
    std::size_t left = textureBytes_;
    for (const Unused& entry : unused) {
        const CachedTexture& cached = entry.picture ? pictures_.at(*entry.picture) : texts_.at(*entry.text);
        if (left <= textureBudget && entry.lastUsed >= frame_ - textureLifetime) continue;
        left -= cached.bytes;
        if (entry.picture)
            pictures.push_back(*entry.picture);
        else
            texts.push_back(*entry.text);
    }
    auto drop = [&](auto& cache, const auto& keys) {
        for (const auto& key : keys) {
            auto found = cache.find(key);
            if (found->second.texture) SDL_DestroyTexture(found->second.texture);
            textureBytes_ -= found->second.bytes;
            cache.erase(found);
        }
    };
    drop(pictures_, pictures);
    drop(texts_, texts);
}

// Texts drawn in the app's letters in the place of the reader's are drawn again in
// the reader's.
bool Renderer::fontsArrived() {
    if (!fonts_.readerArrived()) return false;
    for (auto kept = texts_.begin(); kept != texts_.end();) {
        if (std::get<1>(kept->first).typeface != FontCache::Typeface::Reader) {
            ++kept;
            continue;
        }
        if (kept->second.texture) SDL_DestroyTexture(kept->second.texture);
        textureBytes_ -= kept->second.bytes;
        kept = texts_.erase(kept);
    }
    return true;
}

// Only what was drawn in the frame just before tells whether a size keeps changing.
void Renderer::forgetSizesBefore(std::int64_t frame) {
    std::erase_if(wantedSizes_, [&](const auto& entry) { return entry.second.last < frame; });
    std::erase_if(lastDrawn_, [&](const auto& entry) { return entry.second.last < frame; });
}

} // namespace perico
