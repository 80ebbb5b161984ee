/*
 * Runs on the CPU, one vertex at a time, the vertex programs described by ProgramFeatures.
 * VertexProgramName spells a set of features as a name, and ParseVertexProgramName inverts it by
 * trying every valid combination. VertexProgramParameters lists what a program reads, and
 * BindProgramValue points a ProgramValues at each parameter's storage by name. RunVertexProgram
 * then reads through those pointers to blend, transform, light and texture the vertex. The V3
 * helpers and Transform4 do the vector arithmetic, with matrices as 16 row-major floats applied to
 * row vectors.
 */
#include "platform/d3dx/VertexPrograms.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat::d3dx {

namespace {

struct V3 {
    float x, y, z;
};
V3 Add(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Mul(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero-length vector comes back unchanged rather than being divided by zero.
V3 Normalize(V3 a) {
    const float l = std::sqrt(Dot(a, a));
    return l > 0.0f ? Mul(a, 1.0f / l) : a;
}
// (p, w) x m, row-vector convention; m is 16 floats, row-major.
void Transform4(const float* p, float w, const float* m, float* out) {
    // out[c] is the dot product of (p, w) with column c; w = 0 drops the translation row
    // (m[12..14]), so directions and normals are not moved.
    for (int c = 0; c < 4; ++c) out[c] = p[0] * m[c] + p[1] * m[4 + c] + p[2] * m[8 + c] + w * m[12 + c];
}
V3 TransformPoint(V3 p, const float* m) {
    float o[4];
    const float in[3] = {p.x, p.y, p.z};
    Transform4(in, 1.0f, m, o);
    return {o[0], o[1], o[2]};
}
V3 TransformNormal(V3 n, const float* m) {
    float o[4];
    const float in[3] = {n.x, n.y, n.z};
    Transform4(in, 0.0f, m, o);
    return {o[0], o[1], o[2]};
}
float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

const char* KindName(const ProgramFeatures& f) {
    static const char* kSkins[4] = {"Skin1", "Skin2", "Skin3", "Skin4"};
    switch (f.kind) {
        case ProgramKind::Static: return "Static";
        case ProgramKind::Morph: return "Morph";
        // The weight count is clamped to 1-4 for the name only, so weights 0 still names Skin1 and
        // weights 6 names Skin4.
        case ProgramKind::Skinned: return kSkins[std::clamp(f.weights, 1, 4) - 1];
    }
    // Reached only for a kind value outside the enum.
    return "Static";
}

const char* CoordsName(ProgramCoords c) {
    switch (c) {
        case ProgramCoords::Plain: return "Plain";
        case ProgramCoords::Toon: return "Toon";
        case ProgramCoords::Reflection: return "Reflection";
        case ProgramCoords::Environment: return "Environment";
    }
    return "Plain";
}

// Toon coordinates read light 0 even in an unlit program, so its light parameters are needed then
// too.
bool UsesLights(const ProgramFeatures& f) { return f.lights > 0 || f.coords == ProgramCoords::Toon; }

// The direction toward light i from p and the light's fall-off (1 for a directional light).
V3 TowardLight(const ProgramValues& v, int i, V3 p, float* falloff) {
    // Four floats per light: xyz is the direction for a directional light and the position for a
    // point light.
    const float* lp = v.lightParameter + i * 4;
    if (v.lightIsDirectional[i]) {
        *falloff = 1.0f;
        // The stored direction points the way the light travels, so it is negated to point toward
        // the light.
        return Normalize(V3{-lp[0], -lp[1], -lp[2]});
    }
    const V3 d = Sub(V3{lp[0], lp[1], lp[2]}, p);
    const float dist = std::sqrt(Dot(d, d));
    *falloff = 1.0f / (1.0f + v.lightAttenuation[i] * dist);
    // A light sitting exactly at p yields a zero vector, which gives N.L = 0 and no diffuse light.
    return dist > 0.0f ? Mul(d, 1.0f / dist) : d;
}

}  // namespace

// Int, Bool, Texture and String all take the default of 1.
int ParamComponents(ParamType t) {
    switch (t) {
        case ParamType::Float2: return 2;
        case ParamType::Float3: return 3;
        case ParamType::Float4: return 4;
        case ParamType::Float4x4: return 16;
        default: return 1;
    }
}

// Skinned with 2 weights, 3 lights and Toon gives "VS_Skin2_Light3_Toon"; any nonzero light count
// is clamped to 1-4 in the name.
std::string VertexProgramName(const ProgramFeatures& f) {
    std::string s = "VS_";
    s += KindName(f);
    s += "_";
    s += f.lights == 0 ? std::string("Unlit") : "Light" + std::to_string(std::clamp(f.lights, 1, 4));
    s += "_";
    s += CoordsName(f.coords);
    return s;
}

// Tries 6 kinds (Static, Morph, Skin1-Skin4) x 5 lighting choices x 4 coordinate sets = 120
// canonical names, so only names VertexProgramName could produce match, and Static and Morph come
// back with 0 weights. `out` is left untouched on failure.
bool ParseVertexProgramName(const std::string& name, ProgramFeatures* out) {
    static const ProgramKind kKinds[] = {ProgramKind::Static, ProgramKind::Morph, ProgramKind::Skinned};
    static const ProgramCoords kCoords[] = {ProgramCoords::Plain, ProgramCoords::Toon, ProgramCoords::Reflection,
                                            ProgramCoords::Environment};
    for (ProgramKind k : kKinds) {
        for (int w = (k == ProgramKind::Skinned ? 1 : 0); w <= (k == ProgramKind::Skinned ? 4 : 0); ++w) {
            for (int l = 0; l <= 4; ++l) {
                for (ProgramCoords c : kCoords) {
                    const ProgramFeatures f{k, w, l, c};
                    if (VertexProgramName(f) == name) {
                        *out = f;
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

std::vector<ProgramParameter> VertexProgramParameters(const ProgramFeatures& f) {
    // Every program needs mTransform for the clip position.
    std::vector<ProgramParameter> p = {{"mTransform", ParamType::Float4x4, 1}};
    if (f.coords == ProgramCoords::Reflection || f.coords == ProgramCoords::Environment) {
        p.push_back({"mWorldView", ParamType::Float4x4, 1});
    }
    // Listed with one element as the least accepted; RunVertexProgram skips bone indices at or
    // beyond the bound count.
    if (f.kind == ProgramKind::Skinned) p.push_back({"mBoneMatrixArray", ParamType::Float4x4, 1});
    if (f.kind == ProgramKind::Morph) p.push_back({"MorphWeight", ParamType::Float, 1});
    if (UsesLights(f)) {
        p.push_back({"LightAmbient", ParamType::Float4, 1});
        // The light arrays are always listed with 4 elements, one per light slot, whatever the
        // program's light count.
        p.push_back({"LightIsUse", ParamType::Bool, 4});
        p.push_back({"LightIsDirectional", ParamType::Bool, 4});
        p.push_back({"LightAttenuation", ParamType::Float, 4});
        p.push_back({"LightColor", ParamType::Float4, 4});
        p.push_back({"LightParameter", ParamType::Float4, 4});
    }
    p.push_back({"MaterialDiffuse", ParamType::Float4, 1});
    p.push_back({"MaterialAmbient", ParamType::Float4, 1});
    p.push_back({"SlideTextureU", ParamType::Float, 1});
    p.push_back({"SlideTextureV", ParamType::Float, 1});
    p.push_back({"VertexExtrusion", ParamType::Float, 1});
    p.push_back({"FogParameter", ParamType::Float, 2});
    p.push_back({"FogTransform", ParamType::Float4, 1});
    return p;
}

// Both views alias the same storage; the caller picks which one matters by the parameter's type.
// `elements` is kept only for the bone palette. An unknown name returns false and leaves `v`
// unchanged.
bool BindProgramValue(const std::string& name, const void* storage, uint32_t elements, ProgramValues* v) {
    const auto* f = static_cast<const float*>(storage);
    const auto* i = static_cast<const int32_t*>(storage);
    if (name == "mTransform") v->transform = f;
    else if (name == "mWorldView") v->worldView = f;
    else if (name == "mBoneMatrixArray") {
        v->bones = f;
        v->boneCount = elements;
    } else if (name == "MorphWeight") v->morphWeight = f;
    else if (name == "LightAmbient") v->lightAmbient = f;
    else if (name == "LightIsUse") v->lightIsUse = i;
    else if (name == "LightIsDirectional") v->lightIsDirectional = i;
    else if (name == "LightAttenuation") v->lightAttenuation = f;
    else if (name == "LightColor") v->lightColor = f;
    else if (name == "LightParameter") v->lightParameter = f;
    else if (name == "MaterialDiffuse") v->materialDiffuse = f;
    else if (name == "MaterialAmbient") v->materialAmbient = f;
    else if (name == "SlideTextureU") v->slideU = f;
    else if (name == "SlideTextureV") v->slideV = f;
    else if (name == "VertexExtrusion") v->extrusion = f;
    else if (name == "FogParameter") v->fogParameter = f;
    else if (name == "FogTransform") v->fogTransform = f;
    else return false;
    return true;
}

void RunVertexProgram(const ProgramFeatures& f, const ProgramValues& v, const gpu::VertexInput& in,
                      gpu::VertexOutput* out) {
    // Set 0 is the vertex's own position and normal; only morphing reads set 1.
    V3 p{in.position[0][0], in.position[0][1], in.position[0][2]};
    V3 n{in.normal[0][0], in.normal[0][1], in.normal[0][2]};
    if (f.kind == ProgramKind::Morph) {
        const float w = *v.morphWeight;
        const V3 p1{in.position[1][0], in.position[1][1], in.position[1][2]};
        const V3 n1{in.normal[1][0], in.normal[1][1], in.normal[1][2]};
        // A linear blend: weight 0 gives set 0 and weight 1 gives set 1; the blended normal is
        // renormalised.
        p = Add(Mul(p, 1.0f - w), Mul(p1, w));
        n = Normalize(Add(Mul(n, 1.0f - w), Mul(n1, w)));
    } else if (f.kind == ProgramKind::Skinned) {
        V3 sp{0, 0, 0}, sn{0, 0, 0};
        // The last weight is 1 minus the others: Skin3 with stored weights 0.5 and 0.3 uses 0.2
        // for the third bone, so stored weights beyond weights - 1 are never read.
        float last = 1.0f;
        for (int k = 0; k < f.weights; ++k) {
            float w;
            if (k + 1 < f.weights) {
                w = in.blendWeight[k];
                last -= w;
            } else {
                w = last;
            }
            const uint32_t bone = in.blendIndices[k];
            // An out-of-palette bone is skipped, so its weight is simply lost from the sum.
            if (bone >= v.boneCount) continue;
            const float* m = v.bones + bone * 16;
            sp = Add(sp, Mul(TransformPoint(p, m), w));
            sn = Add(sn, Mul(TransformNormal(n, m), w));
        }
        p = sp;
        // A weighted sum of transformed normals is generally not unit length.
        n = Normalize(sn);
    }
    // Extrusion moves the blended position along the blended normal, before the clip transform.
    p = Add(p, Mul(n, *v.extrusion));
    const float pos[3] = {p.x, p.y, p.z};
    Transform4(pos, 1.0f, v.transform, out->position);

    const float* md = v.materialDiffuse;
    // Unlit colour takes the material diffuse as it is, alpha included, clamped to 0-1.
    if (f.lights == 0) {
        for (int c = 0; c < 4; ++c) out->diffuse[c] = Clamp01(md[c]);
    } else {
        float col[3];
        // The ambient term, in RGB only; alpha comes from the material below.
        for (int c = 0; c < 3; ++c) col[c] = v.lightAmbient[c] * v.materialAmbient[c];
        for (int i = 0; i < f.lights; ++i) {
            // Only the first f.lights slots are considered, and a slot not in use adds nothing.
            if (!v.lightIsUse[i]) continue;
            float falloff;
            const V3 l = TowardLight(v, i, p, &falloff);
            // Lambert term: surfaces facing away from the light get 0, not negative light.
            const float k = std::max(0.0f, Dot(n, l)) * falloff;
            for (int c = 0; c < 3; ++c) col[c] += v.lightColor[i * 4 + c] * md[c] * k;
        }
        for (int c = 0; c < 3; ++c) out->diffuse[c] = Clamp01(col[c]);
        out->diffuse[3] = Clamp01(md[3]);
    }

    // Set 0 is the vertex's coordinates shifted by the slide offsets.
    out->texcoord[0][0] = in.texcoord[0][0] + *v.slideU;
    out->texcoord[0][1] = in.texcoord[0][1] + *v.slideV;
    switch (f.coords) {
        case ProgramCoords::Plain:
            // Plain copies the vertex's coordinates unshifted into set 1.
            out->texcoord[1][0] = in.texcoord[0][0];
            out->texcoord[1][1] = in.texcoord[0][1];
            break;
        case ProgramCoords::Toon: {
            float falloff;
            // Light 0 is used even when its LightIsUse flag is off; N.L in -1..1 maps to u in
            // 0..1, so a surface edge-on to the light gets u = 0.5.
            const V3 l = TowardLight(v, 0, p, &falloff);
            out->texcoord[1][0] = 0.5f + 0.5f * Dot(n, l);
            out->texcoord[1][1] = 0.5f;
            break;
        }
        case ProgramCoords::Reflection: {
            // Both the normal and the eye vector (from the camera origin to the point) are taken
            // into mWorldView's space.
            const V3 nv = Normalize(TransformNormal(n, v.worldView));
            const V3 e = Normalize(TransformPoint(p, v.worldView));
            // Reflects the eye vector in the normal: r = e - 2(e.n)n.
            const V3 r = Sub(e, Mul(nv, 2.0f * Dot(e, nv)));
            // A zero scale would divide by zero, so in that case the coordinates fall back to the
            // centre (0.5, 0.5).
            const float m = 2.0f * std::sqrt(r.x * r.x + r.y * r.y + (r.z - 1.0f) * (r.z - 1.0f));
            out->texcoord[1][0] = m > 0.0f ? 0.5f + r.x / m : 0.5f;
            out->texcoord[1][1] = m > 0.0f ? 0.5f - r.y / m : 0.5f;
            break;
        }
        case ProgramCoords::Environment: {
            const V3 nv = Normalize(TransformNormal(n, v.worldView));
            // The camera-space normal's x and y map to 0..1, with v inverted so that an upward
            // normal lands near v = 0.
            out->texcoord[1][0] = 0.5f + 0.5f * nv.x;
            out->texcoord[1][1] = 0.5f - 0.5f * nv.y;
            break;
        }
    }
    const float* ft = v.fogTransform;
    // Fog depth is the position, with w = 1, dotted with FogTransform, then scaled and offset by
    // FogParameter and clamped to 0-1.
    const float z = p.x * ft[0] + p.y * ft[1] + p.z * ft[2] + ft[3];
    out->fog = Clamp01(z * v.fogParameter[0] + v.fogParameter[1]);
}

}  // namespace plat::d3dx
