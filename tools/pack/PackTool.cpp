/*
 * Runs the pack command line: RunPackTool sorts the arguments into a command, positionals, --lzss
 * patterns and the --raw switch, then dispatches to Create, List or Extract, which return 0 on
 * success and 1 on failure; bad usage returns 2. Create gathers the regular files under a folder,
 * sorted by relative path, spells their names in Shift-JIS, LZSS-wraps those a pattern selects,
 * and hands them to PackWriter. List prints one tab-separated line per entry; Extract rebuilds the
 * files under a folder, unwrapping LZSS members unless --raw is given.
 */
#include "tools/pack/PackTool.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/VelaLzss.h"
#include "tools/pack/ArchiveName.h"
#include "tools/pack/LzssEncoder.h"
#include "tools/pack/PackReader.h"
#include "tools/pack/PackWriter.h"

namespace fs = std::filesystem;

namespace pack {
namespace {

constexpr const char* kUsage =
    "usage: packtool create ARCHIVE FOLDER [--lzss PATTERN]...\n"
    "       packtool list ARCHIVE\n"
    "       packtool extract ARCHIVE FOLDER [--raw]\n";

// Lowers ASCII letters only; bytes of multibyte characters pass unchanged.
std::string Lower(std::string s) {
    for (char& c : s) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool ReadFileBytes(const fs::path& path, std::vector<uint8_t>* data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Reaching the end sets eofbit and failbit, which are expected here, so only badbit counts as
    // failure.
    data->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFileBytes(const fs::path& path, const std::vector<uint8_t>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    // Checked after close, so an error while flushing the buffered data also counts.
    return static_cast<bool>(out);
}

std::string Hex(uint32_t v) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%08X", v);
    return s;
}

int Create(const std::string& archive, const std::string& folder, const std::vector<std::string>& patterns,
           std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        err << "packtool: " << folder << ": not a folder\n";
        return 1;
    }
    // The archive may be written into the folder it is made from; it is never its own member.
    const fs::path self = fs::weakly_canonical(archive, ec);
    std::vector<std::string> names;
    fs::recursive_directory_iterator it(folder, ec), end;
    // increment(ec) stops the walk at the first error, which is reported after the loop.
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path canonical = fs::weakly_canonical(it->path(), ec);
        if (canonical == self || canonical == fs::path(self.string() + ".tmp")) continue;
        // Stored relative to the folder with forward slashes, e.g. "img/bg/2_1_b.png".
        names.push_back(it->path().lexically_relative(folder).generic_string());
    }
    if (ec) {
        err << "packtool: " << folder << ": " << ec.message() << "\n";
        return 1;
    }
    // Sorting makes the member order independent of the order the file system lists entries.
    std::sort(names.begin(), names.end());

    PackWriter writer;
    size_t wrapped = 0;
    for (const std::string& name : names) {
        std::string stored;
        if (!ArchiveName::FromUtf8(name, &stored)) {
            err << "packtool: \"" << name << "\" has no Shift-JIS spelling\n";
            return 1;
        }
        std::vector<uint8_t> data;
        if (!ReadFileBytes(fs::path(folder) / name, &data)) {
            err << "packtool: cannot read " << (fs::path(folder) / name).string() << "\n";
            return 1;
        }
        // fnmatch runs without FNM_PATHNAME, so "*" also matches slashes: "*.png" selects
        // "img/bg/2_1_b.png", case-insensitively.
        const bool wanted = std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) {
            return fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
        });
        // Names MayWrap rejects stay plain even when a pattern selects them, and are not counted
        // as wrapped.
        if (wanted && !MayWrap(name)) {
            err << "packtool: note: \"" << name << "\" stored plain (it is read raw, never unwrapped)\n";
        } else if (wanted) {
            data = LzssEncoder::Wrap(data.data(), data.size());
            ++wrapped;
        }
        std::string error;
        if (!writer.Add(stored, std::move(data), &error)) {
            err << "packtool: " << error << "\n";
            return 1;
        }
    }
    std::string error;
    if (!writer.Write(archive, &error)) {
        err << "packtool: " << error << "\n";
        return 1;
    }
    out << names.size() << " members (" << wrapped << " LZSS-wrapped) written to " << archive << "\n";
    return 0;
}

int List(const std::string& archive, std::ostream& out, std::ostream& err) {
    PackReader reader;
    std::string error;
    if (!reader.Open(archive, &error)) {
        err << "packtool: " << error << "\n";
        return 1;
    }
    int rc = 0;
    for (const PackReader::Entry& e : reader.Entries()) {
        std::vector<uint8_t> head;
        const char* kind = "damaged";
        // An unterminated name or a member outside the file is listed as damaged and sets the exit
        // code to 1, but listing goes on.
        if (e.terminated && reader.ReadHead(e, 4, &head, &error)) {
            // The kind is decided from the first four bytes only.
            kind = VelaLzss::IsWrapped(head.data(), static_cast<uint32_t>(head.size())) ? "lzss" : "plain";
        } else {
            rc = 1;
        }
        out << ArchiveName::Printable(e.name) << '\t' << Hex(e.key) << '\t' << e.offset << '\t' << e.size
            << '\t' << kind << '\n';
    }
    return rc;
}

// A member name as a path under the target folder; refuses anything that would leave it.
bool SafeRelativePath(const std::string& utf8, fs::path* rel) {
    // Backslashes count as separators, so "..\x" is caught like "../x".
    std::string s = utf8;
    std::replace(s.begin(), s.end(), '\\', '/');
    if (s.empty() || s.front() == '/') return false;
    fs::path p;
    size_t pos = 0;
    // Running to pos == size makes a trailing slash yield an empty last part, so "a/b/" is
    // refused, as is "a//b".
    while (pos <= s.size()) {
        size_t next = s.find('/', pos);
        if (next == std::string::npos) next = s.size();
        const std::string part = s.substr(pos, next - pos);
        if (part.empty() || part == "." || part == "..") return false;
        p /= part;
        pos = next + 1;
    }
    *rel = p;
    return true;
}

bool Unwrap(std::vector<uint8_t>* data) {
    const auto size = static_cast<uint32_t>(data->size());
    const uint32_t decoded = VelaLzss::GetDecodedSize(data->data(), size);
    // A decoded size beyond what the stream could produce is rejected before the output buffer is
    // allocated.
    if (decoded == VelaLzss::kNotWrapped ||
        decoded > VelaLzss::MaxDecodedSize(size - VelaLzss::kHeaderSize)) {
        return false;
    }
    std::vector<uint8_t> out(decoded);
    if (!VelaLzss::Decode(data->data(), size, out.data())) return false;
    *data = std::move(out);
    return true;
}

int Extract(const std::string& archive, const std::string& folder, bool raw, std::ostream& out,
            std::ostream& err) {
    PackReader reader;
    std::string error;
    if (!reader.Open(archive, &error)) {
        err << "packtool: " << error << "\n";
        return 1;
    }
    size_t count = 0;
    for (const PackReader::Entry& e : reader.Entries()) {
        const std::string shown = ArchiveName::Printable(e.name);
        std::string utf8;
        fs::path rel;
        if (!e.terminated || !ArchiveName::ToUtf8(e.name, &utf8) || !SafeRelativePath(utf8, &rel)) {
            err << "packtool: refusing member name \"" << shown << "\"\n";
            return 1;
        }
        std::vector<uint8_t> data;
        if (!reader.ReadMember(e, &data, &error)) {
            err << "packtool: " << error << "\n";
            return 1;
        }
        // Only members that look wrapped are unwrapped, and a failed unwrap stops the whole
        // extraction.
        if (!raw && VelaLzss::IsWrapped(data.data(), static_cast<uint32_t>(data.size())) && !Unwrap(&data)) {
            err << "packtool: \"" << shown << "\": damaged LZSS data\n";
            return 1;
        }
        const fs::path target = fs::path(folder) / rel;
        std::error_code ec;
        // Creates the member's intermediate folders, e.g. img/bg for "img/bg/2_1_b.png".
        fs::create_directories(target.parent_path(), ec);
        if (ec || !WriteFileBytes(target, data)) {
            err << "packtool: cannot write " << target.string() << "\n";
            return 1;
        }
        ++count;
    }
    out << count << " members extracted to " << folder << "\n";
    return 0;
}

}  // namespace

bool MayWrap(const std::string& name) {
    const std::string lower = Lower(name);
    // Case-insensitive: "BGM.OGG" is excluded as well as "bgm.ogg".
    return !EndsWith(lower, ".ogg") && !EndsWith(lower, ".wav") && !EndsWith(lower, ".lag");
}

int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    std::vector<std::string> patterns;
    bool raw = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // A trailing "--lzss" with no pattern falls through to the unknown-option error below.
        if (args[i] == "--lzss" && i + 1 < args.size()) {
            patterns.push_back(args[++i]);
        } else if (args[i] == "--raw") {
            raw = true;
        } else if (args[i].rfind("--", 0) == 0) {
            err << "packtool: unknown option " << args[i] << "\n" << kUsage;
            return 2;
        } else {
            positional.push_back(args[i]);
        }
    }
    // args[0] is the command; options and positionals are scanned from index 1.
    const std::string command = args.empty() ? "" : args[0];
    // Each command accepts only its own options: --raw with create, or --lzss with list or
    // extract, falls through to the usage text and exit code 2.
    if (command == "create" && positional.size() == 2 && !raw) {
        return Create(positional[0], positional[1], patterns, out, err);
    }
    if (command == "list" && positional.size() == 1 && !raw && patterns.empty()) {
        return List(positional[0], out, err);
    }
    if (command == "extract" && positional.size() == 2 && patterns.empty()) {
        return Extract(positional[0], positional[1], raw, out, err);
    }
    err << kUsage;
    return 2;
}

}  // namespace pack
