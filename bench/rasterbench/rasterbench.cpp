// Speed of the software rasterizer on three 800 x 600 scenes:
//  A  2,000 axis-aligned 32 x 32 alpha-blended sprites of one colour;
//  B  2,000 turned and scaled sprites with a colour per vertex, alpha-blended;
//  C  a game-like frame: two full-screen backgrounds, 300 map chips of 40 x 40, 150 sprites of
//     64 x 64 and 200 glyphs of 24 x 24, drawn with the game's states (alpha blending, alpha test,
//     depth test and write, linear filtering), clear included.
// A and B are also drawn by SDL2's software renderer (SDL_RenderGeometry into a surface in memory)
// with the same quads, nearest sampling as SDL does, and the ratio SDL time / our time is printed.
//
//   rasterbench [--frames N] [--threads N] [--png DIR] [--scene A|B|C] [--layers] [--no-sdl] [--min]
// --threads draws in bands on N threads (default: as the device does, NURIHA_RENDER_THREADS or the
// machine's processors; 1 is the single-threaded path), every frame finished before its time is
// taken; --layers also prints the time of each draw of scene C; --min reports the fastest frame
// rather than the median (for comparing changes on a busy machine).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/PngIO.h"
#include "platform/gpu/RasterWorkers.h"
#include "platform/gpu/Rasterizer.h"

using namespace plat::gpu;

namespace {

// The size of the back buffer, the depth buffer, the viewport and SDL's surface; the sprites'
// random positions are drawn from ranges based on it.
constexpr int kWidth = 800, kHeight = 600;

// A pre-transformed vertex whose field order must match kFvf: screen position with reciprocal w,
// diffuse colour, then one texture coordinate pair; Call passes sizeof(Vertex) as the stride, so a
// field added here shifts every vertex.
struct Vertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kFvf = kFvfXyzRhw | kFvfDiffuse | (1u << kFvfTexCountShift);

// Owns its pixels, and image points into that vector's storage: moving a Texture keeps the buffer,
// but a copy's image would still point at the source's pixels, so textures are returned and stored
// by move.
struct Texture {
    std::vector<uint32_t> pixels;
    RasterImage image;
    Texture(int w, int h) : pixels(static_cast<size_t>(w) * h) {
        // The pitch is in bytes: one 32-bit ARGB pixel per column.
        image = RasterImage{kFmtA8R8G8B8, w, h, w * 4, reinterpret_cast<uint8_t*>(pixels.data())};
    }
    // Row-major access with no bounds check; the callers loop strictly inside width and height.
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * image.width + x]; }
};

// A sprite sheet of round, soft-edged blobs in cells of `cell` pixels, with noise inside.
Texture MakeSheet(int size, int cell, uint32_t seed) {
    Texture t(size, size);
    std::mt19937 rng(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The offset from the cell's centre, measured at the pixel's centre (+0.5); for a
            // 32-pixel cell, pixel 0 gives -15.5 and pixel 31 gives 15.5.
            float cx = (x % cell) + 0.5f - cell / 2.0f, cy = (y % cell) + 0.5f - cell / 2.0f;
            float d = std::sqrt(cx * cx + cy * cy) / (cell / 2.0f);
            // Opaque out to 0.8 of the cell's radius, then a ramp to zero at the rim: d = 0.8
            // gives (0.2 * 5 * 255) = 255, d = 0.9 gives 127, and the cell's corners (d >= 1) are
            // fully transparent.
            uint32_t a = d < 0.8f ? 255 : d < 1.0f ? static_cast<uint32_t>((1.0f - d) * 5 * 255) : 0;
            uint32_t rgb = rng() & 0xFFFFFF;
            t.at(x, y) = a << 24 | rgb;
        }
    return t;
}

// A background: opaque (layer 0) or with a transparent sky above a hilly line (layer 1).
Texture MakeBackground(int size, bool transparentTop, uint32_t seed) {
    Texture t(size, size);
    std::mt19937 rng(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The sky's lower edge, a sine of x with a period of about 314 pixels; for size 1024
            // it lies between 460.8 and 665.6.
            float hill = size * (0.55f + 0.1f * std::sin(x * 0.02f));
            uint32_t a = (!transparentTop || y > hill) ? 255 : 0;
            // Red ramps with x and green with y; blue is noise from 0 to 63.
            t.at(x, y) = a << 24 | ((x * 255 / size) << 16) | ((y * 255 / size) << 8) | (rng() & 0x3F);
        }
    return t;
}

// The states shared by all scenes: A and B use them as they are (point sampling, no depth), and C
// turns on depth and linear filtering.
RasterState BaseState() {
    RasterState st{};
    uint32_t* rs = st.renderStates;
    rs[kRsZFunc] = kCmpLessEqual;
    rs[kRsShadeMode] = kShadeGouraud;
    rs[kRsAlphaBlendEnable] = 1;
    rs[kRsSrcBlend] = kBlendSrcAlpha;  // preset 1
    rs[kRsDestBlend] = kBlendInvSrcAlpha;
    rs[kRsBlendOp] = kBlendOpAdd;
    // The alpha reference is never set and stays zero from st{}, so the test drops only the pixels
    // whose alpha is 0.
    rs[kRsAlphaTestEnable] = 1;  // greater than 0
    rs[kRsAlphaFunc] = kCmpGreater;
    rs[kRsCullMode] = kCullCcw;
    rs[kRsColorWriteEnable] = 15;
    for (int s = 0; s < kMaxTextureStages; ++s) {
        uint32_t* ts = st.stageStates[s];
        // Stage 0 multiplies the texture by the current (diffuse) colour; the stages after it are
        // disabled.
        ts[kTssColorOp] = ts[kTssAlphaOp] = s == 0 ? kTopModulate : kTopDisable;
        ts[kTssColorArg1] = ts[kTssAlphaArg1] = kTaTexture;
        ts[kTssColorArg2] = ts[kTssAlphaArg2] = kTaCurrent;
        ts[kTssTexCoordIndex] = static_cast<uint32_t>(s);
    }
    for (int s = 0; s < kMaxSamplers; ++s) {
        st.samplerStates[s][kSampAddressU] = st.samplerStates[s][kSampAddressV] = kTaddressWrap;
        st.samplerStates[s][kSampMagFilter] = st.samplerStates[s][kSampMinFilter] = kTexfPoint;
    }
    st.viewport = Viewport{0, 0, kWidth, kHeight, 1e-25f, 1.0f};
    // Identity matrices; with XYZRHW vertices the positions are already in screen pixels.
    for (Matrix* m : {&st.world, &st.view, &st.projection})
        for (int i = 0; i < 4; ++i) m->m[i][i] = 1.0f;
    return st;
}

// A quad as the engine's sprites queue it: corners lowered by half a pixel, texture coordinates
// from a source rectangle in texture pixels inset by the texel offset.
struct Quad {
    float x[4], y[4];
    uint32_t color[4];
    float sx, sy, sw, sh;  // source rectangle in texture pixels
};

// The texture coordinates come from the source rectangle shrunk by texelOffset on each side: a
// 40-pixel chip at sx = 12 in the 512-pixel sheet gets uL = 12.5 / 512 and uR = 51.5 / 512. Each
// quad becomes two triangles (0-1-2 and 2-3-0), i.e. six vertices, all at depth z.
void PushQuad(std::vector<Vertex>& out, const Quad& q, const Texture& tex, float texelOffset, float z) {
    const float w = float(tex.image.width), h = float(tex.image.height);
    const float uL = (q.sx + texelOffset) / w, uR = (q.sx + q.sw - texelOffset) / w;
    const float vT = (q.sy + texelOffset) / h, vB = (q.sy + q.sh - texelOffset) / h;
    const float us[4] = {uL, uR, uR, uL}, vs[4] = {vT, vT, vB, vB};
    Vertex c[4];
    for (int i = 0; i < 4; ++i) c[i] = Vertex{q.x[i] - 0.5f, q.y[i] - 0.5f, z, 1.0f, q.color[i], us[i], vs[i]};
    out.insert(out.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
}

// Corners in the order top-left, top-right, bottom-right, bottom-left, which is the order
// PushQuad's us and vs assume.
Quad AxisQuad(float x, float y, float w, float h, uint32_t color, float sx, float sy, float sw, float sh) {
    return Quad{{x, x + w, x + w, x}, {y, y, y + h, y + h}, {color, color, color, color}, sx, sy, sw, sh};
}

// Rotates the four corner offsets by angle about (cx, cy) and keeps AxisQuad's corner order, so
// PushQuad maps the source rectangle the same way.
Quad TurnedQuad(float cx, float cy, float w, float h, float angle, const uint32_t colors[4], float sx, float sy,
                float sw, float sh) {
    Quad q{};
    const float ox[4] = {-w / 2, w / 2, w / 2, -w / 2}, oy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 4; ++i) {
        q.x[i] = cx + ox[i] * c - oy[i] * s;
        q.y[i] = cy + ox[i] * s + oy[i] * c;
        q.color[i] = colors[i];
    }
    q.sx = sx, q.sy = sy, q.sw = sw, q.sh = sh;
    return q;
}

// The quads are kept beside our vertices so that SDL builds its own geometry from the same
// positions and colours.
struct Batch {
    const Texture* texture;
    std::vector<Vertex> vertices;
    std::vector<Quad> quads;  // the same quads for SDL
};

// A non-indexed triangle list: 2000 quads give 12000 vertices and 4000 triangles.
DrawCall Call(const Batch& b) {
    DrawCall c;
    c.type = kPtTriangleList;
    c.fvf = kFvf;
    c.stride = sizeof(Vertex);
    c.vertices = reinterpret_cast<const uint8_t*>(b.vertices.data());
    c.vertexCount = static_cast<uint32_t>(b.vertices.size());
    c.primitiveCount = c.vertexCount / 3;
    return c;
}

bool gUseMin = false;  // --min: the fastest frame instead of the median, on a busy machine

// One untimed frame comes first; the result is then the upper median of the sorted times (index 20
// of 40 frames), or the first with --min. frames must be at least 1, which main ensures.
template <class F>
double MedianMs(int frames, F&& frame) {
    std::vector<double> ms;
    frame();  // warm up caches and the first-use paths
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return gUseMin ? ms.front() : ms[ms.size() / 2];
}

// SDL2's software renderer on an ARGB8888 surface in memory.
class SdlScene {
public:
    // If the surface cannot be made, the renderer stays null, and ok() reports both failures.
    SdlScene() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~SdlScene() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }

    // Nearest scaling matches the point sampling of scenes A and B. The texture is kept in
    // textures_ so that the destructor frees it.
    SDL_Texture* Upload(const Texture& t) {
        SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             t.image.width, t.image.height);
        SDL_UpdateTexture(tex, nullptr, t.pixels.data(), t.image.pitch);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        textures_.push_back(tex);
        return tex;
    }

    // Four vertices and six indices per quad, SDL's pixel centres at +0.5.
    void Prepare(const Batch& b) {
        // The buffers are refilled for each batch. SDL's vertices take the quads' corners without
        // the half-pixel shift or the texel inset that PushQuad applies.
        verts_.clear();
        indices_.clear();
        const float w = float(b.texture->image.width), h = float(b.texture->image.height);
        for (const Quad& q : b.quads) {
            const int base = static_cast<int>(verts_.size());
            const float us[4] = {q.sx / w, (q.sx + q.sw) / w, (q.sx + q.sw) / w, q.sx / w};
            const float vs[4] = {q.sy / h, q.sy / h, (q.sy + q.sh) / h, (q.sy + q.sh) / h};
            for (int i = 0; i < 4; ++i) {
                SDL_Vertex v;
                v.position = SDL_FPoint{q.x[i], q.y[i]};
                const uint32_t c = q.color[i];
                // Splits the packed ARGB colour into SDL's separate r, g, b, a bytes.
                v.color = SDL_Color{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
                v.tex_coord = SDL_FPoint{us[i], vs[i]};
                verts_.push_back(v);
            }
            // The same two triangles as PushQuad, as indices into this quad's four vertices.
            for (int k : {0, 1, 2, 2, 3, 0}) indices_.push_back(base + k);
        }
    }
    // With batching on, the flush makes SDL carry out the queued geometry now, so the timed frame
    // includes the rasterizing.
    void Draw(SDL_Texture* tex) {
        SDL_RenderGeometry(renderer_, tex, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        SDL_RenderFlush(renderer_);
    }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

// Does nothing without --png.
void SavePng(const std::string& dir, const char* name, const RasterImage& img) {
    if (dir.empty()) return;
    std::string path = dir + "/" + name;
    if (!PngIO::Write(path.c_str(), img)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 40;
    int threads = plat::gpu::raster::RasterWorkers::DefaultThreads();
    std::string pngDir, only;
    bool perLayer = false, withSdl = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            // At least one frame, so that MedianMs always has a time to pick.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) {
            threads = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) {
            pngDir = argv[++i];
        } else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) {
            only = argv[++i];
        } else if (!std::strcmp(argv[i], "--min")) {
            gUseMin = true;
        } else if (!std::strcmp(argv[i], "--no-sdl")) {
            withSdl = false;
        } else if (!std::strcmp(argv[i], "--layers")) {
            perLayer = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--frames N] [--threads N] [--png DIR] [--scene A|B|C] [--layers] [--no-sdl] "
                         "[--min]\n",
                         argv[0]);
            return 2;
        }
    }

    // An X8R8G8B8 colour buffer and a 16-bit depth buffer (two bytes per pixel), both 800 x 600.
    std::vector<uint32_t> backPixels(static_cast<size_t>(kWidth) * kHeight);
    RasterImage back{kFmtX8R8G8B8, kWidth, kHeight, kWidth * 4, reinterpret_cast<uint8_t*>(backPixels.data())};
    std::vector<uint16_t> depthPixels(static_cast<size_t>(kWidth) * kHeight);
    RasterImage depth{kFmtD16, kWidth, kHeight, kWidth * 2, reinterpret_cast<uint8_t*>(depthPixels.data())};
    const Rect full{0, 0, kWidth, kHeight};
    // One depth for every 2D quad, just under 0.5.
    const float z2d = 32767.0f / 65535.0f;
    Rasterizer rz(threads);
    std::printf("threads=%d\n", threads);
    // A fixed seed: every run draws the same scenes.
    std::mt19937 rng(12345);
    auto uni = [&rng](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };

    // Set before the renderer is created in SdlScene's constructor.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlScene sdl;
    if (!sdl.ok()) std::fprintf(stderr, "SDL software renderer unavailable: %s\n", SDL_GetError());

    // Scene A.
    Texture spriteTex = MakeSheet(32, 32, 1);
    Batch a{&spriteTex, {}, {}};
    for (int i = 0; i < 2000; ++i) {
        // Whole-pixel positions from -16 to 784 and from -16 to 584, so sprites can hang up to
        // half their size off the left and top edges.
        Quad q = AxisQuad(std::floor(uni(-16, kWidth - 16)), std::floor(uni(-16, kHeight - 16)), 32, 32, 0xFFFFFFFFu,
                          0, 0, 32, 32);
        a.quads.push_back(q);
        PushQuad(a.vertices, q, spriteTex, 0.0f, z2d);
    }
    // Scene B.
    Batch b{&spriteTex, {}, {}};
    for (int i = 0; i < 2000; ++i) {
        uint32_t colors[4];
        // Vertex alpha from 200 to 254 (the float is truncated), so every sprite blends; the
        // colour bits are random.
        for (uint32_t& c : colors) c = (static_cast<uint32_t>(uni(200, 255)) << 24) | (rng() & 0xFFFFFF);
        float s = uni(0.75f, 1.5f);
        // A scale of 0.75 to 1.5 gives sides of 24 to 48 pixels, at any angle.
        Quad q = TurnedQuad(uni(0, kWidth), uni(0, kHeight), 32 * s, 32 * s, uni(0, 6.2832f), colors, 0, 0, 32, 32);
        b.quads.push_back(q);
        PushQuad(b.vertices, q, spriteTex, 0.0f, z2d);
    }

    RasterState abState = BaseState();
    abState.textures[0] = &spriteTex.image;
    SDL_Texture* sdlSprite = sdl.ok() ? sdl.Upload(spriteTex) : nullptr;
    struct Row {
        const char* name;
        const Batch* batch;
    } rows[] = {{"A", &a}, {"B", &b}};
    for (const Row& r : rows) {
        if (!only.empty() && only != r.name) continue;
        // Cleared once, outside the timing: the timed frames blend over one another, and only the
        // draw and its Finish are measured.
        rz.Clear(&back, nullptr, kClearTarget, nullptr, 0, 0xFF5A5A78u, 1.0f, full);
        rz.Finish();
        DrawCall call = Call(*r.batch);
        double ours = MedianMs(frames, [&] {
            rz.Draw(abState, back, nullptr, call);
            rz.Finish();
        });
        // The image is the last timed frame.
        SavePng(pngDir, r.name[0] == 'A' ? "sceneA.png" : "sceneB.png", back);
        double theirs = 0;
        if (sdl.ok() && withSdl) {
            sdl.Prepare(*r.batch);
            SDL_FillRect(sdl.surface(), nullptr, 0xFF5A5A78u);
            theirs = MedianMs(frames, [&] { sdl.Draw(sdlSprite); });
            if (!pngDir.empty()) {
                RasterImage img{kFmtX8R8G8B8, kWidth, kHeight, sdl.surface()->pitch,
                                static_cast<uint8_t*>(sdl.surface()->pixels)};
                SavePng(pngDir, r.name[0] == 'A' ? "sceneA_sdl.png" : "sceneB_sdl.png", img);
            }
        }
        // A ratio above 1 means our rasterizer was faster; without SDL, sdl_ms and the ratio print
        // as 0.
        std::printf("scene=%s ours_ms=%.2f sdl_ms=%.2f ratio=%.2f\n", r.name, ours, theirs, ours > 0 ? theirs / ours : 0.0);
        std::fflush(stdout);
    }

    // Scene C: textures stretched over powers of two, drawn with the texel offset of filtering.
    Texture bg0 = MakeBackground(1024, false, 2), bg1 = MakeBackground(1024, true, 3);
    // 512 / 64 gives 8 x 8 cells; a 40-pixel chip starts 12 pixels into its cell, leaving 12 on
    // each side.
    Texture chips = MakeSheet(512, 64, 4);  // 40 x 40 chips are cut from 64-pixel cells' middles
    Texture sprites = MakeSheet(256, 64, 5);
    Texture font = MakeSheet(256, 32, 6);
    std::vector<Batch> layers;
    for (const Texture* t : {&bg0, &bg1}) {
        Batch l{t, {}, {}};
        // The 1024-pixel texture is stretched over the whole 800 x 600 screen, i.e. shrunk by 1.28
        // across and about 1.71 down.
        PushQuad(l.vertices, AxisQuad(0, 0, kWidth, kHeight, 0xFFFFFFFFu, 0, 0, 1024, 1024), *t, 0.5f, z2d);
        layers.push_back(std::move(l));
    }
    Batch chipLayer{&chips, {}, {}};
    for (int i = 0; i < 300; ++i) {
        int cell = static_cast<int>(rng() % 64);
        // Twenty columns and fifteen rows of 40 pixels exactly tile 800 x 600; the cell index
        // picks column cell % 8 and row cell / 8 of the sheet.
        Quad q = AxisQuad(float(i % 20) * 40, float(i / 20) * 40, 40, 40, 0xFFFFFFFFu, float(cell % 8) * 64 + 12,
                          float(cell / 8) * 64 + 12, 40, 40);
        PushQuad(chipLayer.vertices, q, chips, 0.5f, z2d);
    }
    layers.push_back(std::move(chipLayer));
    Batch spriteLayer{&sprites, {}, {}};
    for (int i = 0; i < 150; ++i) {
        int cell = static_cast<int>(rng() % 16);
        // Every fifth sprite has vertex alpha 0xA0, so it stays translucent even where its texture
        // is opaque.
        uint32_t color = (i % 5 == 0) ? 0xA0FFFFFFu : 0xFFFFFFFFu;
        Quad q = AxisQuad(std::floor(uni(-32, kWidth - 32)), std::floor(uni(-32, kHeight - 32)), 64, 64, color,
                          float(cell % 4) * 64, float(cell / 4) * 64, 64, 64);
        PushQuad(spriteLayer.vertices, q, sprites, 0.5f, z2d);
    }
    layers.push_back(std::move(spriteLayer));
    Batch glyphLayer{&font, {}, {}};
    for (int i = 0; i < 200; ++i) {
        int cell = static_cast<int>(rng() % 64);
        // 25 glyphs per row with a line pitch of 26 pixels from (40, 420); each glyph is the
        // middle 24 pixels of a 32-pixel cell, cut 4 in.
        Quad q = AxisQuad(40.0f + float(i % 25) * 24, 420.0f + float(i / 25) * 26, 24, 24, 0xFFFFFFFFu,
                          float(cell % 8) * 32 + 4, float(cell / 8) * 32 + 4, 24, 24);
        PushQuad(glyphLayer.vertices, q, font, 0.5f, z2d);
    }
    layers.push_back(std::move(glyphLayer));

    // Scene C's batches are built first, but with --scene A or B the program ends here without
    // timing them.
    if (!only.empty() && only != "C") return 0;
    RasterState cState = BaseState();
    // All quads share z2d and the test is less-or-equal, so after the depth is cleared to 1.0
    // every pixel passes; the test and the write are measured, not used to hide anything.
    cState.renderStates[kRsZEnable] = 1;
    cState.renderStates[kRsZWriteEnable] = 1;
    // Linear filtering for samplers 0 to 3; only sampler 0 has a texture here.
    for (int s = 0; s < 4; ++s)
        cState.samplerStates[s][kSampMagFilter] = cState.samplerStates[s][kSampMinFilter] = kTexfLinear;
    std::vector<DrawCall> calls;
    for (const Batch& l : layers) calls.push_back(Call(l));
    // A whole frame: a clear of colour and depth, the five layers in order with the texture
    // changed between draws, then a single Finish.
    double c = MedianMs(frames, [&] {
        rz.Clear(&back, &depth, kClearTarget | kClearZBuffer, nullptr, 0, 0xFF5A5A78u, 1.0f, full);
        for (size_t i = 0; i < layers.size(); ++i) {
            cState.textures[0] = &layers[i].texture->image;
            rz.Draw(cState, back, &depth, calls[i]);
        }
        rz.Finish();
    });
    SavePng(pngDir, "sceneC.png", back);
    if (only.empty() || only == "C") std::printf("scene=C ours_ms=%.2f\n", c);
    // Each layer alone, drawn over whatever the back buffer holds; only the depth is cleared (a
    // null target) so that the depth test starts fresh.
    if (perLayer) {
        for (size_t i = 0; i < layers.size(); ++i) {
            cState.textures[0] = &layers[i].texture->image;
            double ms = MedianMs(frames, [&] {
                rz.Clear(nullptr, &depth, kClearZBuffer, nullptr, 0, 0, 1.0f, full);
                rz.Draw(cState, back, &depth, calls[i]);
                rz.Finish();
            });
            std::printf("  layer %zu: %.2f ms\n", i, ms);
        }
    }
    return 0;
}
