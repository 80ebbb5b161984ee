// The X-file reader: one fixture read from every encoding gives the same objects, names, references
// and bytes; templates declared in the file pack as declared; damaged input fails cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/d3dx/XFile.h"
#include "tests/platform/d3dx/XFileTestWriter.h"

namespace {

using plat::d3dx::XFile;
using plat::d3dx::XFileData;
using plat::d3dx::XFileEnumObject;

// Reads the bytes into a fresh XFile with the standard templates registered. The result goes to
// `result` when one is given. Callers test the returned object against nullptr. The tests go on
// using the enumeration after the XFile that made it has gone out of scope.
std::unique_ptr<XFileEnumObject> Read(const std::string& bytes, plat::gpu::Result* result = nullptr) {
    XFile xf;
    EXPECT_EQ(xf.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize()),
              plat::gpu::kOk);
    std::unique_ptr<XFileEnumObject> e;
    const plat::gpu::Result r = xf.CreateEnumObject(bytes.data(), bytes.size(), &e);
    if (result) *result = r;
    return e;
}

// A printable account of the tree: names, template names, reference marks, data bytes and strings.
std::string Describe(const XFileData& o, int depth = 0) {
    // Indents by two spaces per level of depth, so a nested object's line sits under its parent.
    std::string s(static_cast<size_t>(depth) * 2, ' ');
    s += o.Template().name + " '" + o.Name() + "' [";
    char hex[4];
    for (uint8_t b : o.Data()) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        s += hex;
    }
    s += "]";
    // Prints at most eight strings and stops at the first empty one. An object whose string 0 is
    // empty therefore shows no strings, even if later ones exist.
    for (uint32_t i = 0; i < 8 && !o.String(i).empty(); ++i) s += " \"" + o.String(i) + "\"";
    s += "\n";
    for (size_t i = 0; i < o.GetChildren(); ++i) {
        // A reference prints as an arrow and its target's name and is not expanded. A shared
        // object is described once, and a reference cycle cannot recurse here.
        if (o.IsReference(i)) {
            s += std::string(static_cast<size_t>(depth + 1) * 2, ' ') + "-> " + o.GetChild(i)->Name() + "\n";
        } else {
            s += Describe(*o.GetChild(i), depth + 1);
        }
    }
    return s;
}

// Joins the top-level objects' descriptions in order, so two reads compare equal only when their
// object order also matches.
std::string Describe(const XFileEnumObject& e) {
    std::string s;
    for (size_t i = 0; i < e.GetChildren(); ++i) s += Describe(*e.GetChild(i));
    return s;
}

// Searches depth-first in file order through owned children only. References are skipped, so a
// shared object is found where it is defined and a cycle cannot loop. Returns the first match, or
// nullptr if there is none.
const XFileData* FindByName(const XFileEnumObject& e, const std::string& name) {
    std::function<const XFileData*(const XFileData*)> walk = [&](const XFileData* o) -> const XFileData* {
        if (o->Name() == name) return o;
        for (size_t i = 0; i < o->GetChildren(); ++i) {
            if (o->IsReference(i)) continue;
            if (const XFileData* f = walk(o->GetChild(i))) return f;
        }
        return nullptr;
    };
    for (size_t i = 0; i < e.GetChildren(); ++i) {
        if (const XFileData* f = walk(e.GetChild(i))) return f;
    }
    return nullptr;
}

// `name` labels failure messages; `make` turns the text fixture into that encoding.
struct Encoding {
    const char* name;
    std::function<std::string(const std::string&)> make;
};

TEST(XFileReader, EveryEncodingReadsAlike) {
    // Block sizes of 97 and 200 split the body into many compressed blocks. Each block after the
    // first then depends on a dictionary taken from the bytes before it.
    const std::vector<Encoding> encodings = {
        {"bin32", [](const std::string& t) { return xfiletest::TextToBinary(t, false); }},
        {"bin64", [](const std::string& t) { return xfiletest::TextToBinary(t, true); }},
        {"tzip", [](const std::string& t) { return xfiletest::Compress(t); }},
        {"tzip-small-blocks", [](const std::string& t) { return xfiletest::Compress(t, 97); }},
        {"bzip32", [](const std::string& t) { return xfiletest::Compress(xfiletest::TextToBinary(t, false), 200); }},
        {"bzip64", [](const std::string& t) { return xfiletest::Compress(xfiletest::TextToBinary(t, true)); }},
    };
    for (const char* fixture : {"cube.x", "skin.x"}) {
        const std::string text = xfiletest::ReadFixture(fixture);
        ASSERT_FALSE(text.empty()) << fixture;
        auto base = Read(text);
        ASSERT_TRUE(base) << fixture << ": " << plat::d3dx::LastXParseError().reason;
        const std::string expected = Describe(*base);
        for (const Encoding& enc : encodings) {
            const std::string bytes = enc.make(text);
            // The header alone is 16 bytes. A result this short means the writer returned empty or
            // wrote nothing past the header.
            ASSERT_GT(bytes.size(), 16u) << enc.name;
            auto other = Read(bytes);
            ASSERT_TRUE(other) << fixture << " " << enc.name << ": " << plat::d3dx::LastXParseError().reason;
            // Data bytes are part of the printout, so the 64-bit float encodings must pack to the
            // same bytes as the text read does.
            EXPECT_EQ(Describe(*other), expected) << fixture << " " << enc.name;
        }
    }
}

TEST(XFileReader, ObjectsTypesNamesAndData) {
    auto e = Read(xfiletest::ReadFixture("cube.x"));
    ASSERT_TRUE(e) << plat::d3dx::LastXParseError().reason;
    ASSERT_EQ(e->GetChildren(), 4u);  // T1, Red, Root, Spin
    // Root is the third top-level object, so it sits at index 2.
    const XFileData* root = e->GetChild(2);
    EXPECT_EQ(root->GetType(), plat::d3dx::kTidFrame);
    size_t size = 0;
    // With a null buffer, the size reported is the length plus the terminator: "Root" is 4 + 1 =
    // 5.
    ASSERT_EQ(root->GetName(nullptr, &size), plat::gpu::kOk);
    EXPECT_EQ(size, 5u);
    char name[8] = {};
    // A room of 2 is below the 5 needed, so the call fails rather than truncating.
    size = 2;
    EXPECT_NE(root->GetName(name, &size), plat::gpu::kOk) << "too small a room";
    size = sizeof name;
    ASSERT_EQ(root->GetName(name, &size), plat::gpu::kOk);
    EXPECT_STREQ(name, "Root");

    ASSERT_EQ(root->GetChildren(), 3u);
    const XFileData* tm = root->GetChild(0);
    EXPECT_EQ(tm->GetType(), plat::d3dx::kTidFrameTransformMatrix);
    size_t bytes = 0;
    const void* data = nullptr;
    tm->Lock(&bytes, &data);
    // A FrameTransformMatrix holds 16 floats, 16 × 4 = 64 bytes, copied out to check single
    // entries.
    ASSERT_EQ(bytes, 64u);
    float m[16];
    std::memcpy(m, data, 64);
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[13], 2.0f);
    EXPECT_EQ(m[15], 1.0f);
    size = 0;
    tm->GetName(nullptr, &size);
    EXPECT_EQ(size, 1u) << "an unnamed object reports the terminator only";

    // AnimationKey: type, count, then each key as time, value count and values.
    const XFileData* key = e->GetChild(3)->GetChild(0)->GetChild(1);
    EXPECT_EQ(key->GetType(), plat::d3dx::kTidAnimationKey);
    const std::vector<uint8_t>& k = key->Data();
    // The AnimationKey data is a 4-byte key type and a 4-byte key count, then two keys. Each key
    // is a 4-byte time, a 4-byte count and four 4-byte values, 24 bytes in all. That gives 8 + 2 ×
    // 24 = 56 bytes.
    ASSERT_EQ(k.size(), 4u + 4u + 2u * (4u + 4u + 16u));
    uint32_t words[4];
    std::memcpy(words, k.data(), 8);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 2u);
    // The second key starts at 8 + 24 = 32. Its time is 10 and its count is 4, and its first value
    // sits at 32 + 8 = 40.
    std::memcpy(words, k.data() + 32, 8);
    EXPECT_EQ(words[0], 10u);
    EXPECT_EQ(words[1], 4u);
    float q0;
    std::memcpy(&q0, k.data() + 40, 4);
    EXPECT_FLOAT_EQ(q0, 0.7071068f);
}

TEST(XFileReader, ReferencesResolveToTheNamedObject) {
    auto e = Read(xfiletest::ReadFixture("cube.x"));
    ASSERT_TRUE(e);
    const XFileData* red = e->GetChild(1);
    // Cube is nested, so it is found by name. Its third child (index 2) is the material list.
    const XFileData* list = FindByName(*e, "Cube")->GetChild(2);
    ASSERT_EQ(list->GetType(), plat::d3dx::kTidMeshMaterialList);
    ASSERT_EQ(list->GetChildren(), 2u);
    EXPECT_TRUE(list->IsReference(0));
    // The reference resolves to the very object read at the top level, compared by pointer.
    EXPECT_EQ(list->GetChild(0), red);
    EXPECT_FALSE(list->IsReference(1));
    const XFileData* tex = list->GetChild(1)->GetChild(0);
    ASSERT_EQ(tex->GetType(), plat::d3dx::kTidTextureFilename);
    uint32_t idx;
    // TextureFilename data is a 4-byte index into the object's strings. String(idx) returns the
    // text with its backslashes as single characters.
    std::memcpy(&idx, tex->Data().data(), 4);
    EXPECT_EQ(tex->String(idx), "C:\\textures\\wood.png");
    // The animation names its frame through a reference.
    const XFileData* anim = e->GetChild(3)->GetChild(0);
    EXPECT_TRUE(anim->IsReference(0));
    EXPECT_EQ(anim->GetChild(0), e->GetChild(2));
}

TEST(XFileReader, TemplateDeclaredInTheFilePacksAsDeclared) {
    auto e = Read(xfiletest::ReadFixture("cube.x"));
    ASSERT_TRUE(e);
    // The first top-level object uses the template Tagged, which is declared in the fixture
    // itself. Its type is that declaration's GUID.
    const XFileData* t = e->GetChild(0);
    EXPECT_EQ(t->Template().name, "Tagged");
    const plat::d3dx::Guid g = t->GetType();
    EXPECT_EQ(g.data1, 0x0A1B2C3Du);
    EXPECT_EQ(g.data2, 0x1111u);
    EXPECT_EQ(g.data4[0], 0x33u);
    EXPECT_EQ(g.data4[7], 0x66u);
    std::vector<uint8_t> want;
    auto put = [&](const void* p, size_t n) {
        want.insert(want.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    };
    // Members pack back to back with no padding. These are n = 2 (4 bytes), two WORDs (4), label 0
    // (the index of "hi", checked below) (4), a DOUBLE (8), a CHAR (1) and four FLOATs (16), 37
    // bytes in all.
    const uint32_t n = 2, label = 0;
    const uint16_t w[2] = {7, 65535};
    const double d = 0.25;
    const int8_t c = -3;
    const float grid[4] = {1.5f, 2.5f, 3.5f, 4.5f};
    put(&n, 4);
    put(w, 4);
    put(&label, 4);
    put(&d, 8);
    put(&c, 1);
    put(grid, 16);
    EXPECT_EQ(t->Data(), want);
    EXPECT_EQ(t->String(0), "hi");
}

TEST(XFileReader, TemplatesRegisteredFromATemplateFile) {
    XFile xf;
    const std::string templ = "xof 0303txt 0032\ntemplate Pair { <11111111-2222-3333-4444-555555555555> WORD a; WORD b; }\n";
    // A text file holding only templates registers them, so Pair can be looked up by name.
    ASSERT_EQ(xf.RegisterTemplates(templ.data(), templ.size()), plat::gpu::kOk);
    ASSERT_NE(xf.FindTemplate("Pair"), nullptr);
    const std::string file = "xof 0303txt 0032\nPair P { 3; 4; }\n";
    std::unique_ptr<XFileEnumObject> e;
    ASSERT_EQ(xf.CreateEnumObject(file.data(), file.size(), &e), plat::gpu::kOk);
    // The two WORDs pack little-endian as 16-bit values: 3 and 4 become 03 00 04 00.
    EXPECT_EQ(e->GetChild(0)->Data(), (std::vector<uint8_t>{3, 0, 4, 0}));
    // A template file with a data object registers nothing.
    const std::string mixed = "xof 0303txt 0032\ntemplate Q { <11111111-2222-3333-4444-555555555556> WORD a; }\nPair P { 1; 2; }\n";
    // Registration is all or nothing. The data object fails the whole file, and Q, although
    // declared before it, is not kept.
    EXPECT_NE(xf.RegisterTemplates(mixed.data(), mixed.size()), plat::gpu::kOk);
    EXPECT_EQ(xf.FindTemplate("Q"), nullptr);
}

TEST(XFileReader, BadInputFailsCleanly) {
    const std::string h = "xof 0303txt 0032\n";
    const std::string pair = "template Pair { <11111111-2222-3333-4444-555555555555> DWORD n; array WORD w[n]; }\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string binName = "xof 0303bin 0032";
    // Token 1 (a name) with the 32-bit length FF FF 00 00, which is 65535, followed by only two
    // bytes.
    binName += std::string("\x01\x00\xff\xff\x00\x00", 6) + "ab";  // a name claiming 65535 bytes
    std::string binList = "xof 0303bin 0032";
    // Token 6 (an integer list) with the count 00 00 00 40, which is 0x40000000 = 2^30, and no
    // entries after it.
    binList += std::string("\x06\x00\x00\x00\x00\x40", 6);  // an integer list of 2^30 entries
    std::string badZip = xfiletest::Compress(h + pair + "Pair P { 1; 5; }\n");
    // Flips bits in a byte near the end, which falls inside the last block's packed bytes.
    badZip[badZip.size() - 3] ^= 0x55;
    // In "compressed size lie", the total is 0x7FFFFFFF and the block claims 16 bytes packed into
    // 5 (3 packed bytes plus "CK"). Nothing follows the CK.
    const std::vector<Case> cases = {
        {"too short", "xof 0303"},
        {"not an X file", "abc 0303txt 0032 Frame F { }"},
        {"unknown format", "xof 0303xyz 0032 Frame F { }"},
        {"bad float size", "xof 0303txt 0016 Frame F { }"},
        {"truncated array", h + pair + "Pair P { 3; 1, 2;"},
        {"array missing its close", h + pair + "Pair P { 3; 1, 2; }"},
        {"huge count", h + pair + "Pair P { 4000000000; 1; }"},
        {"WORD out of range", h + pair + "Pair P { 1; 70000; }"},
        {"float for an integer", h + pair + "Pair P { 1; 2.5; }"},
        {"unterminated string", h + "TextureFilename T { \"abc; }"},
        {"unterminated name", binName},
        {"list past the end", binList},
        {"unknown template", h + "Nothing N { }"},
        {"unknown reference", h + "Frame F { { Missing } }"},
        {"reference cycle", h + "Frame A { Frame B { { A } } }"},
        {"template without GUID", h + "template T { DWORD a; }"},
        {"array sized by a later member", h + "template T { <11111111-2222-3333-4444-555555555557> array WORD w[n]; DWORD n; }"},
        {"unterminated GUID", h + "template T { <11111111-2222"},
        {"object not closed", h + "Frame F { Frame G { }"},
        {"damaged compressed data", badZip},
        {"compressed size lie", std::string("xof 0303tzip0032") + std::string("\xff\xff\xff\x7f\x10\x00\x05\x00", 8) + "CK"},
    };
    // Each case must give a failed result, no object and a non-empty reason.
    for (const Case& c : cases) {
        plat::gpu::Result r = plat::gpu::kOk;
        auto e = Read(c.bytes, &r);
        EXPECT_TRUE(plat::gpu::Failed(r)) << c.what;
        EXPECT_EQ(e, nullptr) << c.what;
        EXPECT_FALSE(plat::d3dx::LastXParseError().reason.empty()) << c.what;
    }
    // Nesting beyond any real model is refused rather than followed.
    std::string deep = h;
    // The braces balance, so only the depth of 200 anonymous frames is at fault.
    for (int i = 0; i < 200; ++i) deep += "Frame { ";
    for (int i = 0; i < 200; ++i) deep += "} ";
    plat::gpu::Result r = plat::gpu::kOk;
    EXPECT_EQ(Read(deep, &r), nullptr);
    // References that fan out exponentially are refused instead of walked.
    std::string fan = h + "Frame L0 { }\n";
    // Each L_i references L_{i-1} twice. The file holds just 40 objects, all resolvable, but
    // expanding L39 fully would meet 2^39 of them.
    for (int i = 1; i < 40; ++i) {
        fan += "Frame L" + std::to_string(i) + " { { L" + std::to_string(i - 1) + " } { L" + std::to_string(i - 1) + " } }\n";
    }
    EXPECT_EQ(Read(fan, &r), nullptr);
}

}  // namespace
