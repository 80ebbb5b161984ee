/*
 * Generates the demo's model files: a plain cube and a textured crate in the text form of the .x
 * format, a two-bone skinned arm with a bend animation, the same arm converted to the binary form,
 * and the crate's 32 x 32 picture. CubeModelText and ArmModelText build the text files as strings,
 * and FaceCorners with the small vector helpers orders each cube face so its winding points
 * outward. ModelTextToBinary re-reads such a text and writes it as a stream of binary tokens, with
 * Put16 and Put32 supplying little-endian values. BuildModels adds all five files to the tree in
 * turn.
 */
#include "tools/mkdata/DemoModels.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/png/PngWriter.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

// A namespace-scope object, built during static initialization, that pairs the family name
// "models" with BuildModels.
const FamilyRegistration kModelsFamily{"models", &BuildModels};

struct V3 {
    float x, y, z;
};

// The caller's format must take exactly three doubles; snprintf cuts any output past the 128-byte
// buffer.
void Append(std::string* s, const char* format, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    *s += line;
}

V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Sub(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The four corners of a face of the box lo..hi along `axis` (side -1 or +1), ordered so that they
// turn clockwise seen from outside (the front side under the device's default culling).
std::vector<V3> FaceCorners(int axis, int side, const V3& lo, const V3& hi) {
    // Reads V3's three floats as an array indexed by axis number, so one loop serves x, y and z
    // alike.
    const float* l = &lo.x;
    const float* h = &hi.x;
    // u and w are the other two axes in cyclic order: axis 0 gives u = 1 (y) and w = 2 (z), axis 2
    // gives u = 0 and w = 1.
    const int u = (axis + 1) % 3, w = (axis + 2) % 3;
    std::vector<V3> c;
    // Visits the rectangle's corners in (u, w) as (lo, lo), (lo, hi), (hi, hi), (hi, lo), so
    // neighbours share an edge and the quad never crosses itself.
    for (const auto& q : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        float p[3];
        p[axis] = side < 0 ? l[axis] : h[axis];
        p[u] = q.first ? h[u] : l[u];
        p[w] = q.second ? h[w] : l[w];
        c.push_back({p[0], p[1], p[2]});
    }
    V3 outward{0, 0, 0};
    (&outward.x)[axis] = static_cast<float>(side);
    // After this check the cross product of the first two edges points outward. For example, axis
    // 0 side -1 gives edges (0,0,1) and (0,1,1), whose cross is (-1,0,0), matching outward, so no
    // swap; side +1 gives the same cross against (1,0,0), so corners 1 and 3 swap and the winding
    // reverses.
    if (Dot(Cross(Sub(c[1], c[0]), Sub(c[2], c[0])), outward) < 0) std::swap(c[1], c[3]);
    return c;
}

// Writes the low byte first (little-endian), as Put32 does for all four bytes.
void Put16(std::string* o, uint16_t v) {
    o->push_back(static_cast<char>(v & 0xFF));
    o->push_back(static_cast<char>(v >> 8));
}

void Put32(std::string* o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string ModelTextToBinary(const std::string& text) {
    // Tokens of the binary form: name 1, string 2, integer list 6, float list 7, braces 10 and 11,
    // and the ';' that ends a string (20). Data separators are dropped; numbers with a point are
    // floats, the others integers, and each run of one kind becomes one list.
    constexpr uint16_t kName = 1, kString = 2, kIntegers = 6, kFloats = 7, kOpen = 10, kClose = 11, kSemicolon = 20;
    // The binary header, which differs from the text header only in "bin" for "txt".
    std::string out = "xof 0303bin 0032";
    std::vector<std::string> run;
    bool runFloats = false;
    // Writes the pending run as one list token with its count, then each value as 32 bits; float
    // bits are copied raw through memcpy.
    auto flush = [&]() {
        if (run.empty()) return;
        Put16(&out, runFloats ? kFloats : kIntegers);
        Put32(&out, static_cast<uint32_t>(run.size()));
        for (const std::string& n : run) {
            if (runFloats) {
                const float f = std::stof(n);
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                Put32(&out, bits);
            } else {
                Put32(&out, static_cast<uint32_t>(std::stoul(n)));
            }
        }
        run.clear();
    };
    // Starts after the first newline so the text header line is not tokenized. A text with no
    // newline yields npos, so only the header is returned.
    size_t i = text.find('\n');
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == ',' || c == ';') {
            ++i;
        } else if (c == '{' || c == '}') {
            flush();
            Put16(&out, c == '{' ? kOpen : kClose);
            ++i;
        } else if (c == '"') {
            flush();
            const size_t end = text.find('"', i + 1);
            Put16(&out, kString);
            Put32(&out, static_cast<uint32_t>(end - i - 1));
            out.append(text, i + 1, end - i - 1);
            Put16(&out, kSemicolon);
            i = end + 1;
        } else if ((c >= '0' && c <= '9') || c == '-') {
            size_t end = i + 1;
            while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
            const std::string number = text.substr(i, end - i);
            const bool isFloat = number.find('.') != std::string::npos;
            // A change of kind closes the run: "0; 4; 1.0, 0.0" becomes an integer list of two,
            // then a float list.
            if (!run.empty() && isFloat != runFloats) flush();
            runFloats = isFloat;
            run.push_back(number);
            i = end;
        } else {
            flush();
            size_t end = i;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
            // An empty result signals the failure to the caller.
            if (end == i) return {};  // a character the demo texts never hold
            Put16(&out, kName);
            Put32(&out, static_cast<uint32_t>(end - i));
            out.append(text, i, end - i);
            i = end;
        }
    }
    flush();
    return out;
}

std::string CubeModelText(bool textured) {
    std::string s = "xof 0303txt 0032\n\n";
    s += textured ? "Frame Crate {\n" : "Frame Cube {\n";
    s += "  FrameTransformMatrix {\n    1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0;;\n  }\n";
    s += textured ? "  Mesh CrateMesh {\n" : "  Mesh CubeMesh {\n";
    std::vector<V3> corners, normals;
    const V3 lo{-0.5f, -0.5f, -0.5f}, hi{0.5f, 0.5f, 0.5f};
    // Faces come in the order x-, x+, y-, y+, z-, z+, so face f is corners 4f to 4f+3 and normal
    // f.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side : {-1, 1}) {
            for (const V3& c : FaceCorners(axis, side, lo, hi)) corners.push_back(c);
            V3 n{0, 0, 0};
            (&n.x)[axis] = static_cast<float>(side);
            normals.push_back(n);
        }
    }
    // Each face has its own four corners rather than sharing the eight cube corners, so every face
    // keeps a flat normal and its own texture coordinates.
    s += "    24;\n";
    for (size_t i = 0; i < corners.size(); ++i)
        Append(&s, i + 1 < corners.size() ? "    %.1f; %.1f; %.1f;,\n" : "    %.1f; %.1f; %.1f;;\n", corners[i].x,
               corners[i].y, corners[i].z);
    s += "    6;\n";
    for (int f = 0; f < 6; ++f)
        s += "    4; " + std::to_string(f * 4) + ", " + std::to_string(f * 4 + 1) + ", " + std::to_string(f * 4 + 2) +
             ", " + std::to_string(f * 4 + 3) + (f < 5 ? ";,\n" : ";;\n");
    s += "    MeshNormals {\n      6;\n";
    for (size_t i = 0; i < normals.size(); ++i)
        Append(&s, i + 1 < normals.size() ? "      %.1f; %.1f; %.1f;,\n" : "      %.1f; %.1f; %.1f;;\n", normals[i].x,
               normals[i].y, normals[i].z);
    s += "      6;\n";
    // All four corners of face f use normal f, giving flat shading.
    for (int f = 0; f < 6; ++f) {
        const std::string n = std::to_string(f);
        s += "      4; " + n + ", " + n + ", " + n + ", " + n + (f < 5 ? ";,\n" : ";;\n");
    }
    s += "    }\n";
    if (textured) {
        s += "    MeshTextureCoords {\n      24;\n";
        for (int i = 0; i < 24; ++i) {
            // Each corner slot gets the same coordinate on every face, so the whole picture covers
            // each face.
            static const char* const kUv[4] = {"0.0; 1.0;", "0.0; 0.0;", "1.0; 0.0;", "1.0; 1.0;"};
            s += std::string("      ") + kUv[i % 4] + (i < 23 ? ",\n" : ";\n");
        }
        s += "    }\n";
    }
    // One white material, with all six faces using index 0.
    s += "    MeshMaterialList {\n      1;\n      6;\n      0, 0, 0, 0, 0, 0;;\n";
    s += "      Material {\n        1.0; 1.0; 1.0; 1.0;;\n        0.0;\n        0.0; 0.0; 0.0;;\n        0.0; 0.0; 0.0;;\n";
    if (textured) s += "        TextureFilename { \"C:\\art\\crate.png\"; }\n";
    s += "      }\n    }\n  }\n}\n";
    return s;
}

std::string ArmModelText() {
    std::string s = "xof 0303txt 0032\n\n";
    s += "Frame Root {\n";
    s += "  FrameTransformMatrix {\n    1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0;;\n  }\n";
    s += "  Frame Upper {\n";
    s += "    FrameTransformMatrix {\n      1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0;;\n    }\n";
    s += "    Frame Lower {\n";
    // Lower's matrix translates 1 along x, putting the joint at ring 2 (x = 1) relative to Upper.
    s += "      FrameTransformMatrix {\n        1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 1.0;;\n      }\n";
    s += "    }\n  }\n";
    // Five rings of four corners along x (0, 0.5, 1, 1.5, 2), each ring (y, z) = (-, -), (+, -), (+, +), (-, +).
    s += "  Mesh ArmMesh {\n    20;\n";
    const float r = 0.2f;
    const float ring[4][2] = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 4; ++k)
            Append(&s, (i == 4 && k == 3) ? "    %.1f; %.1f; %.1f;;\n" : "    %.1f; %.1f; %.1f;,\n", i * 0.5,
                   ring[k][0], ring[k][1]);
    // Four sides per segment, clockwise from outside, and the two end caps.
    std::vector<std::vector<int>> faces;
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            // Side k of segment i joins ring i to ring i+1; for i = 0, k = 3 this gives corners 3,
            // 0, 4, 7, which wraps back to corner 0.
            const int a = i * 4 + k, b = i * 4 + (k + 1) % 4, c = (i + 1) * 4 + (k + 1) % 4, d = (i + 1) * 4 + k;
            faces.push_back({a, b, c, d});
        }
    }
    // The two caps run in opposite orders, so ring 0's cap faces -x and ring 4's faces +x.
    faces.push_back({0, 3, 2, 1});
    faces.push_back({16, 17, 18, 19});
    s += "    " + std::to_string(faces.size()) + ";\n";
    for (size_t f = 0; f < faces.size(); ++f) {
        s += "    4; " + std::to_string(faces[f][0]) + ", " + std::to_string(faces[f][1]) + ", " +
             std::to_string(faces[f][2]) + ", " + std::to_string(faces[f][3]) + (f + 1 < faces.size() ? ";,\n" : ";;\n");
    }
    s += "    MeshMaterialList {\n      1;\n      " + std::to_string(faces.size()) + ";\n      ";
    for (size_t f = 0; f < faces.size(); ++f) s += f + 1 < faces.size() ? "0, " : "0;;\n";
    s += "      Material {\n        0.9; 0.7; 0.3; 1.0;;\n        0.0;\n        0.0; 0.0; 0.0;;\n        0.0; 0.0; 0.0;;\n      }\n    }\n";
    s += "    XSkinMeshHeader { 2; 2; 2; }\n";
    // Upper: rings 0-2 (ring 2 at half); Lower: rings 2-4, its bone starting at x = 1.
    auto weights = [&](const char* bone, int firstRing, int lastRing, int halfRing, const char* offset) {
        // Writes the bone name, the vertex count ((last - first + 1) * 4, which is 12 here), all
        // indices, then all weights, then the offset matrix.
        std::string w = "    SkinWeights {\n      \"" + std::string(bone) + "\";\n      " +
                        std::to_string((lastRing - firstRing + 1) * 4) + ";\n      ";
        std::string idx, val;
        for (int i = firstRing; i <= lastRing; ++i) {
            for (int k = 0; k < 4; ++k) {
                const bool last = i == lastRing && k == 3;
                idx += std::to_string(i * 4 + k) + (last ? ";\n      " : ", ");
                // Ring 2 sits at the joint and is given to both bones at 0.5, so it blends between
                // them as the arm bends.
                val += std::string(i == halfRing ? "0.5" : "1.0") + (last ? ";\n      " : ", ");
            }
        }
        return w + idx + val + offset + ";;\n    }\n";
    };
    s += weights("Upper", 0, 2, 2, "1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0");
    // The -1 translation moves Lower's vertices into its bone space, undoing the frame's +1
    // offset.
    s += weights("Lower", 2, 4, 2, "1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 1.0");
    s += "  }\n}\n\n";
    // The file's rotation keys are conjugated by the reader of this engine: (w, x, y, z) with z negative
    // turns x toward +y.
    s += "AnimationSet Bend {\n  Animation {\n    { Lower }\n    AnimationKey {\n      0;\n      2;\n";
    // Two rotation keys: identity at time 0, and w = 0.7071 (cos 45°) at time 40, which is a
    // quarter turn about z.
    s += "      0; 4; 1.0, 0.0, 0.0, 0.0;;,\n      40; 4; 0.7071068, 0.0, 0.0, -0.7071068;;;\n    }\n  }\n}\n";
    return s;
}

bool BuildModels(DataTree& tree, std::string* error) {
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // The crate's picture: a light board with a dark frame and cross, 32 x 32.
    std::vector<uint32_t> pixels(32 * 32);
    // Pixels on the 3-pixel border or on either diagonal (x == y, x == 31 - y) take the dark
    // colour, and the rest take the light one.
    for (uint32_t y = 0; y < 32; ++y)
        for (uint32_t x = 0; x < 32; ++x) {
            const bool frame = x < 3 || y < 3 || x > 28 || y > 28 || x == y || x == 31 - y;
            pixels[y * 32 + x] = frame ? 0xFF6B4420u : 0xFFC89A5Au;
        }
    // The && chain stops at the first Add that fails, so later files are not added after an error.
    return tree.Add("model/cube.x", bytes(CubeModelText(false)), error) &&
           tree.Add("model/crate.x", bytes(CubeModelText(true)), error) &&
           tree.Add("model/arm.x", bytes(ArmModelText()), error) &&
           tree.Add("model/arm_bin.x", bytes(ModelTextToBinary(ArmModelText())), error) &&
           tree.Add("crate.png", plat::png::EncodeRgbaPng(32, 32, pixels), error);
}

}  // namespace mkdata
