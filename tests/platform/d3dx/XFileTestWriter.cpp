/*
 * Turns a text X file into the binary and compressed encodings, and loads fixtures from the source
 * tree. TextToBinary scans the text once after its 16-byte header and writes 16-bit token codes
 * with little-endian payloads through U16 and U32. Numbers gather in a run that `flush` writes
 * either as separate integer tokens inside a template declaration or as one integer or float list
 * in data. Compress keeps the header with its format field swapped, adds the total size, and
 * deflates the body block by block, each block primed with up to 32 KiB of the body before it.
 */
#include "tests/platform/d3dx/XFileTestWriter.h"

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace xfiletest {

namespace {

// Low byte first: 0x1234 is written as 34 12.
void U16(std::string* o, uint16_t v) {
    o->push_back(static_cast<char>(v & 0xFF));
    o->push_back(static_cast<char>(v >> 8));
}
void U32(std::string* o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o->push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A result of 0 means the word is not a keyword, and the caller writes it as a name token. STRING
// and LPSTR share code 49.
uint16_t Keyword(const std::string& w) {
    static const struct {
        const char* w;
        uint16_t tok;
    } kWords[] = {{"template", 31}, {"array", 52}, {"WORD", 40},   {"DWORD", 41},  {"FLOAT", 42},
                  {"DOUBLE", 43},   {"CHAR", 44},  {"UCHAR", 45},  {"SWORD", 46},  {"SDWORD", 47},
                  {"STRING", 49},   {"LPSTR", 49}, {"CSTRING", 51}};
    for (const auto& k : kWords) {
        if (w == k.w) return k.tok;
    }
    return 0;
}

}  // namespace

// Returns empty when the text is shorter than a header. The text's 16-byte header is skipped and
// replaced by a binary one whose float size is 0064 or 0032.
std::string TextToBinary(const std::string& text, bool doubles) {
    if (text.size() < 16) return {};
    std::string out = "xof 0303bin ";
    out += doubles ? "0064" : "0032";
    const char* s = text.data();
    size_t pos = 16;
    const size_t n = text.size();
    bool inTemplate = false;
    // Pending run of numbers of one kind.
    std::vector<double> run;
    // Says whether the pending run holds floats. A number of the other kind flushes the run first.
    bool runFloat = false;
    auto flush = [&]() {
        if (run.empty()) return;
        // Inside a template, such as an array dimension, each number becomes its own token 3 with
        // a 32-bit value.
        if (inTemplate) {
            for (double v : run) {
                U16(&out, 3);
                U32(&out, static_cast<uint32_t>(static_cast<int64_t>(v)));
            }
        } else if (runFloat) {
            U16(&out, 7);
            U32(&out, static_cast<uint32_t>(run.size()));
            for (double v : run) {
                if (doubles) {
                    char b[8];
                    std::memcpy(b, &v, 8);
                    out.append(b, 8);
                } else {
                    const float f = static_cast<float>(v);
                    char b[4];
                    std::memcpy(b, &f, 4);
                    out.append(b, 4);
                }
            }
        } else {
            // An integer list is token 6, then the count, then 32-bit values. A negative wraps
            // through int64, so -3 is written as 0xFFFFFFFD.
            U16(&out, 6);
            U32(&out, static_cast<uint32_t>(run.size()));
            for (double v : run) U32(&out, static_cast<uint32_t>(static_cast<int64_t>(v)));
        }
        run.clear();
    };
    while (pos < n) {
        const char c = s[pos];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos;
            continue;
        }
        if (c == '#' || (c == '/' && pos + 1 < n && s[pos + 1] == '/')) {
            while (pos < n && s[pos] != '\n') ++pos;
            continue;
        }
        // In data, separators are dropped because the lists carry counts. In a template, the
        // pending numbers are flushed first, then ',' is written as 19 and ';' as 20.
        if (c == ',' || c == ';') {
            ++pos;
            if (inTemplate) {
                flush();
                U16(&out, c == ',' ? 19 : 20);
            }
            continue;
        }
        const bool digitNext = pos + 1 < n && std::isdigit(static_cast<unsigned char>(s[pos + 1]));
        // A number starts with a digit, or with a sign or point followed by a digit. "1.5e-3" is
        // read whole because a '-' is kept after an 'e'. Any '.', 'e' or 'E' makes the number a
        // float, so "7" is an integer and "7.0" a float.
        if (std::isdigit(static_cast<unsigned char>(c)) || ((c == '-' || c == '+' || c == '.') && digitNext)) {
            size_t end = pos + 1;
            bool isFloat = (c == '.');
            while (end < n && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' || s[end] == 'e' ||
                               s[end] == 'E' || ((s[end] == '-' || s[end] == '+') && (s[end - 1] == 'e' || s[end - 1] == 'E')))) {
                if (s[end] == '.' || s[end] == 'e' || s[end] == 'E') isFloat = true;
                ++end;
            }
            const std::string num(s + pos, end - pos);
            pos = end;
            // A change of kind splits the run, so "1; 2.5;" in data gives an integer list holding
            // 1, then a float list holding 2.5.
            if (!run.empty() && runFloat != isFloat) flush();
            runFloat = isFloat;
            run.push_back(std::strtod(num.c_str(), nullptr));
            continue;
        }
        // Any other token ends the pending run, so the numbers are written before it.
        flush();
        // A string is token 2, its length, its bytes, then a ';' token 20. It closes at the next
        // '"', with no escapes.
        if (c == '"') {
            const size_t end = text.find('"', pos + 1);
            if (end == std::string::npos) return {};
            U16(&out, 2);
            U32(&out, static_cast<uint32_t>(end - pos - 1));
            out.append(s + pos + 1, end - pos - 1);
            U16(&out, 20);
            pos = end + 1;
            continue;
        }
        // Whitespace is stripped and the GUID must be 36 characters. It is written as token 5, a
        // 32-bit first group and two 16-bit groups. The fourth (offset 19) and fifth (offset 24)
        // groups follow as eight bytes in text order.
        if (c == '<') {
            const size_t end = text.find('>', pos);
            if (end == std::string::npos) return {};
            std::string g;
            for (size_t k = pos + 1; k < end; ++k) {
                if (!std::isspace(static_cast<unsigned char>(s[k]))) g += s[k];
            }
            pos = end + 1;
            if (g.size() != 36) return {};
            U16(&out, 5);
            U32(&out, static_cast<uint32_t>(std::strtoul(g.substr(0, 8).c_str(), nullptr, 16)));
            U16(&out, static_cast<uint16_t>(std::strtoul(g.substr(9, 4).c_str(), nullptr, 16)));
            U16(&out, static_cast<uint16_t>(std::strtoul(g.substr(14, 4).c_str(), nullptr, 16)));
            const std::string tail = g.substr(19, 4) + g.substr(24, 12);
            for (size_t k = 0; k < 16; k += 2) {
                out.push_back(static_cast<char>(std::strtoul(tail.substr(k, 2).c_str(), nullptr, 16)));
            }
            continue;
        }
        static const char kPunct[] = "{}()[]<>.";
        static const uint16_t kPunctTok[] = {10, 11, 12, 13, 14, 15, 16, 17, 18};
        // The check c != '\0' stops strchr from matching the string's terminator. The token code
        // is taken by position, from '{' as 10 through '.' as 18. A '}' ends template mode.
        if (const char* p = std::strchr(kPunct, c); p && c != '\0') {
            U16(&out, kPunctTok[p - kPunct]);
            if (c == '}') inTemplate = false;
            ++pos;
            continue;
        }
        // After the first character, a name may also hold digits, '-' and '.'.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t end = pos;
            while (end < n && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_' || s[end] == '-' ||
                               s[end] == '.')) {
                ++end;
            }
            const std::string word(s + pos, end - pos);
            pos = end;
            if (const uint16_t k = Keyword(word)) {
                U16(&out, k);
                if (k == 31) inTemplate = true;
            } else {
                U16(&out, 1);
                U32(&out, static_cast<uint32_t>(word.size()));
                out += word;
            }
            continue;
        }
        // Any other character fails the whole conversion with an empty string.
        return {};
    }
    // Writes the numbers still pending at the end of the text.
    flush();
    return out;
}

std::string Compress(const std::string& file, size_t blockSize) {
    std::string out = file.substr(0, 16);
    const std::string fmt = out.substr(8, 4);
    // Bytes 8–11 hold the format: "bin " becomes "bzip" and anything else becomes "tzip". The size
    // that follows counts the whole file, header included.
    out.replace(8, 4, fmt == "bin " ? "bzip" : "tzip");
    U32(&out, static_cast<uint32_t>(file.size()));
    const std::string body = file.substr(16);
    for (size_t pos = 0; pos < body.size(); pos += blockSize) {
        const size_t len = std::min(blockSize, body.size() - pos);
        z_stream zs{};
        // Negative window bits give raw deflate, with no zlib header or checksum.
        deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        if (pos > 0) {
            // The dictionary is the uncompressed body just before the block, at most 32768 bytes.
            // With blocks of 97, the block at 97 gets 97 bytes and the block at 194 gets 194.
            const size_t dict = std::min<size_t>(pos, 32768);
            deflateSetDictionary(&zs, reinterpret_cast<const Bytef*>(body.data() + pos - dict),
                                 static_cast<uInt>(dict));
        }
        // The bound plus slack lets the single Z_FINISH call below finish the block in one pass.
        std::vector<unsigned char> buf(deflateBound(&zs, static_cast<uLong>(len)) + 16);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data() + pos));
        zs.avail_in = static_cast<uInt>(len);
        zs.next_out = buf.data();
        zs.avail_out = static_cast<uInt>(buf.size());
        deflate(&zs, Z_FINISH);
        const size_t packed = buf.size() - zs.avail_out;
        deflateEnd(&zs);
        // Each block header is the unpacked length, then the packed length plus 2 for "CK", both
        // 16-bit, so a blockSize above 65535 would not fit.
        U16(&out, static_cast<uint16_t>(len));
        U16(&out, static_cast<uint16_t>(packed + 2));
        out += "CK";
        out.append(reinterpret_cast<const char*>(buf.data()), packed);
    }
    return out;
}

std::string ReadFixture(const std::string& name) {
    // The directory is built from NURIHA_SOURCE_DIR. A file that cannot be opened yields an empty
    // string, which the tests check for.
    std::ifstream in(std::string(NURIHA_SOURCE_DIR) + "/tests/platform/d3dx/data/xfile/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace xfiletest
