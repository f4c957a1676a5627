// The floor of a cold start: a bare SDL program that loads the pictures and fonts
// of a recorded first frame, draws it into a software surface and saves it as a
// PNG, as the app does, with nothing of the app in between. The PNG is written with
// the app's settings (each row behind a Sub filter, zlib at its fastest level), so
// the two encoders do the same work.
//
//   first_frame_floor FRAME_LIST OUT.png
//
// The list has one call a line, fields split by tabs, y down:
//   clear R G B A | fill X Y W H R G B A | clip X Y W H | noclip
//   picture FILE W H SX SY SW SH X Y W H R G B A   (the picture at W x H, its part S at X Y W H)
//   text FONT PX WRAP ALIGNX ALIGNY X Y W H R G B A TEXT   (wrapped in the box X Y W H)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        out.push_back(field);
    return out;
}

float number(const std::vector<std::string>& f, std::size_t i) {
    return std::stof(f.at(i));
}
Uint8 channel(const std::vector<std::string>& f, std::size_t i) {
    return static_cast<Uint8>(std::stoi(f.at(i)));
}

SDL_Texture* pictureTexture(SDL_Renderer* renderer, const std::string& file, int w, int h) {
    static std::map<std::tuple<std::string, int, int>, SDL_Texture*> made;
    SDL_Texture*& texture = made[{file, w, h}];
    if (texture) return texture;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* raster = file.ends_with(".svg") ? IMG_LoadSizedSVG_RW(source, w, h) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    if (!raster) return nullptr;
    texture = SDL_CreateTextureFromSurface(renderer, raster);
    SDL_FreeSurface(raster);
    return texture;
}

TTF_Font* font(const std::string& file, int px) {
    static std::map<std::pair<std::string, int>, TTF_Font*> opened;
    TTF_Font*& f = opened[{file, px}];
    if (!f) f = TTF_OpenFont(file.c_str(), px);
    return f;
}

void draw(SDL_Renderer* renderer, const std::vector<std::string>& f) {
    const std::string& kind = f.at(0);
    if (kind == "clear") {
        SDL_SetRenderDrawColor(renderer, channel(f, 1), channel(f, 2), channel(f, 3), channel(f, 4));
        SDL_RenderClear(renderer);
    } else if (kind == "fill") {
        SDL_FRect r{number(f, 1), number(f, 2), number(f, 3), number(f, 4)};
        SDL_SetRenderDrawColor(renderer, channel(f, 5), channel(f, 6), channel(f, 7), channel(f, 8));
        SDL_RenderFillRectF(renderer, &r);
    } else if (kind == "clip") {
        SDL_Rect r{std::stoi(f.at(1)), std::stoi(f.at(2)), std::stoi(f.at(3)), std::stoi(f.at(4))};
        SDL_RenderSetClipRect(renderer, &r);
    } else if (kind == "noclip") {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else if (kind == "picture") {
        SDL_Texture* texture = pictureTexture(renderer, f.at(1), std::stoi(f.at(2)), std::stoi(f.at(3)));
        if (!texture) return;
        SDL_Rect part{std::stoi(f.at(4)), std::stoi(f.at(5)), std::stoi(f.at(6)), std::stoi(f.at(7))};
        SDL_FRect to{number(f, 8), number(f, 9), number(f, 10), number(f, 11)};
        SDL_SetTextureColorMod(texture, channel(f, 12), channel(f, 13), channel(f, 14));
        SDL_SetTextureAlphaMod(texture, channel(f, 15));
        SDL_RenderCopyF(renderer, texture, &part, &to);
    } else if (kind == "text") {
        // An empty text (a label not yet filled in) ends its line with the tab before it and draws nothing.
        if (f.size() < 15) return;
        TTF_Font* face = font(f.at(1), std::stoi(f.at(2)));
        if (!face) return;
        float alignX = number(f, 4), alignY = number(f, 5);
        TTF_SetFontWrappedAlign(face, alignX < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                      : alignX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended_Wrapped(face, f.at(14).c_str(), {255, 255, 255, 255}, std::stoi(f.at(3)));
        if (!rendered) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rendered);
        SDL_SetTextureColorMod(texture, channel(f, 10), channel(f, 11), channel(f, 12));
        SDL_SetTextureAlphaMod(texture, channel(f, 13));
        float x = number(f, 6), y = number(f, 7), w = number(f, 8), h = number(f, 9);
        SDL_FRect to{x + (w - rendered->w) * alignX, y + (h - rendered->h) * (1 - alignY),
                     static_cast<float>(rendered->w), static_cast<float>(rendered->h)};
        SDL_RenderCopyF(renderer, texture, nullptr, &to);
        SDL_FreeSurface(rendered);
    }
}

void bigEndian(std::vector<unsigned char>& out, unsigned long value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void chunk(std::FILE* file, const char* type, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out;
    bigEndian(out, data.size());
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    bigEndian(out, crc32(0, out.data() + 4, static_cast<uInt>(out.size() - 4)));
    std::fwrite(out.data(), 1, out.size(), file);
}

// An RGBA PNG, rows filtered by Sub, compressed at zlib's fastest level.
bool savePng(SDL_Surface* surface, const char* path) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0); // R G B A in memory
    if (!rgba) return false;
    std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<unsigned char> rows((rowBytes + 1) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const unsigned char* in = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        unsigned char* out = rows.data() + y * (rowBytes + 1);
        out[0] = 1;
        for (std::size_t i = 0; i < rowBytes; ++i)
            out[1 + i] = static_cast<unsigned char>(in[i] - (i >= 4 ? in[i - 4] : 0));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    bool packedOk = compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                              Z_BEST_SPEED) == Z_OK;
    packed.resize(packedSize);
    std::vector<unsigned char> header;
    bigEndian(header, static_cast<unsigned long>(rgba->w));
    bigEndian(header, static_cast<unsigned long>(rgba->h));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    SDL_FreeSurface(rgba);
    std::FILE* file = std::fopen(path, "wb");
    if (!packedOk || !file) return false;
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::fwrite(signature, 1, sizeof signature, file);
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: first_frame_floor FRAME_LIST OUT.png\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    std::string size;
    std::getline(list, size);
    std::vector<std::string> wh = fields(size);
    if (!list || wh.size() != 2 || TTF_Init() != 0) return 1;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, std::stoi(wh[0]), std::stoi(wh[1]), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) draw(renderer, fields(line));
    SDL_RenderPresent(renderer);
    bool saved = savePng(target, argv[2]);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    return saved ? 0 : 1;
}
