#include "engine/core/VelaFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela.h"
#include "engine/core/VelaChar.h"
#include "engine/core/VelaLzss.h"
#include "engine/core/VelaReport.h"
#include "platform/win/TextCodec.h"
#include "platform/zlib/Crc32.h"

namespace VelaFile {
namespace {

using plat::win::FileHandle;
using plat::win::kInvalidFileHandle;

struct PackSlot {
    char root[kMaxPath] = {};     // "\\"-separated, ending in "\\" unless empty
    char archive[kMaxPath] = {};  // "\\"-separated
    FileHandle handle = kInvalidFileHandle;
    PackEntry* directory = nullptr;
    uint32_t count = 0;
    uint64_t archiveSize = 0;
    // A registration whose names do not fit is refused; the slot then serves nothing rather than
    // answering for the bare name ahead of the slots after it.
    bool refused = false;
};

CCriticalSection g_lock;
PackSlot g_slots[kSlotCount];

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void ReleaseSlot(PackSlot& slot) {
    if (slot.handle != kInvalidFileHandle) plat::win::CloseFile(slot.handle);
    if (slot.directory) Vela::MemoryFree(slot.directory);
    slot = PackSlot{};
}

// Whether the text ends in a "\\" that is a character of its own, not the trail byte of a pair.
bool EndsInBackslash(const char* s) {
    bool last = false;
    for (const char* p = s; *p != '\0';) {
        const bool pair = VelaChar::IsLeadByte(static_cast<uint8_t>(*p)) && p[1] != '\0';
        last = !pair && *p == '\\';
        p += pair ? 2 : 1;
    }
    return last;
}

// root + name into dst (kMaxPath bytes); false when it does not fit.
bool JoinPath(char* dst, const char* root, const char* name) {
    const size_t a = std::strlen(root);
    const size_t b = std::strlen(name);
    if (a + b >= kMaxPath) return false;
    std::memcpy(dst, root, a);
    std::memcpy(dst + a, name, b + 1);
    return true;
}

bool CopyPath(char* dst, size_t dstSize, const char* src) {
    const size_t n = std::strlen(src);
    if (!dst || n >= dstSize) return false;
    std::memcpy(dst, src, n + 1);
    return true;
}

// Reads `bytes` from the handle's position into a new buffer. A short read is a failure.
bool ReadWhole(FileHandle h, uint64_t bytes, void** buffer, uint32_t* size) {
    if (bytes > 0xFFFFFFFFu) return false;
    const auto n = static_cast<uint32_t>(bytes);
    // One byte at least, so an empty file still gets a buffer to free.
    void* p = Vela::MemoryAlloc(n ? n : 1);
    if (!p) return false;
    uint32_t got = 0;
    if (!plat::win::ReadFile(h, p, n, &got) || got != n) {
        Vela::MemoryFree(p);
        return false;
    }
    *buffer = p;
    *size = n;
    return true;
}

bool LoadLoose(const char* path, void** buffer, uint32_t* size) {
    Vela::RestoreCurrentDirectory();
    const FileHandle h =
        plat::win::OpenExistingFile(path, plat::win::kGenericRead, plat::win::kFileShareRead);
    if (h == kInvalidFileHandle) return false;
    if (!buffer) {
        plat::win::CloseFile(h);
        return true;
    }
    uint64_t bytes = 0;
    uint32_t n = 0;
    const bool ok = plat::win::GetFileSize(h, &bytes) && ReadWhole(h, bytes, buffer, &n);
    plat::win::CloseFile(h);
    if (!ok) return false;
    if (!UnwrapLzss(buffer, &n)) {
        VelaReport::DamagedFile(path, "its LZSS packing is damaged");
        return false;
    }
    if (size) *size = n;
    return true;
}

// The head of a file of `stored` bytes from the handle's position (see LoadHead).
bool ReadHead(FileHandle h, uint64_t stored, void* out, uint32_t want, uint32_t* got, bool* whole) {
    if (stored > 0xFFFFFFFFu) return false;
    // An LZSS stream needs at most one flag byte per eight items, and each decoded byte costs at most
    // one byte: this much of the stored file holds the head.
    const uint64_t need = uint64_t{VelaLzss::kHeaderSize} + want + want / 8 + 2;
    std::vector<uint8_t> raw(static_cast<size_t>(std::min(stored, need)));
    uint32_t read = 0;
    if (!raw.empty() &&
        (!plat::win::ReadFile(h, raw.data(), static_cast<uint32_t>(raw.size()), &read) || read != raw.size())) {
        return false;
    }
    if (!VelaLzss::IsWrapped(raw.data(), read)) {
        *got = static_cast<uint32_t>(std::min<uint64_t>(want, read));
        if (*got) std::memcpy(out, raw.data(), *got);
        *whole = stored <= want;
        return true;
    }
    const uint32_t decoded = VelaLzss::GetDecodedSize(raw.data(), read);
    if (decoded == VelaLzss::kNotWrapped ||
        decoded > VelaLzss::MaxDecodedSize(static_cast<uint32_t>(stored) - VelaLzss::kHeaderSize)) {
        VelaLog::PrintRed("　　ファイルのデコードに失敗");
        return false;
    }
    const uint32_t n = std::min(want, decoded);
    if (VelaLzss::DecodeStream(raw.data() + VelaLzss::kHeaderSize, read - VelaLzss::kHeaderSize,
                               static_cast<uint8_t*>(out), n) != n) {
        VelaLog::PrintRed("　　ファイルのデコードに失敗");
        return false;
    }
    *got = n;
    *whole = decoded <= want;
    return true;
}

// The slot's entry for a name; null when absent or when the entry points outside the archive.
// A member is named with its archive: "data.bin:se/jump.wav".
void ReportMember(const PackSlot& slot, const char* name, const char* reason) {
    VelaReport::DamagedFile((std::string(slot.archive) + ":" + name).c_str(), reason);
}

const PackEntry* LookupEntry(const PackSlot& slot, const char* name) {
    if (slot.handle == kInvalidFileHandle) return nullptr;
    char normalized[kMaxPath];
    if (!VelaChar::NormalizePackPath(normalized, sizeof normalized, name)) return nullptr;
    const PackEntry* e = FindPackEntry(slot.directory, slot.count, normalized);
    if (!e) return nullptr;
    if (static_cast<uint64_t>(e->offset) + e->size > slot.archiveSize) {
        VelaLog::PrintRed("　　アーカイブのエントリが壊れています [ %s ]", name);
        ReportMember(slot, name, "its directory entry points past the end of the archive");
        return nullptr;
    }
    return e;
}

bool LoadPacked(const PackSlot& slot, const char* name, void** buffer, uint32_t* size) {
    const PackEntry* e = LookupEntry(slot, name);
    if (!e) return false;
    if (!buffer) return true;
    uint32_t n = 0;
    if (!plat::win::SetFilePointer(slot.handle, e->offset, plat::win::kFileBegin, nullptr) ||
        !ReadWhole(slot.handle, e->size, buffer, &n)) {
        return false;
    }
    if (!UnwrapLzss(buffer, &n)) {
        ReportMember(slot, name, "its LZSS packing is damaged");
        return false;
    }
    if (size) *size = n;
    return true;
}

uint32_t Access(bool readOnly) {
    return readOnly ? plat::win::kGenericRead : plat::win::kGenericRead | plat::win::kGenericWrite;
}

uint32_t Share(bool readOnly) {
    return readOnly ? plat::win::kFileShareRead | plat::win::kFileShareWrite : plat::win::kFileShareRead;
}

// Fills a new record for an open handle; the handle is closed when that fails.
FileRecord* MakeRecord(FileHandle h, uint32_t inPack, uint32_t start, uint32_t size, const char* path) {
    auto* rec = static_cast<FileRecord*>(Vela::MemoryAlloc(sizeof(FileRecord)));
    if (!rec) {
        plat::win::CloseFile(h);
        return nullptr;
    }
    rec->handle = h;
    rec->inPack = inPack;
    rec->startOffset = start;
    rec->size = size;
    rec->timesRead = plat::win::GetFileTime(h, &rec->creationTime, &rec->lastAccessTime, &rec->lastWriteTime);
    CopyPath(rec->path, sizeof rec->path, path);
    return rec;
}

FileRecord* OpenLooseFile(const char* path, bool readOnly) {
    char normalized[kMaxPath];
    if (!VelaChar::NormalizePackPath(normalized, sizeof normalized, path)) return nullptr;
    Vela::RestoreCurrentDirectory();
    const FileHandle h = plat::win::OpenExistingFile(normalized, Access(readOnly), Share(readOnly));
    if (h == kInvalidFileHandle) return nullptr;
    uint64_t bytes = 0;
    if (!plat::win::GetFileSize(h, &bytes) || bytes > 0xFFFFFFFFu) {
        plat::win::CloseFile(h);
        return nullptr;
    }
    return MakeRecord(h, 0, 0, static_cast<uint32_t>(bytes), normalized);
}

FileRecord* OpenPackedFile(const PackSlot& slot, const char* name, bool readOnly) {
    const PackEntry* e = LookupEntry(slot, name);
    if (!e) return nullptr;
    Vela::RestoreCurrentDirectory();
    const FileHandle h = plat::win::OpenExistingFile(slot.archive, Access(readOnly), Share(readOnly));
    if (h == kInvalidFileHandle) return nullptr;
    if (!plat::win::SetFilePointer(h, e->offset, plat::win::kFileBegin, nullptr)) {
        plat::win::CloseFile(h);
        return nullptr;
    }
    return MakeRecord(h, 1, e->offset, e->size, slot.archive);
}

// Opens the slot's archive and reads its directory; the reason it cannot be used, or null. A directory
// that does not fit the file is refused with a log line too.
const char* OpenArchive(PackSlot& slot) {
    Vela::RestoreCurrentDirectory();
    const FileHandle h =
        plat::win::OpenExistingFile(slot.archive, plat::win::kGenericRead, plat::win::kFileShareRead);
    if (h == kInvalidFileHandle) return "missing or unreadable";
    uint8_t head[kPackHeaderSize];
    uint32_t got = 0;
    uint64_t fileSize = 0;
    const char* refusal = nullptr;
    if (!plat::win::ReadFile(h, head, sizeof head, &got) || !plat::win::GetFileSize(h, &fileSize)) {
        refusal = "unreadable";
    } else if (got != sizeof head) {
        refusal = "truncated: shorter than its header";
    } else if (ReadU32(head) != kPackMagic) {
        refusal = "not a PACK archive";
    }
    if (refusal) {
        plat::win::CloseFile(h);
        return refusal;
    }
    const uint32_t count = ReadU32(head + 4);
    const uint64_t dirBytes = static_cast<uint64_t>(count) * sizeof(PackEntry);
    PackEntry* directory = nullptr;
    bool ok = kPackHeaderSize + dirBytes <= fileSize && dirBytes <= 0xFFFFFFFFu;
    if (ok && count > 0) {
        directory = static_cast<PackEntry*>(Vela::MemoryAlloc(static_cast<uint32_t>(dirBytes)));
        ok = directory && plat::win::ReadFile(h, directory, static_cast<uint32_t>(dirBytes), &got) &&
             got == dirBytes;
    }
    if (!ok) {
        VelaLog::PrintRed("　　アーカイブのディレクトリが壊れています [ %s ]", slot.archive);
        if (directory) Vela::MemoryFree(directory);
        plat::win::CloseFile(h);
        return "truncated or damaged directory";
    }
    slot.handle = h;
    slot.directory = directory;
    slot.count = count;
    slot.archiveSize = fileSize;
    // Lookups halve the directory by key: out of order, most members are never found. The slot is
    // used as it is; the person running the program is told why its files go missing.
    for (uint32_t i = 1; i < count; ++i) {
        if (directory[i].key < directory[i - 1].key) {
            VelaReport::DamagedFile(slot.archive, "its directory is not sorted by key, so its members may not be found");
            break;
        }
    }
    // The slot still serves its sound members; those that point past the end are refused one by one.
    for (uint32_t i = 0; i < count; ++i) {
        if (static_cast<uint64_t>(directory[i].offset) + directory[i].size > fileSize)
            return "damaged directory: members point past the end of the file";
    }
    return nullptr;
}

// One line on standard error when an archive cannot be used, so that a person running the program
// learns why its pictures and sounds are missing; the engine log is closed in this game.
void ReportArchive(const char* archiveFile, const char* reason) {
    const std::string name = plat::text::SjisToUtf8(archiveFile);
    std::fprintf(stderr, "data archive \"%s\" cannot be read: %s\n", name.c_str(), reason);
}

}  // namespace

bool Initialize() {
    CCriticalSectionLock lock(g_lock);
    for (PackSlot& slot : g_slots) ReleaseSlot(slot);
    return true;
}

void Uninitialize() {
    CCriticalSectionLock lock(g_lock);
    for (PackSlot& slot : g_slots) ReleaseSlot(slot);
}

void SetPackFile(uint32_t slotIndex, const char* rootFolder, const char* archiveFile) {
    if (slotIndex >= kSlotCount) {
        VelaLog::PrintRed("　　パックスロットの番号が範囲外です [ %u ]", slotIndex);
        return;
    }
    CCriticalSectionLock lock(g_lock);
    PackSlot& slot = g_slots[slotIndex];
    ReleaseSlot(slot);
    // One byte is kept back for the "\\" that ends the root.
    bool ok = VelaChar::ReplaceChar(slot.root, kMaxPath - 1, rootFolder ? rootFolder : "", '\\', '/');
    if (ok && slot.root[0] != '\0' && !EndsInBackslash(slot.root)) std::strcat(slot.root, "\\");
    ok = ok && VelaChar::ReplaceChar(slot.archive, kMaxPath, archiveFile ? archiveFile : "", '\\', '/');
    if (!ok) {
        VelaLog::PrintRed("　　パスが長すぎます [ %u ]", slotIndex);
        slot = PackSlot{};
        slot.refused = true;
        return;
    }
    if (slot.archive[0] == '\0') return;
    if (const char* reason = OpenArchive(slot)) ReportArchive(archiveFile, reason);
}

bool Load(const char* name, void** buffer, uint32_t* size) {
    if (buffer) *buffer = nullptr;
    if (size) *size = 0;
    if (!name) return false;
    CCriticalSectionLock lock(g_lock);
    char path[kMaxPath];
    for (const PackSlot& slot : g_slots) {
        if (slot.refused) continue;
        if (JoinPath(path, slot.root, name) && LoadLoose(path, buffer, size)) return true;
        if (LoadPacked(slot, name, buffer, size)) return true;
    }
    return JoinPath(path, "", name) && LoadLoose(path, buffer, size);
}

bool LoadHead(const char* name, void* out, uint32_t want, uint32_t* got, bool* whole) {
    if (!name || (!out && want) || !got || !whole) return false;
    *got = 0;
    *whole = false;
    CCriticalSectionLock lock(g_lock);
    // Tried in Load's order, going on where Load goes on, so that the head is the file Load reads.
    auto loose = [&](const char* path) {
        Vela::RestoreCurrentDirectory();
        const FileHandle h = plat::win::OpenExistingFile(path, plat::win::kGenericRead, plat::win::kFileShareRead);
        if (h == kInvalidFileHandle) return false;
        uint64_t bytes = 0;
        const bool ok = plat::win::GetFileSize(h, &bytes) && ReadHead(h, bytes, out, want, got, whole);
        plat::win::CloseFile(h);
        return ok;
    };
    auto packed = [&](const PackSlot& slot) {
        const PackEntry* e = LookupEntry(slot, name);
        return e && plat::win::SetFilePointer(slot.handle, e->offset, plat::win::kFileBegin, nullptr) &&
               ReadHead(slot.handle, e->size, out, want, got, whole);
    };
    char path[kMaxPath];
    for (const PackSlot& slot : g_slots) {
        if (slot.refused) continue;
        if (JoinPath(path, slot.root, name) && loose(path)) return true;
        if (packed(slot)) return true;
    }
    return JoinPath(path, "", name) && loose(path);
}

bool GetFilePath(char* path, const char* name, size_t pathSize) {
    if (!path || pathSize == 0) return false;
    path[0] = '\0';
    if (!name) return false;
    CCriticalSectionLock lock(g_lock);
    char loose[kMaxPath];
    for (const PackSlot& slot : g_slots) {
        if (slot.refused) continue;
        if (JoinPath(loose, slot.root, name) && LoadLoose(loose, nullptr, nullptr)) {
            return CopyPath(path, pathSize, loose);
        }
        if (LookupEntry(slot, name)) return CopyPath(path, pathSize, name);
    }
    return JoinPath(loose, "", name) && LoadLoose(loose, nullptr, nullptr) && CopyPath(path, pathSize, name);
}

FileRecord* FileOpen(const char* name, bool readOnly) {
    if (!name) return nullptr;
    CCriticalSectionLock lock(g_lock);
    char path[kMaxPath];
    for (const PackSlot& slot : g_slots) {
        if (slot.refused) continue;
        if (JoinPath(path, slot.root, name)) {
            if (FileRecord* rec = OpenLooseFile(path, readOnly)) return rec;
        }
        if (FileRecord* rec = OpenPackedFile(slot, name, readOnly)) return rec;
    }
    return JoinPath(path, "", name) ? OpenLooseFile(path, readOnly) : nullptr;
}

void FileClose(FileRecord* record) {
    if (!record) return;
    if (record->handle != kInvalidFileHandle) {
        // Reading must leave the file's times as they were; times that could not be read are not
        // written, or the file would be stamped with a zero time.
        if (record->timesRead) {
            plat::win::SetFileTime(record->handle, &record->creationTime, &record->lastAccessTime,
                                   &record->lastWriteTime);
        }
        plat::win::CloseFile(record->handle);
    }
    Vela::MemoryFree(record);
}

size_t HeldBytes() {
    CCriticalSectionLock lock(g_lock);
    size_t bytes = 0;
    for (const PackSlot& slot : g_slots) bytes += size_t{slot.count} * sizeof(PackEntry);
    return bytes;
}

uint32_t FileGetSize(const FileRecord* record) { return record ? record->size : 0; }

uint32_t FileRead(FileRecord* record, uint32_t count, void* buffer) {
    if (!record || record->handle == kInvalidFileHandle || !buffer) return 0;
    int64_t pos = 0;
    if (!plat::win::SetFilePointer(record->handle, 0, plat::win::kFileCurrent, &pos)) return 0;
    const int64_t start = record->startOffset;
    const int64_t end = start + record->size;
    if (pos < start || pos >= end) return 0;
    const auto left = static_cast<uint64_t>(end - pos);
    const auto n = static_cast<uint32_t>(count < left ? count : left);
    uint32_t got = 0;
    plat::win::ReadFile(record->handle, buffer, n, &got);
    return got;
}

bool FileSeek(FileRecord* record, int32_t offset, uint32_t origin) {
    if (!record || record->handle == kInvalidFileHandle) return false;
    int64_t pos = 0;
    if (!plat::win::SetFilePointer(record->handle, 0, plat::win::kFileCurrent, &pos)) return false;
    const int64_t start = record->startOffset;
    const int64_t end = start + record->size;
    int64_t target = pos;
    switch (origin) {
        case kSeekCurrent:
            target = pos + offset;
            break;
        case kSeekStart:
            target = start + offset;
            break;
        case kSeekEnd:
            target = end + offset;
            break;
        default:
            break;
    }
    if (target < start || target > end) return false;
    return plat::win::SetFilePointer(record->handle, target, plat::win::kFileBegin, nullptr);
}

uint32_t GetPackKey(const char* normalizedName) {
    if (!normalizedName) return 0;
    return plat::zlib::Crc32(normalizedName, std::strlen(normalizedName));
}

const PackEntry* FindPackEntry(const PackEntry* directory, uint32_t count, const char* normalizedName) {
    if (!directory || count == 0 || !normalizedName) return nullptr;
    const uint32_t key = GetPackKey(normalizedName);
    if (key < directory[0].key || key > directory[count - 1].key) return nullptr;
    uint32_t lo = 0;
    uint32_t hi = count - 1;
    for (;;) {
        if (hi - lo < 5) {
            for (uint32_t i = lo; i <= hi; ++i) {
                if (directory[i].key == key) return &directory[i];
            }
            return nullptr;
        }
        const uint32_t mid = lo + (hi - lo) / 2;
        if (directory[mid].key == key) return &directory[mid];
        if (key < directory[mid].key) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
}

bool UnwrapLzss(void** buffer, uint32_t* size) {
    if (!buffer || !size) return false;
    if (!VelaLzss::IsWrapped(*buffer, *size)) return *buffer != nullptr;
    const uint32_t decoded = VelaLzss::GetDecodedSize(*buffer, *size);
    void* out = nullptr;
    // A header that claims more than its stream can hold is damaged; refuse it before allocating.
    const bool plausible = decoded != VelaLzss::kNotWrapped &&
                           decoded <= VelaLzss::MaxDecodedSize(*size - VelaLzss::kHeaderSize);
    if (plausible) out = Vela::MemoryAlloc(decoded ? decoded : 1);
    if (out && VelaLzss::Decode(*buffer, *size, out)) {
        Vela::MemoryFree(*buffer);
        *buffer = out;
        *size = decoded;
        return true;
    }
    if (out) Vela::MemoryFree(out);
    Vela::MemoryFree(*buffer);
    *buffer = nullptr;
    *size = 0;
    VelaLog::PrintRed("　　ファイルのデコードに失敗");
    return false;
}

}  // namespace VelaFile
