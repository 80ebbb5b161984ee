/*
 * Maps the engine's Windows-style paths to paths on disk and serves Win32-shaped file calls with
 * POSIX descriptors as handles. Each open or lookup first tries the spellings from Spellings as
 * they stand. Only when a name is missing does ResolveNoCase walk the path folder by folder,
 * matching each part without regard to ASCII case against listings cached in g_listings under
 * g_mutex. A miss against a cached listing rereads that folder only when the listing is racy or
 * the folder's time has moved. A name that resolves but then fails to open causes one more walk
 * with refresh set, which rereads every folder on the path.
 */
#include "platform/win/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/win/TextCodec.h"

namespace plat::win {
namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDelta = 11644473600LL;
// FILETIME counts in 100 ns units, so one second is 10,000,000 ticks.
constexpr int64_t kTicksPerSecond = 10000000LL;
// A folder changed this recently may change again within its timestamp's granularity without its
// time moving, so its listing is not trusted to prove a name absent.
constexpr int64_t kRacySeconds = 2;
// Listings kept at most; the game reads from a handful of folders.
constexpr size_t kMaxListings = 4096;

// True for a byte that begins a double-byte Shift-JIS character; SlashSpelling then copies the
// byte after it unchanged, whatever it is.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFE); }

// Only A to Z fold; bytes at or above 0x80 stay as they are, so non-ASCII names must match byte
// for byte.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Fold(const std::string& s) {
    std::string f(s);
    for (char& c : f) c = FoldAscii(c);
    return f;
}

// "\\" to "/" outside double-byte characters, whose trail byte may be 0x5C.
std::string SlashSpelling(const char* path, bool* hasHighBytes) {
    std::string s;
    *hasHighBytes = false;
    for (size_t i = 0; path[i] != '\0'; ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c >= 0x80) *hasHighBytes = true;
        // A lead byte just before the terminator is copied alone, so the copy never reads past the
        // end. For example, 0x95 0x5C keeps its 0x5C, while a lone "\\" between ASCII letters
        // becomes "/".
        if (IsLeadByte(c) && path[i + 1] != '\0') {
            s.push_back(path[i]);
            s.push_back(path[++i]);
        } else {
            s.push_back(c == '\\' ? '/' : path[i]);
        }
    }
    return s;
}

// The spellings to try, most likely first: engine text is Shift-JIS, but a path made from a folder
// that the system gave us is already UTF-8, where every 0x5C is a separator.
std::vector<std::string> Spellings(const char* path) {
    bool high = false;
    std::string sjis = SlashSpelling(path, &high);
    // With no high byte, the Shift-JIS and raw readings are the same bytes, so one spelling is
    // enough. Every path of the functions below rests on the result never being empty.
    if (!high) return {sjis};
    std::string raw(path);
    for (char& c : raw) {
        if (c == '\\') c = '/';
    }
    std::string utf8;
    // When the conversion fails or gives back the raw string, only the raw spelling is tried.
    if (text::TrySjisToUtf8(sjis, &utf8) && utf8 != raw) return {utf8, raw};
    return {raw};
}

// One cached reading of a folder. ListingStale reports a racy listing as stale every time, so a
// miss in it always rereads the folder.
struct Listing {
    // Folded name -> names on disk with that folding, sorted.
    std::unordered_map<std::string, std::vector<std::string>> byFolded;
    timespec mtime{};
    bool racy = true;
};

std::mutex g_mutex;
// Keyed by the folder's disk path as built by Join, always absolute.
std::unordered_map<std::string, Listing> g_listings;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool ReadListing(const std::string& folder, Listing* listing) {
    struct stat st {};
    // The folder's time is taken before its entries are read. A change made during the read then
    // leaves the folder newer than the stored time, and the next miss rereads it. A failure leaves
    // `*listing` untouched.
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    Listing fresh;
    fresh.mtime = st.st_mtim;
    while (dirent* e = readdir(dir)) {
        const std::string name(e->d_name);
        if (name == "." || name == "..") continue;
        fresh.byFolded[Fold(name)].push_back(name);
    }
    closedir(dir);
    // Sorting lets Lookup binary-search the exact spelling and makes front() the same choice every
    // time. For example, with "A.txt" and "a.txt" both present, asking for "a.TXT" gives "A.txt".
    for (auto& [folded, names] : fresh.byFolded) std::sort(names.begin(), names.end());
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // For example, a folder changed at second 100 and read at 101 is racy (1 < 2); read at 102 it
    // is not.
    fresh.racy = now.tv_sec - fresh.mtime.tv_sec < kRacySeconds;
    *listing = std::move(fresh);
    return true;
}

bool Lookup(const Listing& listing, const std::string& name, std::string* actual) {
    const auto it = listing.byFolded.find(Fold(name));
    if (it == listing.byFolded.end()) return false;
    const auto& names = it->second;
    // The exact spelling wins over other spellings of the same name.
    *actual = std::binary_search(names.begin(), names.end(), name) ? name : names.front();
    return true;
}

bool ListingStale(const std::string& folder, const Listing& listing) {
    if (listing.racy) return true;
    struct stat st {};
    // A folder that can no longer be stat'd counts as stale, so FindInFolder rereads it and drops
    // the listing when the read fails.
    return stat(folder.c_str(), &st) != 0 || !SameTime(st.st_mtim, listing.mtime);
}

// Caller holds g_mutex.
bool FindInFolder(const std::string& folder, const std::string& name, bool refresh, std::string* actual) {
    // Without refresh, a hit in the cached listing answers without touching the disk, and a miss
    // answers false only while the listing is still current. Every other case reads the folder
    // again.
    auto it = g_listings.find(folder);
    if (it != g_listings.end() && !refresh) {
        if (Lookup(it->second, name, actual)) return true;
        if (!ListingStale(folder, it->second)) return false;
    }
    Listing listing;
    if (!ReadListing(folder, &listing)) {
        if (it != g_listings.end()) g_listings.erase(it);
        return false;
    }
    // A full cache is emptied at once rather than trimmed. The listing just read then becomes the
    // first entry again.
    if (g_listings.size() >= kMaxListings) g_listings.clear();
    Listing& stored = g_listings[folder] = std::move(listing);
    return Lookup(stored, name, actual);
}

std::string Join(const std::string& base, const std::string& name) {
    // Avoids a doubled slash at the root: Join("/", "usr") gives "/usr", and Join("/usr", "lib")
    // gives "/usr/lib".
    return base == "/" ? "/" + name : base + "/" + name;
}

// Finds each name of a "/"-separated path in its folder without regard to case.
bool ResolveNoCase(const std::string& spelled, bool refresh, std::string* out) {
    // A relative path starts from the working folder, so every cache key is absolute. The lock is
    // held for the whole walk.
    if (spelled.empty()) return false;
    std::string base;
    if (spelled[0] == '/') {
        base = "/";
    } else {
        char cwd[PATH_MAX];
        if (!getcwd(cwd, sizeof cwd)) return false;
        base = cwd;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    size_t pos = 0;
    // Using "<=" handles the part after the last slash. For example, with the working folder "/g",
    // the path "Data/Img.PNG" finds "data" in "/g" and then "img.png" in "/g/data", giving
    // "/g/data/img.png". Empty parts from doubled or trailing slashes are skipped.
    while (pos <= spelled.size()) {
        size_t next = spelled.find('/', pos);
        if (next == std::string::npos) next = spelled.size();
        const std::string part = spelled.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".") continue;
        // ".." is appended without a lookup, so the next part is searched in the listing keyed
        // "<folder>/..".
        if (part == "..") {
            base = Join(base, part);
            continue;
        }
        std::string actual;
        if (!FindInFolder(base, part, refresh, &actual)) return false;
        base = Join(base, actual);
    }
    *out = base;
    return true;
}

// Only these errors suggest that a part of the path is spelled in another case; any other error
// moves on to the next spelling without a search.
bool MissingName(int err) { return err == ENOENT || err == ENOTDIR; }

int OpenRegular(const std::string& path, int flags, int* err) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        *err = errno;
        return -1;
    }
    // Windows opens neither folders nor (through this call) devices; and a FIFO must not block.
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        *err = EISDIR;
        return -1;
    }
    // Blocking is restored once the file is known to be regular, so ReadFile's loop waits for data
    // as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int64_t ToTicks(int64_t sec, int64_t nsec) {
    const int64_t s = sec + kEpochDelta;
    // Times before 1601 clamp to tick 0. For example, sec 0 and nsec 500 give 116444736000000005.
    if (s < 0) return 0;
    return s * kTicksPerSecond + nsec / 100;
}

FileTime ToFileTime(int64_t sec, int64_t nsec) {
    const auto t = static_cast<uint64_t>(ToTicks(sec, nsec));
    return FileTime{static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32)};
}

uint64_t Ticks(const FileTime& t) {
    return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

timespec FromFileTime(const FileTime& t) {
    const uint64_t ticks = Ticks(t);
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(static_cast<int64_t>(ticks / kTicksPerSecond) - kEpochDelta);
    // Truncates to 100 ns, the inverse of ToTicks for any time from 1601 on.
    ts.tv_nsec = static_cast<long>((ticks % kTicksPerSecond) * 100);
    return ts;
}

int Fd(FileHandle h) { return static_cast<int>(h); }

// Rejects kInvalidFileHandle and any value that would not fit an int, so Fd's narrowing never
// changes a descriptor.
bool ValidHandle(FileHandle h) { return h >= 0 && h <= INT_MAX; }

}  // namespace

std::string HostSpelling(const char* path) {
    if (!path) return {};
    return Spellings(path).front();
}

FileHandle OpenExistingFile(const char* path, uint32_t access, uint32_t /*share*/) {
    if (!path || !*path) return kInvalidFileHandle;
    // Write access opens read-write; the sharing mode plays no part.
    const int flags = (access & kGenericWrite) ? O_RDWR : O_RDONLY;
    // For each spelling, the order is: a direct open, then a case-insensitive walk over cached
    // listings, then one walk with every listing reread.
    for (const std::string& spelled : Spellings(path)) {
        int err = 0;
        int fd = OpenRegular(spelled, flags, &err);
        if (fd >= 0) return fd;
        if (!MissingName(err)) continue;
        std::string real;
        if (!ResolveNoCase(spelled, false, &real)) continue;
        fd = OpenRegular(real, flags, &err);
        if (fd >= 0) return fd;
        // A cached name that has since gone: look again with fresh listings.
        if (MissingName(err) && ResolveNoCase(spelled, true, &real)) {
            fd = OpenRegular(real, flags, &err);
            if (fd >= 0) return fd;
        }
    }
    return kInvalidFileHandle;
}

void CloseFile(FileHandle handle) {
    if (ValidHandle(handle)) close(Fd(handle));
}

bool ReadFile(FileHandle handle, void* buffer, uint32_t count, uint32_t* bytesRead) {
    uint32_t done = 0;
    // A null buffer is accepted only for a zero count. Short reads are continued and EINTR is
    // retried; a zero-byte read means end of file and still succeeds.
    bool ok = ValidHandle(handle) && (buffer || count == 0);
    while (ok && done < count) {
        const ssize_t n = read(Fd(handle), static_cast<char*>(buffer) + done, count - done);
        if (n > 0) {
            done += static_cast<uint32_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
        }
    }
    if (bytesRead) *bytesRead = done;
    return ok;
}

bool SetFilePointer(FileHandle handle, int64_t distance, uint32_t origin, int64_t* newPosition) {
    if (!ValidHandle(handle)) return false;
    int whence;
    switch (origin) {
        case kFileBegin:
            whence = SEEK_SET;
            break;
        case kFileCurrent:
            whence = SEEK_CUR;
            break;
        case kFileEnd:
            whence = SEEK_END;
            break;
        default:
            // An unknown origin fails without moving the position.
            return false;
    }
    const off_t pos = lseek(Fd(handle), static_cast<off_t>(distance), whence);
    // lseek refuses a resulting position before the start, which makes the call return false.
    if (pos < 0) return false;
    if (newPosition) *newPosition = pos;
    return true;
}

bool GetFileSize(FileHandle handle, uint64_t* size) {
    struct stat st {};
    if (!ValidHandle(handle) || fstat(Fd(handle), &st) != 0) return false;
    if (size) *size = static_cast<uint64_t>(st.st_size);
    return true;
}

bool GetFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess, FileTime* lastWrite) {
    if (!ValidHandle(handle)) return false;
    struct statx sx {};
    // An empty path with AT_EMPTY_PATH asks about the open descriptor itself.
    if (statx(Fd(handle), "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
    // Without a birth time the status-change time is the nearest thing.
    const statx_timestamp& born = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_ctime;
    if (creation) *creation = ToFileTime(born.tv_sec, born.tv_nsec);
    if (lastAccess) *lastAccess = ToFileTime(sx.stx_atime.tv_sec, sx.stx_atime.tv_nsec);
    if (lastWrite) *lastWrite = ToFileTime(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
    return true;
}

bool SetFileTime(FileHandle handle, const FileTime* /*creation*/, const FileTime* lastAccess,
                 const FileTime* lastWrite) {
    struct stat st {};
    if (!ValidHandle(handle) || fstat(Fd(handle), &st) != 0) return false;
    // Only times that differ are written: a FILETIME is coarser than the disk's nanoseconds, and
    // writing back an unchanged time would round it.
    timespec times[2];
    const FileTime* wanted[2] = {lastAccess, lastWrite};
    const timespec current[2] = {st.st_atim, st.st_mtim};
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        // Compared at FILETIME precision. For example, a disk time ending in 123456789 ns reads
        // back as ticks ending in 1234567, which compares equal, so the nanoseconds on disk are
        // kept.
        const bool same =
            !wanted[i] || Ticks(*wanted[i]) == Ticks(ToFileTime(current[i].tv_sec, current[i].tv_nsec));
        times[i].tv_sec = 0;
        // UTIME_OMIT makes futimens leave that time alone; the zero is a placeholder that a
        // differing time overwrites.
        times[i].tv_nsec = same ? UTIME_OMIT : 0;
        if (!same) {
            times[i] = FromFileTime(*wanted[i]);
            any = true;
        }
    }
    // When nothing differs, futimens is not called at all.
    return !any || futimens(Fd(handle), times) == 0;
}

bool ResolvePath(const char* path, std::string* hostPath) {
    if (!path || !*path) return false;
    // Follows the same order as OpenExistingFile, but with stat, so folders resolve too. errno is
    // read straight after the failed stat.
    for (const std::string& spelled : Spellings(path)) {
        struct stat st {};
        if (stat(spelled.c_str(), &st) == 0) {
            if (hostPath) *hostPath = spelled;
            return true;
        }
        if (!MissingName(errno)) continue;
        std::string real;
        if (!ResolveNoCase(spelled, false, &real)) continue;
        // A cached name that has since gone: look again with fresh listings.
        if (stat(real.c_str(), &st) == 0 ||
            (ResolveNoCase(spelled, true, &real) && stat(real.c_str(), &st) == 0)) {
            if (hostPath) *hostPath = real;
            return true;
        }
    }
    return false;
}

bool FileExists(const char* path) {
    std::string real;
    struct stat st {};
    // The resolved path is stat'd again to check its kind, so a folder is not a file here and a
    // file is not a folder below.
    return ResolvePath(path, &real) && stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const char* path) {
    std::string real;
    struct stat st {};
    return ResolvePath(path, &real) && stat(real.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void ForgetFolderListings() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The next lookup of every name rereads its folders.
    g_listings.clear();
}

}  // namespace plat::win
