// Images, states and vertices for driving the rasterizer directly in tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/Rasterizer.h"

namespace rastertest {

using namespace plat::gpu;

// An image that owns its pixels.
struct Image {
    std::vector<uint8_t> store;
    RasterImage img;

    Image(Format f, int w, int h, int bytesPerPixel) : store(static_cast<size_t>(w) * h * bytesPerPixel) {
        img.format = f;
        img.width = w;
        img.height = h;
        img.pitch = w * bytesPerPixel;
        img.bits = store.data();
    }
    static Image Argb(int w, int h, Format f = kFmtA8R8G8B8) { return Image(f, w, h, 4); }
    static Image Depth(int w, int h) { return Image(kFmtD16, w, h, 2); }

    uint32_t Pixel(int x, int y) const {
        uint32_t v;
        std::memcpy(&v, store.data() + static_cast<size_t>(y) * img.pitch + x * 4, 4);
        return v;
    }
    uint16_t Pixel16(int x, int y) const {
        uint16_t v;
        std::memcpy(&v, store.data() + static_cast<size_t>(y) * img.pitch + x * 2, 2);
        return v;
    }
    void SetPixel(int x, int y, uint32_t v) {
        std::memcpy(store.data() + static_cast<size_t>(y) * img.pitch + x * 4, &v, 4);
    }
    void Fill(uint32_t v) {
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) SetPixel(x, y, v);
    }
};

// The states the engine sets when it creates the device: no lighting, no depth test, blending on
// (preset 0), no alpha test, no culling, wrap addressing with linear filters, stage 0 modulating
// texture and current colour, stages 1-3 disabled; the remaining states at the device defaults.
inline RasterState EngineState(int width, int height) {
    RasterState st{};
    uint32_t* rs = st.renderStates;
    rs[kRsZEnable] = 0;
    rs[kRsZWriteEnable] = 0;
    rs[kRsZFunc] = kCmpLessEqual;
    rs[kRsFillMode] = kFillSolid;
    rs[kRsShadeMode] = kShadeGouraud;
    rs[kRsAlphaTestEnable] = 0;
    rs[kRsAlphaFunc] = kCmpAlways;
    rs[kRsAlphaBlendEnable] = 1;
    rs[kRsSrcBlend] = kBlendOne;
    rs[kRsDestBlend] = kBlendZero;
    rs[kRsBlendOp] = kBlendOpAdd;
    rs[kRsCullMode] = kCullNone;
    rs[kRsColorWriteEnable] = 15;
    rs[kRsTextureFactor] = 0xFFFFFFFF;
    rs[kRsBlendFactor] = 0xFFFFFFFF;
    for (int s = 0; s < kMaxTextureStages; ++s) {
        uint32_t* ts = st.stageStates[s];
        ts[kTssColorOp] = s == 0 ? kTopModulate : kTopDisable;
        ts[kTssColorArg1] = kTaTexture;
        ts[kTssColorArg2] = kTaCurrent;
        ts[kTssAlphaOp] = s == 0 ? kTopModulate : kTopDisable;
        ts[kTssAlphaArg1] = kTaTexture;
        ts[kTssAlphaArg2] = kTaCurrent;
        ts[kTssTexCoordIndex] = static_cast<uint32_t>(s);
    }
    for (int s = 0; s < kMaxSamplers; ++s) {
        uint32_t* ss = st.samplerStates[s];
        ss[kSampAddressU] = kTaddressWrap;
        ss[kSampAddressV] = kTaddressWrap;
        ss[kSampAddressW] = kTaddressWrap;
        ss[kSampMagFilter] = kTexfLinear;
        ss[kSampMinFilter] = kTexfLinear;
    }
    st.viewport = Viewport{0, 0, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0.0f, 1.0f};
    st.scissor = Rect{0, 0, width, height};
    for (Matrix* m : {&st.world, &st.view, &st.projection})
        for (int i = 0; i < 4; ++i) m->m[i][i] = 1.0f;
    return st;
}

// The blend presets of the engine.
inline void SetPreset(RasterState& st, int preset) {
    static const uint32_t table[8][3] = {
        {kBlendOpAdd, kBlendOne, kBlendZero},
        {kBlendOpAdd, kBlendSrcAlpha, kBlendInvSrcAlpha},
        {kBlendOpAdd, kBlendSrcAlpha, kBlendOne},
        {kBlendOpAdd, kBlendOne, kBlendOne},
        {kBlendOpRevSubtract, kBlendSrcAlpha, kBlendOne},
        {kBlendOpRevSubtract, kBlendOne, kBlendOne},
        {kBlendOpAdd, kBlendZero, kBlendSrcColor},
        {kBlendOpAdd, kBlendInvDestColor, kBlendZero},
    };
    st.renderStates[kRsAlphaBlendEnable] = 1;
    st.renderStates[kRsBlendOp] = table[preset][0];
    st.renderStates[kRsSrcBlend] = table[preset][1];
    st.renderStates[kRsDestBlend] = table[preset][2];
}

// Untextured drawing: the stage passes the diffuse colour.
inline void SelectDiffuse(RasterState& st) {
    st.stageStates[0][kTssColorOp] = kTopSelectArg1;
    st.stageStates[0][kTssColorArg1] = kTaDiffuse;
    st.stageStates[0][kTssAlphaOp] = kTopSelectArg1;
    st.stageStates[0][kTssAlphaArg1] = kTaDiffuse;
}

// The 2-D vertex of the engine's batches: position, rhw, colour, one texture-coordinate pair.
struct TlVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kTlFvf = kFvfXyzRhw | kFvfDiffuse | (1u << kFvfTexCountShift);

inline DrawCall TriangleList(const std::vector<TlVertex>& v) {
    DrawCall c;
    c.type = kPtTriangleList;
    c.fvf = kTlFvf;
    c.stride = sizeof(TlVertex);
    c.vertices = reinterpret_cast<const uint8_t*>(v.data());
    c.vertexCount = static_cast<uint32_t>(v.size());
    c.primitiveCount = static_cast<uint32_t>(v.size() / 3);
    return c;
}

// Two triangles TL, TR, BR and BR, BL, TL as the engine's sprites queue them.
inline void PushQuad(std::vector<TlVertex>& out, float x0, float y0, float x1, float y1, uint32_t color,
                     float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1, float z = 0.5f) {
    TlVertex tl{x0, y0, z, 1, color, u0, v0}, tr{x1, y0, z, 1, color, u1, v0};
    TlVertex br{x1, y1, z, 1, color, u1, v1}, bl{x0, y1, z, 1, color, u0, v1};
    out.insert(out.end(), {tl, tr, br, br, bl, tl});
}

}  // namespace rastertest
