/*
 * Presents a byte range of a file as an independent stream with stdio-like read, seek, tell and
 * close, so a decoder can read an archive member as if it were a whole file. SubFileOpen allocates
 * the window and fixes its start and length. The other functions take the window as an untyped
 * pointer and track the position relative to start. SubFileClose is the call that closes the file
 * and frees the window.
 */
#include "kantrel/SubFile.h"

#include <algorithm>
#include <new>

SubFile* SubFileOpen(const char* path, uint32_t offset, uint32_t size) {
    if (path == nullptr) return nullptr;
    SubFile* sub = new (std::nothrow) SubFile;
    if (sub == nullptr) return nullptr;
    sub->file = std::fopen(path, "rb");
    if (sub->file == nullptr) {
        delete sub;
        return nullptr;
    }
    sub->start = offset;
    sub->length = size;
    // The window must lie inside the file: a start past its end would make "the rest of the file" a
    // negative length, which used to wrap to a 4 GiB window.
    long fileSize = -1;
    if (std::fseek(sub->file, 0, SEEK_END) == 0) fileSize = std::ftell(sub->file);
    if (fileSize < 0 || static_cast<uint64_t>(offset) > static_cast<uint64_t>(fileSize)) {
        std::fclose(sub->file);
        delete sub;
        return nullptr;
    }
    // For a 1000-byte file opened at offset 200 with size 0, the length is 800; offset 1000 gives
    // length 0, an empty window.
    if (size == 0) {
        const uint64_t rest = static_cast<uint64_t>(fileSize) - offset;
        sub->length = static_cast<uint32_t>(std::min<uint64_t>(rest, UINT32_MAX));
    }
    if (std::fseek(sub->file, static_cast<long>(offset), SEEK_SET) != 0) {
        std::fclose(sub->file);
        delete sub;
        return nullptr;
    }
    return sub;
}

size_t SubFileRead(void* buffer, size_t itemSize, size_t itemCount, void* window) {
    SubFile* sub = static_cast<SubFile*>(window);
    // An item size of 0 would divide by zero below; nothing can be read in items of no size.
    if (buffer == nullptr || sub == nullptr || itemSize == 0) return 0;
    // Only whole items inside the window are read. With length 10, position 7 and itemSize 4,
    // three bytes remain, so count is 0 and nothing is read.
    const size_t left = sub->position < sub->length ? sub->length - sub->position : 0;
    const size_t count = std::min(itemCount, left / itemSize);
    if (count == 0) return 0;
    const size_t got = std::fread(buffer, itemSize, count, sub->file);
    // The position advances by the items fread actually delivered, so a short read at the end of
    // the file keeps it in step.
    sub->position += static_cast<uint32_t>(got * itemSize);
    return got;
}

int SubFileSeek(void* window, int64_t offset, int whence) {
    SubFile* sub = static_cast<SubFile*>(window);
    if (sub == nullptr) return -1;
    const int64_t start = sub->start;
    const int64_t end = start + static_cast<int64_t>(sub->length);
    int64_t target;
    switch (whence) {
        case SEEK_SET:
            // Targets are absolute file offsets, so the window start is added for every origin.
            target = start + offset;
            break;
        case SEEK_CUR:
            target = start + static_cast<int64_t>(sub->position) + offset;
            break;
        case SEEK_END:
            target = end + offset;
            break;
        default:
            return -1;
    }
    int result = 0;
    // With start 100 and length 50, a SEEK_CUR of -20 from position 10 aims at 90. It lands on
    // 100, leaves position 0 and returns -1.
    if (target > end) {
        target = end;
        result = -1;
    } else if (target < start) {
        target = start;
        result = -1;
    }
    if (std::fseek(sub->file, static_cast<long>(target), SEEK_SET) != 0) return -1;
    sub->position = static_cast<uint32_t>(target - start);
    return result;
}

long SubFileTell(void* window) {
    const SubFile* sub = static_cast<const SubFile*>(window);
    // The position is relative to the window, so the consumer sees the member as starting at byte
    // 0.
    return sub == nullptr ? -1 : static_cast<long>(sub->position);
}

int SubFileClose(void* window) {
    SubFile* sub = static_cast<SubFile*>(window);
    if (sub == nullptr) return 0;
    if (sub->file) std::fclose(sub->file);
    delete sub;
    return 0;
}
