// The shapes both sprites build out of quads, whatever their vertex record: the corners' texture
// coordinates, and the rings, tubes and ribbons as runs of quads. Each sprite supplies how a point
// becomes one of its vertices and where the quads go (two triangles, six vertices, at a time).
#pragma once

#include <cstdint>

#include "engine/core/VelaMath.h"
#include "engine/graphics/SpriteTextures.h"

namespace SpriteShapes {

// The start of segment i of n around a circle, straight up for i = 0 (a 16-bit angle; the whole-number
// division truncates toward zero).
inline int32_t SegmentAngle(int32_t i, int32_t n) {
    return static_cast<int32_t>(static_cast<int64_t>(i) * 65536 / n) - 16384;
}

inline float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }
inline float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }

// Gives every stage the coordinate pair of one corner of its source: right or left, bottom or top.
template <class Vertex>
void SetCorner(Vertex* v, const SpriteStageCoords* c, bool right, bool bottom) {
    for (uint32_t s = 0; s < SpriteStages::kCount; ++s) {
        v->uv[s][0] = right ? c[s].uR : c[s].uL;
        v->uv[s][1] = bottom ? c[s].vB : c[s].vT;
    }
}

// A ring of `segments` quads from straight up (turned on by `startAngle`), clockwise; `point(angle,
// outer)` makes the vertex on the outer or the inner circle. U runs from the outer to the inner edge.
template <class Point, class Quad>
void Ring(int32_t segments, int32_t startAngle, const SpriteStageCoords* c, Point point, Quad quad) {
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments) + startAngle;
        const int32_t b = SegmentAngle(i + 1, segments) + startAngle;
        auto oa = point(a, true);
        auto ob = point(b, true);
        auto ib = point(b, false);
        auto ia = point(a, false);
        SetCorner(&oa, c, false, true);
        SetCorner(&ob, c, false, false);
        SetCorner(&ib, c, true, false);
        SetCorner(&ia, c, true, true);
        const decltype(oa) v[6] = {oa, ob, ib, ib, ia, oa};
        quad(v);
    }
}

// A band of `segments` quads around a circle from straight up (turned on by `startAngle`);
// `corner(angle, far)` makes the vertex on the near or the far rim.
template <class Corner, class Quad>
void Tube(int32_t segments, int32_t startAngle, const SpriteStageCoords* c, Corner corner, Quad quad) {
    for (int32_t i = 0; i < segments; ++i) {
        const int32_t a = SegmentAngle(i, segments) + startAngle;
        const int32_t b = SegmentAngle(i + 1, segments) + startAngle;
        auto na = corner(a, false);
        auto fa = corner(a, true);
        auto fb = corner(b, true);
        auto nb = corner(b, false);
        SetCorner(&na, c, true, false);
        SetCorner(&fa, c, false, false);
        SetCorner(&fb, c, false, true);
        SetCorner(&nb, c, true, true);
        const decltype(na) v[6] = {na, fa, fb, fb, nb, na};
        quad(v);
    }
}

// A strip through `count` points, each with its half width across the direction `angles[k]`, textured
// from stage 0 (`c`), V running from the source's top to its bottom along the strip. `place(x, y, z,
// ox, oy, color)` makes the vertex of point (x, y, z) moved by the across-offset (ox, oy) in the
// sprite's plane. Nothing for fewer than two points or a missing array.
template <class Place, class Quad>
void Ribbon(const float* xs, const float* ys, const float* zs, const float* halfWidths, const int32_t* angles,
            const uint32_t* colors, int32_t count, const SpriteStageCoords& c, Place place, Quad quad) {
    if (count < 2 || !xs || !ys || !zs || !halfWidths || !angles || !colors) return;
    const float span = static_cast<float>(count - 1);
    using Vertex = decltype(place(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0u));
    auto edge = [&](int32_t k, Vertex* a, Vertex* b) {
        float o[2] = {0.0f, -halfWidths[k]};
        VelaMath::RotateXY(o, static_cast<uint16_t>(angles[k]));
        *a = place(xs[k], ys[k], zs[k], o[0], o[1], colors[k]);
        *b = place(xs[k], ys[k], zs[k], -o[0], -o[1], colors[k]);
        const float v = c.vT + (c.vB - c.vT) * static_cast<float>(k) / span;
        a->uv[0][0] = c.uL;
        a->uv[0][1] = v;
        b->uv[0][0] = c.uR;
        b->uv[0][1] = v;
    };
    Vertex a0, b0, a1, b1;
    edge(0, &a0, &b0);
    for (int32_t k = 0; k + 1 < count; ++k) {
        edge(k + 1, &a1, &b1);
        const Vertex v[6] = {a0, b0, a1, a1, b1, b0};
        quad(v);
        a0 = a1;
        b0 = b1;
    }
}

}  // namespace SpriteShapes
