/*
 * Reads X files, in text or binary form, plain or MSZIP-compressed, into templates and trees of
 * data objects. OpenBody checks the 16-byte header and yields the body, inflating it through zlib
 * when it is compressed. The Lexer turns either form into one Token stream. XParser adds templates
 * to a name map and builds data objects as XFileData records, whose member values are packed into
 * a byte buffer; it then resolves references and bounds how far a walk over them may reach.
 * RegisterTemplates and CreateEnumObject parse against a copy of the XFile's templates, so a
 * failed parse leaves them unchanged, and each failure is recorded in a per-thread XParseError.
 */
#include "platform/d3dx/XFile.h"

#include <zlib.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace plat::d3dx {

namespace {

// Each thread keeps its own last error, which every SetError on that thread overwrites.
thread_local XParseError g_lastError;

// The eight-byte fourth group is the two bytes of d4hi followed by the low six bytes of d4lo, most
// significant first, in the order the text form reads.
constexpr Guid MakeGuid(uint32_t d1, uint16_t d2, uint16_t d3, uint16_t d4hi, uint64_t d4lo) {
    return Guid{d1,
                d2,
                d3,
                {static_cast<uint8_t>(d4hi >> 8), static_cast<uint8_t>(d4hi), static_cast<uint8_t>(d4lo >> 40),
                 static_cast<uint8_t>(d4lo >> 32), static_cast<uint8_t>(d4lo >> 24), static_cast<uint8_t>(d4lo >> 16),
                 static_cast<uint8_t>(d4lo >> 8), static_cast<uint8_t>(d4lo)}};
}

// Deepest nesting of data objects and of records inside records the reader follows.
constexpr int kMaxDepth = 64;
// Most objects a walk over the file may visit, references followed: files whose references would
// make a walk explode (or loop) are refused.
constexpr uint64_t kMaxExpandedObjects = 1u << 20;
// Longest path a walk from a top-level object may take, references followed: the model loader
// follows a frame's references by recursion.
constexpr size_t kMaxWalkDepth = 1024;
// Largest decompressed file accepted.
constexpr size_t kMaxDecompressed = 256u << 20;

}  // namespace

// All four parts are compared, the last one byte by byte.
bool Guid::operator==(const Guid& o) const {
    return data1 == o.data1 && data2 == o.data2 && data3 == o.data3 && std::memcmp(data4, o.data4, 8) == 0;
}

// Built with the same grouping ParseGuidText uses, so each constant compares equal to the GUID
// parsed from the matching template text.
const Guid kTidHeader = MakeGuid(0x3D82AB43, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidVector = MakeGuid(0x3D82AB5E, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidCoords2d = MakeGuid(0xF6F23F44, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidMatrix4x4 = MakeGuid(0xF6F23F45, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidColorRGBA = MakeGuid(0x35FF44E0, 0x6C7C, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidColorRGB = MakeGuid(0xD3E16E81, 0x7835, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidIndexedColor = MakeGuid(0x1630B820, 0x7842, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidTextureFilename = MakeGuid(0xA42790E1, 0x7810, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidMaterial = MakeGuid(0x3D82AB4D, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidMeshFace = MakeGuid(0x3D82AB5F, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidMesh = MakeGuid(0x3D82AB44, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidMeshNormals = MakeGuid(0xF6F23F43, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidMeshTextureCoords = MakeGuid(0xF6F23F40, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidMeshVertexColors = MakeGuid(0x1630B821, 0x7842, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidMeshMaterialList = MakeGuid(0xF6F23F42, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidFrame = MakeGuid(0x3D82AB46, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidFrameTransformMatrix = MakeGuid(0xF6F23F41, 0x7686, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidFloatKeys = MakeGuid(0x10DD46A9, 0x775B, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidTimedFloatKeys = MakeGuid(0xF406B180, 0x7B3B, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidAnimationKey = MakeGuid(0x10DD46A8, 0x775B, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidAnimationOptions = MakeGuid(0xE2BF56C0, 0x840F, 0x11CF, 0x8F52, 0x0040333594A3);
const Guid kTidAnimation = MakeGuid(0x3D82AB4F, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidAnimationSet = MakeGuid(0x3D82AB50, 0x62DA, 0x11CF, 0xAB39, 0x0020AF71E433);
const Guid kTidXSkinMeshHeader = MakeGuid(0x3CF169CE, 0xFF7C, 0x44AB, 0x93C0, 0xF78F62D172E2);
const Guid kTidVertexDuplicationIndices = MakeGuid(0xB8D65549, 0xD7C9, 0x4995, 0x89CF, 0x53A9A8B031E3);
const Guid kTidSkinWeights = MakeGuid(0x6F0D123B, 0xBAD2, 0x4167, 0xA0D0, 0x80224F25FABB);

namespace {

// A complete text X file holding only templates. A member type must name a template defined
// earlier in the same parse, because ParseTemplate looks it up at once; Vector therefore comes
// before MeshNormals. "[...]" marks an open template, and a bracketed name marks a restricted one.
const char kStandardTemplates[] = R"(xof 0303txt 0032
template Header { <3D82AB43-62DA-11CF-AB39-0020AF71E433> WORD major; WORD minor; DWORD flags; }
template Vector { <3D82AB5E-62DA-11CF-AB39-0020AF71E433> FLOAT x; FLOAT y; FLOAT z; }
template Coords2d { <F6F23F44-7686-11CF-8F52-0040333594A3> FLOAT u; FLOAT v; }
template Matrix4x4 { <F6F23F45-7686-11CF-8F52-0040333594A3> array FLOAT matrix[16]; }
template ColorRGBA { <35FF44E0-6C7C-11CF-8F52-0040333594A3> FLOAT red; FLOAT green; FLOAT blue; FLOAT alpha; }
template ColorRGB { <D3E16E81-7835-11CF-8F52-0040333594A3> FLOAT red; FLOAT green; FLOAT blue; }
template IndexedColor { <1630B820-7842-11CF-8F52-0040333594A3> DWORD index; ColorRGBA indexColor; }
template TextureFilename { <A42790E1-7810-11CF-8F52-0040333594A3> STRING filename; }
template Material {
  <3D82AB4D-62DA-11CF-AB39-0020AF71E433>
  ColorRGBA faceColor; FLOAT power; ColorRGB specularColor; ColorRGB emissiveColor;
  [...]
}
template MeshFace {
  <3D82AB5F-62DA-11CF-AB39-0020AF71E433>
  DWORD nFaceVertexIndices; array DWORD faceVertexIndices[nFaceVertexIndices];
}
template MeshTextureCoords {
  <F6F23F40-7686-11CF-8F52-0040333594A3>
  DWORD nTextureCoords; array Coords2d textureCoords[nTextureCoords];
}
template MeshMaterialList {
  <F6F23F42-7686-11CF-8F52-0040333594A3>
  DWORD nMaterials; DWORD nFaceIndexes; array DWORD faceIndexes[nFaceIndexes];
  [Material <3D82AB4D-62DA-11CF-AB39-0020AF71E433>]
}
template MeshNormals {
  <F6F23F43-7686-11CF-8F52-0040333594A3>
  DWORD nNormals; array Vector normals[nNormals]; DWORD nFaceNormals; array MeshFace faceNormals[nFaceNormals];
}
template MeshVertexColors {
  <1630B821-7842-11CF-8F52-0040333594A3>
  DWORD nVertexColors; array IndexedColor vertexColors[nVertexColors];
}
template Mesh {
  <3D82AB44-62DA-11CF-AB39-0020AF71E433>
  DWORD nVertices; array Vector vertices[nVertices]; DWORD nFaces; array MeshFace faces[nFaces];
  [...]
}
template FrameTransformMatrix { <F6F23F41-7686-11CF-8F52-0040333594A3> Matrix4x4 frameMatrix; }
template Frame { <3D82AB46-62DA-11CF-AB39-0020AF71E433> [...] }
template FloatKeys { <10DD46A9-775B-11CF-8F52-0040333594A3> DWORD nValues; array FLOAT values[nValues]; }
template TimedFloatKeys { <F406B180-7B3B-11CF-8F52-0040333594A3> DWORD time; FloatKeys tfkeys; }
template AnimationKey {
  <10DD46A8-775B-11CF-8F52-0040333594A3>
  DWORD keyType; DWORD nKeys; array TimedFloatKeys keys[nKeys];
}
template AnimationOptions { <E2BF56C0-840F-11CF-8F52-0040333594A3> DWORD openclosed; DWORD positionquality; }
template Animation { <3D82AB4F-62DA-11CF-AB39-0020AF71E433> [...] }
template AnimationSet {
  <3D82AB50-62DA-11CF-AB39-0020AF71E433>
  [Animation <3D82AB4F-62DA-11CF-AB39-0020AF71E433>]
}
template XSkinMeshHeader {
  <3CF169CE-FF7C-44AB-93C0-F78F62D172E2>
  WORD nMaxSkinWeightsPerVertex; WORD nMaxSkinWeightsPerFace; WORD nBones;
}
template VertexDuplicationIndices {
  <B8D65549-D7C9-4995-89CF-53A9A8B031E3>
  DWORD nIndices; DWORD nOriginalVertices; array DWORD indices[nIndices];
}
template SkinWeights {
  <6F0D123B-BAD2-4167-A0D0-80224F25FABB>
  STRING transformNodeName; DWORD nWeights; array DWORD vertexIndices[nWeights]; array FLOAT weights[nWeights];
  Matrix4x4 matrixOffset;
}
)";

// Binary token numbers of the format.
enum : uint16_t {
    // The 16-bit token words of the binary form; NextBinary refuses any number not listed here, as
    // well as 16, 17, 48 and 50.
    kTokName = 1,
    kTokString = 2,
    kTokInteger = 3,
    kTokGuid = 5,
    kTokIntegerList = 6,
    kTokFloatList = 7,
    kTokOBrace = 10,
    kTokCBrace = 11,
    kTokOParen = 12,
    kTokCParen = 13,
    kTokOBracket = 14,
    kTokCBracket = 15,
    kTokOAngle = 16,
    kTokCAngle = 17,
    kTokDot = 18,
    kTokComma = 19,
    kTokSemicolon = 20,
    kTokTemplate = 31,
    kTokWord = 40,
    kTokDword = 41,
    kTokFloat = 42,
    kTokDouble = 43,
    kTokChar = 44,
    kTokUchar = 45,
    kTokSword = 46,
    kTokSdword = 47,
    kTokVoid = 48,
    kTokLpstr = 49,
    kTokUnicode = 50,
    kTokCstring = 51,
    kTokArray = 52,
};

// The token kinds the parser sees for both text and binary input; type keywords arrive as Name
// tokens carrying their text.
enum class Tk : uint8_t {
    End,
    Name,
    String,
    Int,
    Float,
    GuidT,
    OBrace,
    CBrace,
    OBracket,
    CBracket,
    OParen,
    CParen,
    Dot,
    Comma,
    Semicolon,
};

// `text` carries names and strings, `i` and `f` carry numbers (a text integer sets both), and
// `guid` carries a GUID token.
struct Token {
    Tk kind = Tk::End;
    std::string text;
    int64_t i = 0;
    double f = 0.0;
    Guid guid{};
};

// Exactly `n` digits are read, and any non-hex character fails with `out` untouched; with n at
// most 16, the value cannot overflow.
bool ParseHex(const char* s, size_t n, uint64_t* out) {
    uint64_t v = 0;
    for (size_t k = 0; k < n; ++k) {
        const char c = s[k];
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            return false;
        }
        v = v * 16 + static_cast<uint64_t>(d);
    }
    *out = v;
    return true;
}

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"
bool ParseGuidText(const std::string& s, Guid* g) {
    // Groups of 8-4-4-4-12 digits, with dashes at 8, 13, 18 and 23.
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') return false;
    uint64_t a, b, c, d, e;
    if (!ParseHex(s.data(), 8, &a) || !ParseHex(s.data() + 9, 4, &b) || !ParseHex(s.data() + 14, 4, &c) ||
        !ParseHex(s.data() + 19, 4, &d) || !ParseHex(s.data() + 24, 12, &e)) {
        return false;
    }
    *g = MakeGuid(static_cast<uint32_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
                  static_cast<uint16_t>(d), e);
    return true;
}

// Keeps its position, the pending part of a binary list and one token of pushback; every failure
// keeps the first message in Error.
class Lexer {
  public:
    Lexer(const uint8_t* data, size_t size, bool binary, bool doubles)
        : p_(data), size_(size), binary_(binary), doubles_(doubles) {}

    // A pushed-back token is returned before any new input is read.
    bool Next(Token* t) {
        if (hasPushed_) {
            *t = pushed_;
            hasPushed_ = false;
            return true;
        }
        return binary_ ? NextBinary(t) : NextText(t);
    }
    // Only one token can be held; a second Unget before a Next replaces the first.
    void Unget(const Token& t) {
        pushed_ = t;
        hasPushed_ = true;
    }
    size_t Offset() const { return pos_; }
    size_t Size() const { return size_; }
    const std::string& Error() const { return error_; }

  private:
    bool Fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }
    // Written as a subtraction so that pos_ + n cannot overflow; pos_ never exceeds size_.
    bool Have(size_t n) const { return n <= size_ - pos_; }
    uint16_t U16() {
        // Little-endian, with no bounds check: callers check Have first.
        const uint16_t v = static_cast<uint16_t>(p_[pos_] | (p_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    uint32_t U32() {
        uint32_t v;
        // Read in host byte order.
        std::memcpy(&v, p_ + pos_, 4);
        pos_ += 4;
        return v;
    }

    bool NextBinary(Token* t) {
        *t = Token{};
        // Inside an integer or float list, each call yields one element with no token word in
        // front; the whole list's length was checked when the list opened, so no per-element check
        // is needed.
        if (listLeft_ > 0) {
            --listLeft_;
            if (listFloat_) {
                t->kind = Tk::Float;
                if (doubles_) {
                    double d;
                    std::memcpy(&d, p_ + pos_, 8);
                    pos_ += 8;
                    t->f = d;
                } else {
                    float f;
                    std::memcpy(&f, p_ + pos_, 4);
                    pos_ += 4;
                    t->f = f;
                }
            } else {
                t->kind = Tk::Int;
                t->i = U32();
            }
            return true;
        }
        // Running out of input exactly between tokens is success, with kind End.
        if (pos_ == size_) return true;  // End
        if (!Have(2)) return Fail("truncated token");
        const uint16_t tok = U16();
        switch (tok) {
            case kTokName:
            case kTokString: {
                if (!Have(4)) return Fail("truncated name");
                const uint32_t n = U32();
                if (!Have(n)) return Fail("name or string runs past the end");
                t->text.assign(reinterpret_cast<const char*>(p_ + pos_), n);
                pos_ += n;
                if (tok == kTokString) {
                    if (!Have(2)) return Fail("unterminated string");
                    const uint16_t term = U16();
                    // A binary string is followed by a semicolon or comma word, consumed here
                    // along with it.
                    if (term != kTokSemicolon && term != kTokComma) return Fail("unterminated string");
                    t->kind = Tk::String;
                } else {
                    t->kind = Tk::Name;
                }
                return true;
            }
            case kTokInteger:
                if (!Have(4)) return Fail("truncated integer");
                t->kind = Tk::Int;
                t->i = U32();
                return true;
            case kTokGuid:
                if (!Have(16)) return Fail("truncated GUID");
                t->kind = Tk::GuidT;
                t->guid.data1 = U32();
                t->guid.data2 = U16();
                t->guid.data3 = U16();
                std::memcpy(t->guid.data4, p_ + pos_, 8);
                pos_ += 8;
                return true;
            case kTokIntegerList:
            case kTokFloatList: {
                if (!Have(4)) return Fail("truncated list");
                const uint32_t n = U32();
                // Float lists hold 8-byte doubles when the header says "0064" and 4-byte floats
                // otherwise; integer lists always hold 4-byte values.
                const size_t elem = (tok == kTokFloatList && doubles_) ? 8 : 4;
                // Multiplied in 64 bits so that a huge count cannot wrap past the check.
                if (static_cast<uint64_t>(n) * elem > size_ - pos_) return Fail("list runs past the end");
                listLeft_ = n;
                listFloat_ = (tok == kTokFloatList);
                // An empty list yields nothing, so the recursion returns the next real token
                // instead.
                return NextBinary(t);
            }
            case kTokOBrace: t->kind = Tk::OBrace; return true;
            case kTokCBrace: t->kind = Tk::CBrace; return true;
            case kTokOBracket: t->kind = Tk::OBracket; return true;
            case kTokCBracket: t->kind = Tk::CBracket; return true;
            case kTokOParen: t->kind = Tk::OParen; return true;
            case kTokCParen: t->kind = Tk::CParen; return true;
            case kTokDot: t->kind = Tk::Dot; return true;
            case kTokComma: t->kind = Tk::Comma; return true;
            case kTokSemicolon: t->kind = Tk::Semicolon; return true;
            // Keywords become names so the parser handles text and binary input alike.
            case kTokTemplate: t->kind = Tk::Name; t->text = "template"; return true;
            case kTokArray: t->kind = Tk::Name; t->text = "array"; return true;
            case kTokWord: t->kind = Tk::Name; t->text = "WORD"; return true;
            case kTokDword: t->kind = Tk::Name; t->text = "DWORD"; return true;
            case kTokFloat: t->kind = Tk::Name; t->text = "FLOAT"; return true;
            case kTokDouble: t->kind = Tk::Name; t->text = "DOUBLE"; return true;
            case kTokChar: t->kind = Tk::Name; t->text = "CHAR"; return true;
            case kTokUchar: t->kind = Tk::Name; t->text = "UCHAR"; return true;
            case kTokSword: t->kind = Tk::Name; t->text = "SWORD"; return true;
            case kTokSdword: t->kind = Tk::Name; t->text = "SDWORD"; return true;
            case kTokLpstr: t->kind = Tk::Name; t->text = "STRING"; return true;
            case kTokCstring: t->kind = Tk::Name; t->text = "CSTRING"; return true;
            case kTokVoid:
            case kTokUnicode:
            case kTokOAngle:
            case kTokCAngle:
            default:
                return Fail("unknown or unsupported token");
        }
    }

    static bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    // '-' and '.' count as name characters, so "a-b.c" lexes as a single name.
    static bool IsNameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    }

    bool NextText(Token* t) {
        *t = Token{};
        const char* s = reinterpret_cast<const char*>(p_);
        for (;;) {
            while (pos_ < size_ && std::isspace(static_cast<unsigned char>(s[pos_]))) ++pos_;
            if (pos_ < size_ && (s[pos_] == '#' || (s[pos_] == '/' && pos_ + 1 < size_ && s[pos_ + 1] == '/'))) {
                while (pos_ < size_ && s[pos_] != '\n') ++pos_;
                continue;
            }
            break;
        }
        if (pos_ == size_) return true;
        const char c = s[pos_];
        switch (c) {
            case '{': ++pos_; t->kind = Tk::OBrace; return true;
            case '}': ++pos_; t->kind = Tk::CBrace; return true;
            case '[': ++pos_; t->kind = Tk::OBracket; return true;
            case ']': ++pos_; t->kind = Tk::CBracket; return true;
            case '(': ++pos_; t->kind = Tk::OParen; return true;
            case ')': ++pos_; t->kind = Tk::CParen; return true;
            case ',': ++pos_; t->kind = Tk::Comma; return true;
            case ';': ++pos_; t->kind = Tk::Semicolon; return true;
            default: break;
        }
        // Strings have no escapes and end at the next quote.
        if (c == '"') {
            const size_t start = ++pos_;
            while (pos_ < size_ && s[pos_] != '"') ++pos_;
            if (pos_ == size_) return Fail("unterminated string");
            t->text.assign(s + start, pos_ - start);
            ++pos_;
            t->kind = Tk::String;
            return true;
        }
        if (c == '<') {
            const size_t start = ++pos_;
            while (pos_ < size_ && s[pos_] != '>' && pos_ - start < 64) ++pos_;
            if (pos_ == size_ || s[pos_] != '>') return Fail("unterminated GUID");
            std::string body(s + start, pos_ - start);
            ++pos_;
            // Spaces around the digits are allowed.
            std::string trimmed;
            for (char ch : body) {
                if (!std::isspace(static_cast<unsigned char>(ch))) trimmed += ch;
            }
            if (!ParseGuidText(trimmed, &t->guid)) return Fail("bad GUID");
            t->kind = Tk::GuidT;
            return true;
        }
        // A sign or a dot starts a number only when a digit follows, so "-x" and a lone "." do
        // not.
        const bool digitNext = pos_ + 1 < size_ && std::isdigit(static_cast<unsigned char>(s[pos_ + 1]));
        if (std::isdigit(static_cast<unsigned char>(c)) || ((c == '-' || c == '+' || c == '.') && digitNext)) {
            const size_t start = pos_;
            bool isFloat = false;
            ++pos_;
            while (pos_ < size_) {
                const char d = s[pos_];
                if (std::isdigit(static_cast<unsigned char>(d))) {
                    ++pos_;
                } else if (d == '.' || d == 'e' || d == 'E') {
                    isFloat = true;
                    ++pos_;
                    if ((d == 'e' || d == 'E') && pos_ < size_ && (s[pos_] == '-' || s[pos_] == '+')) ++pos_;
                } else {
                    break;
                }
            }
            const std::string num(s + start, pos_ - start);
            char* end = nullptr;
            if (isFloat || c == '.') {
                t->f = std::strtod(num.c_str(), &end);
                t->kind = Tk::Float;
            } else {
                const long long v = std::strtoll(num.c_str(), &end, 10);
                // Integers from -2^31 to 2^32 - 1 are accepted, so both signed and unsigned 32-bit
                // literals pass.
                if (v > 0xFFFFFFFFLL || v < -0x80000000LL) return Fail("integer out of range");
                t->i = v;
                t->f = static_cast<double>(v);
                t->kind = Tk::Int;
            }
            // The whole gathered text must convert; anything strtod or strtoll leaves over makes
            // the number bad.
            if (end != num.c_str() + num.size()) return Fail("bad number");
            return true;
        }
        // A dot not followed by a digit is punctuation, used in the "..." of open templates.
        if (c == '.') {
            ++pos_;
            t->kind = Tk::Dot;
            return true;
        }
        if (IsNameStart(c)) {
            const size_t start = pos_;
            while (pos_ < size_ && IsNameChar(s[pos_])) ++pos_;
            t->text.assign(s + start, pos_ - start);
            t->kind = Tk::Name;
            return true;
        }
        return Fail("unexpected character");
    }

    const uint8_t* p_;
    size_t size_;
    size_t pos_ = 0;
    bool binary_;
    bool doubles_;
    uint32_t listLeft_ = 0;
    bool listFloat_ = false;
    bool hasPushed_ = false;
    Token pushed_;
    std::string error_;
};

// BYTE is read as UCHAR, and LPSTR and CSTRING as STRING.
bool PrimitiveType(const std::string& word, XType* type) {
    static const struct {
        const char* word;
        XType type;
    } kTypes[] = {{"WORD", XType::Word},       {"DWORD", XType::Dword},   {"FLOAT", XType::Float},
                  {"DOUBLE", XType::Double},   {"CHAR", XType::Char},     {"UCHAR", XType::Uchar},
                  {"BYTE", XType::Uchar},      {"SWORD", XType::Sword},   {"SDWORD", XType::Sdword},
                  {"STRING", XType::String},   {"LPSTR", XType::String},  {"CSTRING", XType::String}};
    for (const auto& t : kTypes) {
        if (word == t.word) {
            *type = t.type;
            return true;
        }
    }
    return false;
}

// Only these types can size an array member.
bool IsIntegerType(XType t) {
    return t == XType::Word || t == XType::Dword || t == XType::Char || t == XType::Uchar || t == XType::Sword ||
           t == XType::Sdword;
}

}  // namespace

// Builds templates into the shared map and data objects into XFileData trees. Parse reads the top
// level and, once everything has been read, resolves references, which lets a reference name an
// object that comes later in the file. `used_` collects every template a data object was built
// from.
class XParser {
  public:
    using TemplateMap = std::map<std::string, std::shared_ptr<XTemplate>>;

    XParser(Lexer& lex, TemplateMap& templates, bool templatesOnly)
        : lex_(lex), templates_(templates), templatesOnly_(templatesOnly) {}

    // Each top-level entry is either a template or a data object whose first token is its
    // template's name.
    bool Parse(std::vector<std::unique_ptr<XFileData>>* objects) {
        for (;;) {
            Token t;
            if (!lex_.Next(&t)) return LexFail();
            if (t.kind == Tk::End) break;
            if (t.kind != Tk::Name) return Fail("expected a template or a data object");
            if (t.text == "template") {
                if (!ParseTemplate()) return false;
                continue;
            }
            if (templatesOnly_) return Fail("data object in a template file");
            auto obj = std::make_unique<XFileData>();
            if (!ParseObject(t.text, obj.get(), 0)) return false;
            objects->push_back(std::move(obj));
        }
        return ResolveReferences(*objects);
    }

    const std::string& Reason() const { return reason_; }

  private:
    bool Fail(const char* why) {
        if (reason_.empty()) reason_ = why;
        return false;
    }
    // A lexer failure reports the lexer's own message where it has one.
    bool LexFail() { return Fail(lex_.Error().empty() ? "bad token" : lex_.Error().c_str()); }
    bool Expect(Tk kind, const char* what) {
        Token t;
        if (!lex_.Next(&t)) return LexFail();
        if (t.kind != kind) return Fail(what);
        return true;
    }

    // The form is name { GUID members [restrictions] }; the GUID is required, and the
    // restrictions, when present, must come last.
    bool ParseTemplate() {
        Token t;
        if (!lex_.Next(&t)) return LexFail();
        if (t.kind != Tk::Name) return Fail("template without a name");
        auto tmpl = std::make_shared<XTemplate>();
        tmpl->name = t.text;
        if (!Expect(Tk::OBrace, "expected '{' after the template name")) return false;
        if (!lex_.Next(&t)) return LexFail();
        if (t.kind != Tk::GuidT) return Fail("template without a GUID");
        tmpl->guid = t.guid;
        for (;;) {
            if (!lex_.Next(&t)) return LexFail();
            if (t.kind == Tk::CBrace) break;
            if (t.kind == Tk::OBracket) {
                if (!ParseRestrictions(tmpl.get())) return false;
                if (!Expect(Tk::CBrace, "expected '}' after the restrictions")) return false;
                break;
            }
            if (t.kind != Tk::Name) return Fail("expected a member");
            XMember m;
            bool isArray = false;
            if (t.text == "array") {
                isArray = true;
                if (!lex_.Next(&t)) return LexFail();
                if (t.kind != Tk::Name) return Fail("expected an array type");
            }
            // A record member holds its template by shared pointer, so it stays alive even if a
            // later template of the same name replaces it in the map.
            if (!PrimitiveType(t.text, &m.type)) {
                auto it = templates_.find(t.text);
                if (it == templates_.end()) return Fail("unknown member type");
                m.type = XType::Record;
                m.record = it->second;
            }
            if (!lex_.Next(&t)) return LexFail();
            // The member name is optional, except for an array member.
            if (t.kind == Tk::Name) {
                m.name = t.text;
                if (!lex_.Next(&t)) return LexFail();
            } else if (isArray) {
                return Fail("array member without a name");
            }
            // Each dimension is a literal or the name of an earlier scalar integer member, as in
            // faces[nFaces]; if several earlier members share that name, the last one is used.
            while (isArray && t.kind == Tk::OBracket) {
                XMember::Dim d;
                if (!lex_.Next(&t)) return LexFail();
                if (t.kind == Tk::Int && t.i >= 0) {
                    d.size = static_cast<uint32_t>(t.i);
                } else if (t.kind == Tk::Name) {
                    for (size_t k = 0; k < tmpl->members.size(); ++k) {
                        const XMember& prev = tmpl->members[k];
                        if (prev.name == t.text && prev.dims.empty() && IsIntegerType(prev.type)) {
                            d.sizeMember = static_cast<int>(k);
                        }
                    }
                    if (d.sizeMember < 0) return Fail("array size names no earlier integer member");
                } else {
                    return Fail("bad array size");
                }
                m.dims.push_back(d);
                if (!Expect(Tk::CBracket, "expected ']'")) return false;
                if (!lex_.Next(&t)) return LexFail();
            }
            // "array FLOAT x;" with no dimension is refused.
            if (isArray && m.dims.empty()) return Fail("array without a size");
            if (t.kind != Tk::Semicolon) return Fail("expected ';' after a member");
            tmpl->members.push_back(std::move(m));
        }
        // A template of an existing name replaces the old one in the map.
        templates_[tmpl->name] = tmpl;
        return true;
    }

    // "[...]" makes the template open; otherwise the restriction is a comma-separated list of
    // template names, each optionally followed by a GUID, which is read and discarded.
    bool ParseRestrictions(XTemplate* tmpl) {
        Token t;
        if (!lex_.Next(&t)) return LexFail();
        if (t.kind == Tk::Dot) {
            if (!Expect(Tk::Dot, "expected '...'") || !Expect(Tk::Dot, "expected '...'")) return false;
            tmpl->open = true;
            return Expect(Tk::CBracket, "expected ']'");
        }
        for (;;) {
            if (t.kind != Tk::Name) return Fail("bad restriction");
            tmpl->restrictions.push_back(t.text);
            if (!lex_.Next(&t)) return LexFail();
            if (t.kind == Tk::GuidT && !lex_.Next(&t)) return LexFail();
            if (t.kind == Tk::CBracket) return true;
            if (t.kind != Tk::Comma) return Fail("bad restriction list");
            if (!lex_.Next(&t)) return LexFail();
        }
    }

    // The next value, past the separators.
    bool NextValue(Token* t) {
        // Separators are optional between values, so "1;2;", "1,2" and "1 2" all read as the same
        // values.
        do {
            if (!lex_.Next(t)) return LexFail();
        } while (t->kind == Tk::Semicolon || t->kind == Tk::Comma);
        return true;
    }

    // Appends the value's bytes in host byte order.
    template <typename T>
    static void Put(std::vector<uint8_t>* out, T v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        out->insert(out->end(), b, b + sizeof(T));
    }

    // A string is stored as a 32-bit index into strings_. Integers are checked against their
    // type's range, and their value is returned through `intValue` so that size members can be
    // used.
    bool ReadPrimitive(XType type, XFileData* obj, int64_t* intValue) {
        Token t;
        if (!NextValue(&t)) return false;
        if (type == XType::String) {
            if (t.kind != Tk::String) return Fail("expected a string");
            Put<uint32_t>(&obj->data_, static_cast<uint32_t>(obj->strings_.size()));
            obj->strings_.push_back(std::move(t.text));
            return true;
        }
        // An integer token is accepted where a float is expected.
        if (type == XType::Float || type == XType::Double) {
            double v;
            if (t.kind == Tk::Float) {
                v = t.f;
            } else if (t.kind == Tk::Int) {
                v = static_cast<double>(t.i);
            } else {
                return Fail("expected a number");
            }
            if (type == XType::Float) {
                Put<float>(&obj->data_, static_cast<float>(v));
            } else {
                Put<double>(&obj->data_, v);
            }
            return true;
        }
        if (t.kind != Tk::Int) return Fail("expected an integer");
        int64_t v = t.i;
        // Binary integers are 32-bit words: a signed member reads them as two's complement.
        if ((type == XType::Char || type == XType::Sword || type == XType::Sdword) && v > 0x7FFFFFFF) v -= 0x100000000LL;
        switch (type) {
            case XType::Word:
                if (v < 0 || v > 0xFFFF) return Fail("WORD out of range");
                Put<uint16_t>(&obj->data_, static_cast<uint16_t>(v));
                break;
            case XType::Sword:
                // Either a signed or an unsigned 16-bit value is accepted and stored as its low 16
                // bits.
                if (v < -0x8000 || v > 0xFFFF) return Fail("SWORD out of range");
                Put<uint16_t>(&obj->data_, static_cast<uint16_t>(v));
                break;
            case XType::Char:
            case XType::Uchar:
                if (v < -0x80 || v > 0xFF) return Fail("CHAR out of range");
                Put<uint8_t>(&obj->data_, static_cast<uint8_t>(v));
                break;
            // DWORD and SDWORD are limited only by the lexer's 32-bit range.
            default:  // Dword, Sdword
                Put<uint32_t>(&obj->data_, static_cast<uint32_t>(v));
                break;
        }
        *intValue = v;
        return true;
    }

    // `values` holds each scalar integer member's value, or -1 until it is read. Nested records
    // are flattened into the same byte buffer.
    bool ReadMembers(const XTemplate& tmpl, XFileData* obj, int depth) {
        if (depth > kMaxDepth) return Fail("records nested too deeply");
        std::vector<int64_t> values(tmpl.members.size(), -1);
        for (size_t k = 0; k < tmpl.members.size(); ++k) {
            const XMember& m = tmpl.members[k];
            uint64_t count = 1;
            for (const XMember::Dim& d : m.dims) {
                // The count is the product of all dimensions: two dimensions [n][3] with n = 4
                // give 12 elements.
                const int64_t n = d.sizeMember >= 0 ? values[static_cast<size_t>(d.sizeMember)] : d.size;
                if (n < 0) return Fail("negative array size");
                count *= static_cast<uint64_t>(n);
                // Each element takes at least one byte of input: a count beyond the input's size is a
                // lie, refused before any of it is read.
                if (count > lex_.Size()) return Fail("array count beyond the data");
            }
            for (uint64_t e = 0; e < count; ++e) {
                if (m.type == XType::Record) {
                    if (!ReadMembers(*m.record, obj, depth + 1)) return false;
                } else {
                    int64_t v = -1;
                    if (!ReadPrimitive(m.type, obj, &v)) return false;
                    // Only scalar members can size a later array.
                    if (m.dims.empty()) values[k] = v;
                }
            }
        }
        return true;
    }

    // The form is Template [name] [GUID] { [GUID] members, then child objects or references }.
    bool ParseObject(const std::string& typeName, XFileData* obj, int depth) {
        if (depth > kMaxDepth) return Fail("objects nested too deeply");
        auto it = templates_.find(typeName);
        if (it == templates_.end()) return Fail("data object of an unknown template");
        obj->tmpl_ = it->second.get();
        used_.insert(it->second);
        Token t;
        if (!lex_.Next(&t)) return LexFail();
        if (t.kind == Tk::Name) {
            obj->name_ = t.text;
            if (!lex_.Next(&t)) return LexFail();
        }
        if (t.kind == Tk::GuidT) {
            obj->hasGuid_ = true;
            obj->guid_ = t.guid;
            if (!lex_.Next(&t)) return LexFail();
        }
        if (t.kind != Tk::OBrace) return Fail("expected '{' to open a data object");
        if (!lex_.Next(&t)) return LexFail();
        // A GUID just inside the brace is also accepted; if both are present, this one wins.
        if (t.kind == Tk::GuidT) {
            obj->hasGuid_ = true;
            obj->guid_ = t.guid;
        } else {
            // Not a GUID, so the token is pushed back for the first member value.
            lex_.Unget(t);
        }
        if (!ReadMembers(*obj->tmpl_, obj, 0)) return false;
        for (;;) {
            if (!NextValue(&t)) return false;
            if (t.kind == Tk::CBrace) return true;
            if (t.kind == Tk::End) return Fail("data object not closed");
            XFileData::Child child;
            // A reference is written { name }, { GUID } or { name GUID }; it is resolved only
            // after the whole file has been read.
            if (t.kind == Tk::OBrace) {
                child.reference = true;
                if (!lex_.Next(&t)) return LexFail();
                if (t.kind == Tk::Name) {
                    child.refName = t.text;
                    if (!lex_.Next(&t)) return LexFail();
                }
                if (t.kind == Tk::GuidT) {
                    child.refHasGuid = true;
                    child.refGuid = t.guid;
                    if (!lex_.Next(&t)) return LexFail();
                }
                if (t.kind != Tk::CBrace) return Fail("bad reference");
                if (child.refName.empty() && !child.refHasGuid) return Fail("empty reference");
            } else if (t.kind == Tk::Name) {
                // An inline child is owned by its parent, and its target is itself.
                child.owned = std::make_unique<XFileData>();
                if (!ParseObject(t.text, child.owned.get(), depth + 1)) return false;
                child.target = child.owned.get();
            } else {
                return Fail("unexpected token in a data object");
            }
            obj->children_.push_back(std::move(child));
        }
    }

    // A name is looked up among all objects, nested ones included; when two objects share a name,
    // the first one collected wins. A reference that gives both a name and a GUID is matched by
    // name alone, and one with only a GUID takes the first object carrying that GUID.
    bool ResolveReferences(std::vector<std::unique_ptr<XFileData>>& objects) {
        std::unordered_map<std::string, const XFileData*> byName;
        std::vector<XFileData*> all;
        std::function<void(XFileData*)> collect = [&](XFileData* o) {
            all.push_back(o);
            if (!o->name_.empty()) byName.emplace(o->name_, o);
            for (auto& c : o->children_) {
                if (c.owned) collect(c.owned.get());
            }
        };
        for (auto& o : objects) collect(o.get());
        for (XFileData* o : all) {
            for (auto& c : o->children_) {
                if (!c.reference) continue;
                if (!c.refName.empty()) {
                    auto it = byName.find(c.refName);
                    if (it != byName.end()) c.target = it->second;
                } else {
                    for (const XFileData* cand : all) {
                        if (cand->hasGuid_ && cand->guid_ == c.refGuid) {
                            c.target = cand;
                            break;
                        }
                    }
                }
                // A single unresolved reference fails the whole file.
                if (!c.target) return Fail("reference to an unknown object");
            }
        }
        // How many objects a walk from each object meets, references followed; a cycle, an explosion
        // of shared references or a chain deeper than any walker should follow is refused. The walk
        // keeps its own stack: a file may chain references far deeper than the thread's stack.
        struct Step {
            const XFileData* object;
            size_t next;     // the child to visit next
            uint64_t total;  // objects met so far under this one, itself included
        };
        // Each object's total is computed once and reused, but every reference adds it again: if A
        // holds two references to a B that has 3 children, B counts 4 and A counts 1 + 4 + 4 = 9.
        std::unordered_map<const XFileData*, uint64_t> expanded;
        std::unordered_set<const XFileData*> onPath;
        std::vector<Step> path;
        auto measure = [&](const XFileData* root, uint64_t* n) {
            if (auto done = expanded.find(root); done != expanded.end()) {
                *n = done->second;
                return true;
            }
            path.assign(1, Step{root, 0, 1});
            onPath.insert(root);
            for (;;) {
                Step& top = path.back();
                if (top.next < top.object->children_.size()) {
                    const XFileData* c = top.object->children_[top.next++].target;
                    if (auto done = expanded.find(c); done != expanded.end()) {
                        top.total += done->second;
                        if (top.total > kMaxExpandedObjects) return Fail("references expand too far");
                        continue;
                    }
                    // A target that is still on the current path means the references loop.
                    if (onPath.count(c)) return Fail("references form a cycle");
                    if (path.size() >= kMaxWalkDepth) return Fail("references chained too deeply");
                    onPath.insert(c);
                    path.push_back(Step{c, 0, 1});
                    continue;
                }
                // Copied before pop_back, since `top` refers into `path`.
                const Step finished = top;
                path.pop_back();
                onPath.erase(finished.object);
                expanded[finished.object] = finished.total;
                if (path.empty()) {
                    *n = finished.total;
                    return true;
                }
                path.back().total += finished.total;
                if (path.back().total > kMaxExpandedObjects) return Fail("references expand too far");
            }
        };
        // The top-level totals are summed too, so many moderate objects cannot together pass the
        // limit.
        uint64_t sum = 0;
        for (auto& o : objects) {
            uint64_t n = 0;
            if (!measure(o.get(), &n)) return false;
            sum += n;
            if (sum > kMaxExpandedObjects) return Fail("references expand too far");
        }
        return true;
    }

  public:
    // Read by CreateEnumObject after a parse.
    std::set<std::shared_ptr<XTemplate>> used_;

  private:
    Lexer& lex_;
    TemplateMap& templates_;
    bool templatesOnly_;
    std::string reason_;
};

namespace {

// Records the failure for LastXParseError and returns `r`, so callers can return it directly.
gpu::Result SetError(gpu::Result r, size_t offset, std::string reason) {
    g_lastError.result = r;
    g_lastError.offset = offset;
    g_lastError.reason = std::move(reason);
    return r;
}

// The MSZIP-framed body of a compressed file: a u32 size of the whole decompressed file (its 16
// header bytes included), then blocks of u16 decompressed size, u16 stored size and the stored bytes,
// "CK" followed by raw deflate data that may refer to the previous 32 KB of output.
bool Decompress(const uint8_t* p, size_t size, std::vector<uint8_t>* out, std::string* why) {
    if (size < 4) {
        *why = "truncated compressed header";
        return false;
    }
    uint32_t total;
    std::memcpy(&total, p, 4);
    // `total` counts the 16 header bytes, which are not compressed, so only total - 16 bytes are
    // inflated, up to 256 MiB.
    if (total < 16 || total - 16 > kMaxDecompressed) {
        *why = "bad decompressed size";
        return false;
    }
    const size_t want = total - 16;
    size_t pos = 4;
    while (out->size() < want) {
        if (size - pos < 4) {
            *why = "truncated compressed block";
            return false;
        }
        const uint16_t plain = static_cast<uint16_t>(p[pos] | (p[pos + 1] << 8));
        const uint16_t stored = static_cast<uint16_t>(p[pos + 2] | (p[pos + 3] << 8));
        pos += 4;
        // Each block must hold at least the "CK" marker, fit in the input, and produce a nonzero
        // amount of output that does not go past `want`.
        if (stored < 2 || stored > size - pos || p[pos] != 'C' || p[pos + 1] != 'K' || plain == 0 ||
            plain > want - out->size()) {
            *why = "bad compressed block";
            return false;
        }
        z_stream zs{};
        // A negative window size makes zlib read raw deflate data with no zlib header.
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
            *why = "inflate unavailable";
            return false;
        }
        if (!out->empty()) {
            const size_t dict = std::min<size_t>(out->size(), 32768);
            // The last 32 KB of output becomes the dictionary, so a block can refer back into
            // earlier blocks.
            inflateSetDictionary(&zs, out->data() + out->size() - dict, static_cast<uInt>(dict));
        }
        const size_t before = out->size();
        out->resize(before + plain);
        zs.next_in = const_cast<Bytef*>(p + pos + 2);
        zs.avail_in = static_cast<uInt>(stored - 2);
        zs.next_out = out->data() + before;
        zs.avail_out = plain;
        const int rc = inflate(&zs, Z_FINISH);
        inflateEnd(&zs);
        // A block must end its deflate stream and fill exactly `plain` bytes.
        if (rc != Z_STREAM_END || zs.avail_out != 0) {
            *why = "damaged compressed block";
            return false;
        }
        // `stored` counts the two marker bytes, so this moves to the next block's header.
        pos += stored;
    }
    return true;
}

}  // namespace

const XParseError& LastXParseError() { return g_lastError; }

const char* StandardTemplates() { return kStandardTemplates; }
// The terminating zero is not counted.
size_t StandardTemplatesSize() { return sizeof(kStandardTemplates) - 1; }

// With a null `out`, only the needed size, terminator included, is written: 7 for "Frame1". A
// buffer smaller than that is refused without writing anything.
gpu::Result XFileData::GetName(char* out, size_t* size) const {
    if (!size) return gpu::kErrInvalidArg;
    const size_t need = name_.size() + 1;
    if (!out) {
        *size = need;
        return gpu::kOk;
    }
    if (*size < need) return gpu::kErrInvalidArg;
    std::memcpy(out, name_.c_str(), need);
    *size = need;
    return gpu::kOk;
}

// Refused when no lock is held, so the count never goes below zero.
gpu::Result XFileData::Unlock() const {
    if (locks_ == 0) return gpu::kErrInvalidCall;
    --locks_;
    return gpu::kOk;
}

// References and owned children both come back through their target.
const XFileData* XFileData::GetChild(size_t i) const {
    return i < children_.size() ? children_[i].target : nullptr;
}

// An index out of range gives an empty string rather than failing.
const std::string& XFileData::String(uint32_t index) const {
    static const std::string kEmpty;
    return index < strings_.size() ? strings_[index] : kEmpty;
}

XFile::XFile() = default;
XFile::~XFile() = default;

const XTemplate* XFile::FindTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

namespace {

// `inflated` owns the decompressed bytes of a compressed file; `data` points either into it or
// into the caller's buffer, so both must outlive the Lexer reading them.
struct Body {
    std::vector<uint8_t> inflated;
    const uint8_t* data = nullptr;
    size_t size = 0;
    bool binary = false;
    bool doubles = false;
};

// The header is "xof ", a four-character version, a format at 8 and a float size at 12; the
// version is not checked, and each error carries the offset of the field at fault.
gpu::Result OpenBody(const void* data, size_t size, Body* body) {
    const auto* p = static_cast<const uint8_t*>(data);
    if (!data || size < 16 || std::memcmp(p, "xof ", 4) != 0) {
        return SetError(gpu::kErrXInvalidData, 0, "not an X file");
    }
    const std::string format(reinterpret_cast<const char*>(p + 8), 4);
    const std::string floats(reinterpret_cast<const char*>(p + 12), 4);
    if (floats == "0032") {
        body->doubles = false;
    } else if (floats == "0064") {
        body->doubles = true;
    } else {
        return SetError(gpu::kErrXInvalidData, 12, "bad float size");
    }
    if (format == "txt " || format == "bin ") {
        body->binary = format == "bin ";
        body->data = p + 16;
        body->size = size - 16;
        return gpu::kOk;
    }
    if (format == "tzip" || format == "bzip") {
        body->binary = format == "bzip";
        std::string why;
        if (!Decompress(p + 16, size - 16, &body->inflated, &why)) {
            return SetError(gpu::kErrXInvalidData, 16, why);
        }
        body->data = body->inflated.data();
        body->size = body->inflated.size();
        return gpu::kOk;
    }
    return SetError(gpu::kErrXInvalidData, 8, "unknown format");
}

}  // namespace

// Parses into a copy and commits only on success, so a bad file adds none of its templates; a data
// object makes the file fail.
gpu::Result XFile::RegisterTemplates(const void* data, size_t size) {
    Body body;
    const gpu::Result r = OpenBody(data, size, &body);
    if (gpu::Failed(r)) return r;
    Lexer lex(body.data, body.size, body.binary, body.doubles);
    auto working = templates_;
    XParser parser(lex, working, true);
    std::vector<std::unique_ptr<XFileData>> none;
    if (!parser.Parse(&none)) return SetError(gpu::kErrXInvalidData, lex.Offset(), parser.Reason());
    templates_ = std::move(working);
    return gpu::kOk;
}

gpu::Result XFile::CreateEnumObject(const void* data, size_t size, std::unique_ptr<XFileEnumObject>* out) {
    if (!out) return gpu::kErrInvalidArg;
    // Reset first so that any failure leaves `out` empty.
    out->reset();
    Body body;
    const gpu::Result r = OpenBody(data, size, &body);
    if (gpu::Failed(r)) return r;
    Lexer lex(body.data, body.size, body.binary, body.doubles);
    // Templates defined in this file go into the copy only, so they are seen by this file alone.
    auto working = templates_;
    XParser parser(lex, working, false);
    auto e = std::make_unique<XFileEnumObject>();
    if (!parser.Parse(&e->objects_)) return SetError(gpu::kErrXInvalidData, lex.Offset(), parser.Reason());
    // The enum object keeps shared pointers to every template its objects were built from, so
    // those templates outlive this parse's copy of the map.
    for (auto& t : parser.used_) e->templates_.push_back(t);
    *out = std::move(e);
    return gpu::kOk;
}

}  // namespace plat::d3dx
