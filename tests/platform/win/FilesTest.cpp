/*
 * These tests cover how engine paths, written with backslashes and in any letter case, are matched
 * to host files whose real spelling may differ. ReadText opens a file through OpenExistingFile and
 * returns a marker when nothing matches. The tests check that folders are told apart from files,
 * that folder listings stay current as files are added or renamed, and that Shift-JIS names match
 * UTF-8 names on disk. The last two tests work on open handles: size, seek, read, and file times
 * set and read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/win/Files.h"
#include "tests/support/PackFixture.h"

namespace {

using namespace plat::win;

std::string ReadText(const std::string& enginePath) {
    const FileHandle h = OpenExistingFile(enginePath.c_str(), kGenericRead, kFileShareRead);
    if (h == kInvalidFileHandle) return "<none>";
    std::string s(256, '\0');
    uint32_t got = 0;
    EXPECT_TRUE(ReadFile(h, s.data(), static_cast<uint32_t>(s.size()), &got));
    CloseFile(h);
    s.resize(got);
    return s;
}

// The engine's spelling of a path under the folder: backslashes, and upper case when asked.
std::string Engine(const testsupport::TempFolder& dir, const std::string& rel, bool upper = false) {
    // Every slash is turned into a backslash, the folder's own included: with the folder /tmp/x
    // and "a/b", the result is \tmp\x\a\b.
    std::string s = dir.Path().string() + "\\" + rel;
    for (char& c : s) {
        if (c == '/') c = '\\';
    }
    if (upper) {
        // Only the part under the folder: the folder's own name is fixed by the test run.
        for (size_t i = dir.Path().string().size(); i < s.size(); ++i) {
            if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
        }
    }
    return s;
}

TEST(PlatFiles, FindsFilesAndFoldersWhateverTheCase) {
    testsupport::TempFolder dir;
    dir.Write("Data/Img/Bg/1_1_b.png", "png");
    EXPECT_EQ(ReadText(Engine(dir, "Data/Img/Bg/1_1_b.png")), "png");
    // Each folder and the name differ from the disk spelling only in case.
    EXPECT_EQ(ReadText(Engine(dir, "data/img/bg/1_1_B.PNG")), "png");
    EXPECT_EQ(ReadText(Engine(dir, "data/img/bg/1_1_b.png", true)), "png");
    EXPECT_EQ(ReadText(Engine(dir, "data/img/bg/none.png", true)), "<none>");
    EXPECT_TRUE(DirectoryExists(Engine(dir, "DATA\\IMG").c_str()));
    // A matching folder counts for DirectoryExists but not for FileExists.
    EXPECT_FALSE(FileExists(Engine(dir, "DATA\\IMG").c_str()));
    EXPECT_TRUE(FileExists(Engine(dir, "DATA\\IMG\\BG\\1_1_B.PNG").c_str()));
    std::string host;
    ASSERT_TRUE(ResolvePath(Engine(dir, "DATA\\IMG\\BG\\1_1_B.PNG").c_str(), &host));
    // ResolvePath gives back the spelling on disk, with slashes.
    EXPECT_EQ(host, dir / "Data/Img/Bg/1_1_b.png");
    // A folder is not a file to open.
    EXPECT_EQ(OpenExistingFile(Engine(dir, "data\\img").c_str(), kGenericRead, kFileShareRead),
              kInvalidFileHandle);
}

TEST(PlatFiles, PrefersTheExactSpelling) {
    testsupport::TempFolder dir;
    dir.Write("a.txt", "lower");
    dir.Write("A.txt", "upper");
    EXPECT_EQ(ReadText(Engine(dir, "a.txt")), "lower");
    EXPECT_EQ(ReadText(Engine(dir, "A.txt")), "upper");
    EXPECT_EQ(ReadText(Engine(dir, "A.TXT")), "upper");  // no exact match: the first spelling in order
}

TEST(PlatFiles, FilesWrittenDuringTheRunAreFound) {
    testsupport::TempFolder dir;
    dir.Write("save/Old.dat", "old");
    EXPECT_EQ(ReadText(Engine(dir, "SAVE\\OLD.DAT")), "old");  // listings now cached
    EXPECT_EQ(ReadText(Engine(dir, "SAVE\\NEW.DAT")), "<none>");
    dir.Write("save/New.dat", "new");
    // A file added after the folder was listed is still found without clearing anything.
    EXPECT_EQ(ReadText(Engine(dir, "SAVE\\NEW.DAT")), "new");
    // Replaced under another spelling.
    std::filesystem::remove(dir / "save/Old.dat");
    dir.Write("save/OLD.dat", "renamed");
    // The old name was removed and a new one added under a different case, and the lookup finds
    // the new file. It does so both before and after the listings are cleared.
    EXPECT_EQ(ReadText(Engine(dir, "save\\old.dat")), "renamed");
    ForgetFolderListings();
    EXPECT_EQ(ReadText(Engine(dir, "save\\old.dat")), "renamed");
}

TEST(PlatFiles, ShiftJisNamesMeetUtf8NamesOnDisk) {
    testsupport::TempFolder dir;
    // "表" is 0x95 0x5C in Shift-JIS: its trail byte is a backslash that must not split the name.
    dir.Write("\xE8\xA1\xA8/\xE8\xA1\xA8.txt", "hyou");
    EXPECT_EQ(ReadText(Engine(dir, "\x95\x5C\\\x95\x5C.txt")), "hyou");
    EXPECT_EQ(ReadText(Engine(dir, "\x95\x5C\\\x95\x5C.TXT")), "hyou");
    // HostSpelling works on a path that need not exist: separators become slashes, and each
    // Shift-JIS name becomes its UTF-8 bytes.
    EXPECT_EQ(HostSpelling("a\\\x95\x5C\\b"), "a/\xE8\xA1\xA8/b");
    // A UTF-8 folder handed back to the system as it came still works.
    EXPECT_EQ(ReadText((dir.Path() / "\xE8\xA1\xA8/\xE8\xA1\xA8.txt").string()), "hyou");
}

TEST(PlatFiles, ReadSeekSizeAndTimes) {
    testsupport::TempFolder dir;
    const std::string path = dir.Write("f.bin", "0123456789");
    // Write access is requested because SetFileTime is called on this handle further down.
    const FileHandle h = OpenExistingFile(path.c_str(), kGenericRead | kGenericWrite, kFileShareRead);
    ASSERT_NE(h, kInvalidFileHandle);
    uint64_t size = 0;
    ASSERT_TRUE(GetFileSize(h, &size));
    EXPECT_EQ(size, 10u);
    int64_t pos = -1;
    // 3 bytes back from the end of a 10-byte file is offset 7.
    EXPECT_TRUE(SetFilePointer(h, -3, kFileEnd, &pos));
    EXPECT_EQ(pos, 7);
    char buf[8] = {};
    uint32_t got = 0;
    // Eight bytes are asked for, but only the three before the end exist.
    EXPECT_TRUE(ReadFile(h, buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), "789");
    // A seek before the start fails, and a null result pointer is accepted. The next seek shows
    // that the position stayed at 10.
    EXPECT_FALSE(SetFilePointer(h, -1, kFileBegin, nullptr));
    EXPECT_TRUE(SetFilePointer(h, 0, kFileCurrent, &pos));
    EXPECT_EQ(pos, 10);

    const FileTime when = {0x12345600u, 0x01D00000u};
    // A null creation time leaves that time unchanged; the access and write times are both set.
    ASSERT_TRUE(SetFileTime(h, nullptr, &when, &when));
    FileTime c{}, a{}, w{};
    ASSERT_TRUE(GetFileTime(h, &c, &a, &w));
    EXPECT_EQ(a.dwLowDateTime, when.dwLowDateTime);
    EXPECT_EQ(a.dwHighDateTime, when.dwHighDateTime);
    EXPECT_EQ(w.dwLowDateTime, when.dwLowDateTime);
    EXPECT_EQ(w.dwHighDateTime, when.dwHighDateTime);
    CloseFile(h);
    // A time set from a FileTime leaves the file clock's count a multiple of 100, so no finer part
    // is added.
    EXPECT_EQ(std::filesystem::last_write_time(path).time_since_epoch().count() % 100, 0);

    EXPECT_FALSE(ReadFile(kInvalidFileHandle, buf, 1, &got));
    // got held 3 from the earlier read; a failed read clears it to 0.
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(GetFileSize(kInvalidFileHandle, &size));
}

TEST(PlatFiles, WritingBackUnchangedTimesKeepsNanoseconds) {
    testsupport::TempFolder dir;
    const std::string path = dir.Write("n.bin", "n");
    const auto before = std::filesystem::last_write_time(path);
    const FileHandle h = OpenExistingFile(path.c_str(), kGenericRead, kFileShareRead);
    FileTime c{}, a{}, w{};
    ASSERT_TRUE(GetFileTime(h, &c, &a, &w));
    // The times are read and then written back as they are. The file's time on disk may be finer
    // than a FileTime holds, and the check below shows the round trip does not round it.
    EXPECT_TRUE(SetFileTime(h, &c, &a, &w));
    CloseFile(h);
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
}

}  // namespace
