// fonttool: makes LFD font data and its TGA sheets from a Japanese gothic.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/fonttool/FontGenerator.h"

namespace {

// main only checks that numbers are plain digits; the ranges shown here are not tested in this
// file.
constexpr const char* kUsage =
    "usage: fonttool --size PX --out DIR --name NAME [--font FILE [--face N] | --family NAME]\n"
    "                [--charset SETS] [--sheet PX] [--rle]\n"
    "  --size PX       pixel size: line height and full-width advance (6-200)\n"
    "  --out DIR       output folder, made when missing: NAME.lfd and NAME_0.tga, NAME_1.tga, ...\n"
    "  --name NAME     base file name (1-29 characters of A-Z a-z 0-9 _ - .)\n"
    "  --font FILE     font file to use (default: the family below, found with fontconfig)\n"
    "  --face N        face index within a font collection (default 0)\n"
    "  --family NAME   fontconfig family (default IPAGothic); must cover Japanese\n"
    "  --charset SETS  comma-separated: ascii, kana, jis0208, cp932ext, all (default all)\n"
    "  --sheet PX      sheet width and height (64-8192, default 1024)\n"
    "  --rle           run-length encoded TGA sheets (default uncompressed)\n";

// Accepts only decimal digits, at most 9 of them, so atoi cannot overflow an int: "007" gives 7,
// while "", "-1" and "+5" are rejected.
bool ParseInt(const std::string& s, int* out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    *out = std::atoi(s.c_str());
    return true;
}

// Exit status 2 marks a usage error, kept apart from 1 for a failed generation.
int Usage(const std::string& why) {
    std::fprintf(stderr, "fonttool: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fontgen::FontOptions o;
    bool haveSize = false;
    // Options are read in order, and a repeated option replaces the earlier value; --help before
    // any error exits with 0.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // --rle is the only option that takes no value, so it is tested before the next argument
        // is taken.
        if (arg == "--rle") {
            o.rle = true;
            continue;
        }
        // Every other argument, unknown ones included, takes the next one as its value, so an
        // unknown option given last is reported as missing a value.
        if (i + 1 >= argc) return Usage("missing value after " + std::string(arg));
        // ++i consumes the value, so the loop does not read it as an option.
        const std::string value = argv[++i];
        if (arg == "--size") {
            if (!ParseInt(value, &o.size)) return Usage("bad size '" + value + "'");
            haveSize = true;
        } else if (arg == "--out") {
            o.outDir = value;
        } else if (arg == "--name") {
            o.name = value;
        } else if (arg == "--font") {
            o.fontFile = value;
        } else if (arg == "--face") {
            if (!ParseInt(value, &o.faceIndex)) return Usage("bad face index '" + value + "'");
        } else if (arg == "--family") {
            o.family = value;
        } else if (arg == "--charset") {
            o.charset = value;
        } else if (arg == "--sheet") {
            if (!ParseInt(value, &o.sheetSize)) return Usage("bad sheet size '" + value + "'");
        } else {
            return Usage("unknown option " + std::string(arg));
        }
    }
    // FontOptions already gives size a default, so `haveSize` is the only way to tell whether
    // --size was given.
    if (!haveSize) return Usage("--size is required");
    if (o.outDir.empty()) return Usage("--out is required");
    if (o.name.empty()) return Usage("--name is required");

    fontgen::FontReport report;
    std::string error;
    // On failure only the error is printed, and the report is not used.
    if (!fontgen::FontGenerator::Generate(o, &report, &error)) {
        std::fprintf(stderr, "fonttool: %s\n", error.c_str());
        return 1;
    }
    // The summary goes to stdout, and warnings go to stderr.
    std::printf("fonttool: %s/%s.lfd: size %d, %d codes, %d glyphs on %d sheet(s) of %dx%d, from %s\n",
                o.outDir.c_str(), o.name.c_str(), o.size, report.codes, report.glyphs, report.sheets,
                o.sheetSize, o.sheetSize, report.fontFile.c_str());
    // Missing characters are only a warning: the exit status stays 0.
    if (!report.missing.empty()) {
        std::fprintf(stderr,
                     "fonttool: warning: the font lacks %zu character(s) of the set:", report.missing.size());
        // At most 16 codes are listed: 20 missing codes print the first 16 followed by " ...".
        for (std::size_t i = 0; i < report.missing.size() && i < 16; ++i)
            std::fprintf(stderr, " 0x%X", report.missing[i]);
        std::fprintf(stderr, "%s\n", report.missing.size() > 16 ? " ..." : "");
    }
    return 0;
}
