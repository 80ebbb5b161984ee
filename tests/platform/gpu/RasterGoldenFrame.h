// The golden frame of the rasterizer: a small frame drawn the way the game draws (filtered and
// point-sampled sprites, turned and tinted ones, the blend presets, alpha test and depth), stored as
// tests/platform/gpu/golden/raster_frame.png.
#pragma once

#include <cmath>
#include <vector>

#include "tests/platform/gpu/RasterTestKit.h"

namespace rastertest {

constexpr int kGoldenW = 96, kGoldenH = 64;

inline Image SpriteSheet() {
    Image tex = Image::Argb(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = (x % 16) - 7.5f, dy = (y % 16) - 7.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const uint32_t a = d < 6 ? 255 : d < 8 ? static_cast<uint32_t>((8 - d) * 127) : 0;
            tex.SetPixel(
                x, y, a << 24 | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | uint32_t((x ^ y) * 8 & 0xFF));
        }
    return tex;
}

inline void DrawFrame(Rasterizer& rz, Image& target, Image& depth, const Image& sheet) {
    const Rect full{0, 0, kGoldenW, kGoldenH};
    rz.Clear(&target.img, &depth.img, kClearTarget | kClearZBuffer, nullptr, 0, 0xFF5A5A78u, 1.0f, full);
    RasterState st = EngineState(kGoldenW, kGoldenH);
    st.textures[0] = &sheet.img;
    st.renderStates[kRsZEnable] = 1;
    st.renderStates[kRsZWriteEnable] = 1;
    st.renderStates[kRsAlphaTestEnable] = 1;
    st.renderStates[kRsAlphaFunc] = kCmpGreater;
    st.renderStates[kRsCullMode] = kCullCcw;
    const float z = 32767.0f / 65535.0f;

    // Filtered background tiles, texel offset 0.5 as the engine insets them.
    SetPreset(st, 1);
    std::vector<TlVertex> v;
    for (int i = 0; i < 6; ++i)
        PushQuad(v, i * 16 - 0.5f, 40 - 0.5f, i * 16 + 15.5f, 63.5f, 0xFFFFFFFFu, 0.5f / 32, 16.5f / 32,
                 15.5f / 32, 31.5f / 32, z);
    rz.Draw(st, target.img, &depth.img, TriangleList(v));

    // Turned, tinted sprites with a colour per corner under presets 1, 2 and 4.
    const int presets[3] = {1, 2, 4};
    for (int k = 0; k < 3; ++k) {
        SetPreset(st, presets[k]);
        v.clear();
        const float cx = 16 + 30 * k, cy = 22, a = 0.4f + k, r = 13;
        TlVertex c[4];
        for (int i = 0; i < 4; ++i) {
            const float ang = a + i * 1.5707964f;
            const uint32_t tint[4] = {0xFFFFFFFFu, 0xC0FF8080u, 0xFF80FF80u, 0x808080FFu};
            c[i] = TlVertex{cx + r * std::cos(ang),           cy + r * std::sin(ang), z, 1, tint[i],
                            (i == 1 || i == 2) ? 0.5f : 0.0f, i >= 2 ? 0.5f : 0.0f};
        }
        v.insert(v.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
        rz.Draw(st, target.img, &depth.img, TriangleList(v));
    }

    // Point-sampled, wrapped quad behind everything: only the uncovered pixels show it.
    st.samplerStates[0][kSampMagFilter] = st.samplerStates[0][kSampMinFilter] = kTexfPoint;
    SetPreset(st, 0);
    v.clear();
    PushQuad(v, -0.5f, -0.5f, kGoldenW - 0.5f, 12 - 0.5f, 0xFFFFFFFFu, 0, 0, 3, 0.375f, 0.9f);
    rz.Draw(st, target.img, &depth.img, TriangleList(v));
}

}  // namespace rastertest
