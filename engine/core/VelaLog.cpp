// The engine's HTML log: one open file (or none), written under the core's global lock, every write
// flushed so that a crash loses nothing already logged.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/Vela.h"
#include "platform/win/TextCodec.h"

namespace VelaLog {

namespace {

std::FILE* g_file = nullptr;
bool g_console = false;

// Texts are formatted into bounded buffers: a longer text is cut.
constexpr size_t kTextBytes = 1024;

bool IsUtf8WithNonAscii(const char* s) {
    bool nonAscii = false;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        nonAscii = true;
        int extra = *p >= 0xF0 && *p <= 0xF4 ? 3 : *p >= 0xE0 && *p <= 0xEF ? 2 : *p >= 0xC2 && *p <= 0xDF ? 1 : -1;
        if (extra < 0) return false;
        for (++p; extra > 0; --extra, ++p)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return nonAscii;
}

// The engine's texts are written in UTF-8 in its sources and in Shift-JIS where they come from data
// or were converted already; the file takes Shift-JIS.
std::string ToSjis(const char* text) {
    std::string out;
    if (IsUtf8WithNonAscii(text) && plat::text::TryUtf8ToSjis(text, &out)) return out;
    return text;
}

// HTML's own characters in a text would become markup: they are written as entities.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Format(const char* format, va_list ap) {
    char text[kTextBytes];
    const std::string sjisFormat = ToSjis(format);
    std::vsnprintf(text, sizeof text, sjisFormat.c_str(), ap);
    return ToSjis(text);
}

// Writes the markup around the text, flushes, and echoes the bare text to the console.
void Write(const char* before, const std::string& text, const char* after, bool titleRow = false) {
    std::fputs(before, g_file);
    std::fputs(Escaped(text).c_str(), g_file);
    std::fputs(after, g_file);
    std::fflush(g_file);
    if (g_console) {
        const std::string shown = plat::text::SjisToUtf8(text);
        // Title rows stand out as the console's reversed colours.
        std::fprintf(stderr, titleRow ? "\x1b[7m%s\x1b[0m" : "%s", shown.c_str());
    }
}

#define VELALOG_WRITE(before, after, ...)                       \
    do {                                                        \
        CCriticalSectionLock hold(Vela::GlobalLock());          \
        if (!g_file) return;                                    \
        va_list ap;                                             \
        va_start(ap, format);                                   \
        const std::string text = Format(format, ap);            \
        va_end(ap);                                             \
        Write(before, text, after __VA_OPT__(, ) __VA_ARGS__);  \
    } while (0)

}  // namespace

void PrintTitle(const char* format, ...) {
    VELALOG_WRITE("<TABLE WIDTH=\"100%\" BGCOLOR=\"#000000\"><TR><TD ALIGN=\"CENTER\"><FONT COLOR=\"#FFFFFF\"><B>",
                  "</B></FONT></TD></TR></TABLE>\n", true);
}
void PrintBlue(const char* format, ...) { VELALOG_WRITE("<FONT COLOR=\"#0000FF\"><B>", "</B></FONT>"); }
void PrintRed(const char* format, ...) { VELALOG_WRITE("<FONT COLOR=\"#FF0000\"><B>", "</B></FONT>"); }
void PrintGreen(const char* format, ...) { VELALOG_WRITE("<FONT COLOR=\"#008000\"><B>", "</B></FONT>"); }
void PrintBold(const char* format, ...) { VELALOG_WRITE("<B>", "</B>"); }
void Print(const char* format, ...) { VELALOG_WRITE("", ""); }

void NewLine() {
    CCriticalSectionLock hold(Vela::GlobalLock());
    if (!g_file) return;
    std::fputs("<BR>\n", g_file);
    std::fflush(g_file);
    if (g_console) std::fputc('\n', stderr);
}

bool IsOpen() { return g_file != nullptr; }

bool Open(const char* fileName, const char* title, bool console) {
    Close();
    CCriticalSectionLock hold(Vela::GlobalLock());
    if (!fileName || !fileName[0]) return false;
    g_file = std::fopen(fileName, "wb");
    if (!g_file) return false;
    g_console = console;
    std::fprintf(g_file,
                 "<HTML>\n<HEAD>\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Shift_JIS\">\n"
                 "<TITLE>%s</TITLE>\n</HEAD>\n<BODY STYLE=\"font-size:12px\">\n",
                 Escaped(title ? title : "").c_str());
    std::fflush(g_file);
    return true;
}

void Close() {
    CCriticalSectionLock hold(Vela::GlobalLock());
    if (!g_file) return;
    std::fputs("</BODY>\n</HTML>\n", g_file);
    std::fflush(g_file);
    std::fclose(g_file);
    g_file = nullptr;
    g_console = false;
}

}  // namespace VelaLog
