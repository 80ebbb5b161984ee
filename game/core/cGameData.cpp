#include "game/core/cGameData.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "game/core/AchievementStates.h"
#include "game/core/EvaluateAchievements.h"
#include "game/core/SaveCounters.h"
#include "game/core/SaveFolder.h"
#include "game/core/Scene.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/WholeFile.h"

cGameData gameData;

namespace {

// Settings that a missing global file, or an unusable value in it, falls back to.
constexpr int32_t kDefaultSeVolume = 70;
constexpr int32_t kDefaultBgmVolume = 70;
constexpr int32_t kDefaultVoiceVolume = 75;
constexpr int32_t kDefaultTextureSmoothing = 1;

constexpr int32_t kSmallFormMagic = 5;

// The slot file's last stages of the worlds: the clear of each opens a world flag and raises the
// highest world. 6-6 raises the highest world but opens no flag.
struct LastStage {
    int32_t stageIndex;
    int32_t worldOpenElement;  // -1: none
    int32_t highestWorld;
};
constexpr LastStage kLastStages[] = {
    {6, 0, 1}, {16, 1, 2}, {27, 2, 3}, {37, 3, 4}, {47, 4, 5}, {56, -1, 6}, {57, 5, 7}, {68, 7, 8},
};

// ---- Reading -------------------------------------------------------------------------------------

// Of a line only its first 63 characters count, as they always have; the rest of a longer line is
// consumed with it, so that one over-long line cannot shift every line after it.
constexpr size_t kLineLimit = 63;

struct LineNumbers {
    int count = 0;  // how many numbers parsed, from the first on
    int64_t value[3] = {};
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Decimal integers as "%d %d ..." reads them, but in no locale: blanks before each number are
// skipped, a sign is allowed, and parsing stops at the first item that is not a number. A number
// beyond 32 bits, signed or unsigned, does not parse.
LineNumbers ParseNumbers(std::string_view line, int wanted) {
    LineNumbers out;
    size_t pos = 0;
    while (out.count < wanted) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        bool negative = false;
        if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
        size_t digitsFrom = pos;
        int64_t v = 0;
        while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') {
            v = v * 10 + (line[pos++] - '0');
            if (v > int64_t{std::numeric_limits<uint32_t>::max()}) return out;
        }
        if (pos == digitsFrom) return out;
        out.value[out.count++] = negative ? -v : v;
    }
    return out;
}

class LineSource {
  public:
    explicit LineSource(std::istream& in) : in_(in) {}

    // The numbers of the next line; none when the file has no more lines.
    LineNumbers Next(int wanted) {
        std::string line;
        if (!ReadLine(line)) return {};
        return ParseNumbers(line, wanted);
    }

  private:
    bool ReadLine(std::string& line) {
        std::streambuf* buf = in_.rdbuf();
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) return false;
        while (c != std::char_traits<char>::eof() && c != '\n') {
            if (line.size() < kLineLimit) line.push_back(static_cast<char>(c));
            c = buf->sbumpc();
        }
        return true;
    }

    std::istream& in_;
};

bool FitsSigned(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

void SetSigned(int32_t& field, int64_t v) {
    if (FitsSigned(v)) field = static_cast<int32_t>(v);
}

// Fields written as unsigned numbers come back bit for bit.
void SetUnsigned(int32_t& field, int64_t v) {
    if (v >= std::numeric_limits<int32_t>::min()) field = static_cast<int32_t>(static_cast<uint32_t>(v));
}

// A value that other code uses as an index or a volume falls back to its default when it lies outside
// its range (the files were trusted as they were; a damaged one could index past an array).
void SetRanged(int32_t& field, int64_t v, int32_t lo, int32_t hi, int32_t fallback) {
    field = (v >= lo && v <= hi) ? static_cast<int32_t>(v) : fallback;
}

void ReadSigned(LineSource& src, int32_t& field) {
    LineNumbers n = src.Next(1);
    if (n.count == 1) SetSigned(field, n.value[0]);
}

void ReadUnsigned(LineSource& src, int32_t& field) {
    LineNumbers n = src.Next(1);
    if (n.count == 1) SetUnsigned(field, n.value[0]);
}

void ReadRanged(LineSource& src, int32_t& field, int32_t lo, int32_t hi, int32_t fallback) {
    LineNumbers n = src.Next(1);
    if (n.count == 1) SetRanged(field, n.value[0], lo, hi, fallback);
}

// A counter the game adds to is held to what the game itself can have written (SaveCounters.h); a save
// the game wrote is read unchanged.
void HoldCount(int32_t& field, int32_t most) {
    if (field < 0) field = 0;
    if (field > most) field = most;
}

// A counter written as an unsigned number: one past the signed range comes back negative here, and is
// held to the most, as the large count it was, not to 0.
void HoldUnsignedCount(int32_t& field, int32_t most) {
    if (field < 0 || field > most) field = most;
}

void ReadCount(LineSource& src, int32_t& field, int32_t most) {
    ReadSigned(src, field);
    HoldCount(field, most);
}

void ReadUnsignedCount(LineSource& src, int32_t& field, int32_t most) {
    ReadUnsigned(src, field);
    HoldUnsignedCount(field, most);
}

// Line 2 of the slot file: the world map's cursor cell.
void ReadCursorCell(LineSource& src) {
    LineNumbers n = src.Next(2);
    if (n.count >= 1) SetRanged(worldMap.cursorColumn, n.value[0], 0, kWorldMapColumns - 1, 0);
    if (n.count >= 2) SetRanged(worldMap.cursorRow, n.value[1], 0, kWorldMapRows - 1, 0);
}

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < cGameData::kSlotCount; }

// ---- Writing -------------------------------------------------------------------------------------

class LineWriter {
  public:
    LineWriter& Signed(int32_t v) { return Number(v); }
    LineWriter& Unsigned(int32_t v) { return Number(static_cast<uint32_t>(v)); }
    LineWriter& Space() {
        text_.push_back(' ');
        return *this;
    }
    LineWriter& End() {
        text_.push_back('\n');
        return *this;
    }
    const std::string& text() const { return text_; }

  private:
    template <typename T>
    LineWriter& Number(T v) {
        char digits[16];
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
        text_.append(digits, end);
        return *this;
    }

    std::string text_;
};

// ---- Files ---------------------------------------------------------------------------------------

std::string SlotFilePath(int32_t slot) { return GetSaveFolder() + "save0" + std::to_string(slot) + ".dat"; }

std::string GlobalFilePath() { return GetSaveFolder() + "globalsave.dat"; }

// Says once per file on standard error what became of a save file that is there but was not read
// as a whole.
void TellOnce(const std::string& path, const std::string& line) {
    static std::set<std::string> told;
    if (!told.insert(path).second) return;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void TellUnreadable(const std::string& path, const std::string& reason) {
    TellOnce(path, "save file not read: " + path + ": " + reason + "; the defaults are used");
}

// A save file is a few kilobytes; a file past this is not one as the game writes it (a damaged file
// of gigabytes, a link to a device that never ends) and was once read until memory ran out.
constexpr size_t kSaveFileLimit = 1 << 20;

// A save file, or the head of one that runs past kSaveFileLimit. False when there is none, or when it
// cannot be read: a folder in its place, a FIFO or a device, no permission, a read error. Such a file
// once threw out of the line reader, or blocked (a FIFO) or exhausted the memory (a device), before
// the title at every start; it is now taken as missing (the defaults, as for a damaged file), and a
// line on standard error says why.
// A regular file past the bound used to be taken as missing as well, so a valid slot followed by junk
// lost its progress and the next save overwrote it. The lines are read one by one and a damaged file
// keeps what was read up to the damage: a long one is read up to the bound and parsed as such. The
// line the bound cuts is dropped, lest a number cut short be read as another.
bool ReadSaveFile(const std::string& path, std::string& contents) {
    using plat::win::WholeFileResult;
    int error = 0;
    const WholeFileResult result = plat::win::ReadFileHead(path, kSaveFileLimit, &contents, &error);
    if (result == WholeFileResult::kRead) return true;
    if (result == WholeFileResult::kTooLong) {
        const size_t lastLineEnd = contents.rfind('\n');
        contents.erase(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
        TellOnce(path, "save file read in part: " + path + ": " +
                           plat::win::DescribeWholeFileResult(result, kSaveFileLimit, error) +
                           "; the rest is not read");
        return true;
    }
    if (result != WholeFileResult::kMissing) {
        TellUnreadable(path, plat::win::DescribeWholeFileResult(result, kSaveFileLimit, error));
    }
    return false;
}

// A failed write leaves the previous file as it was and the game goes on; only a line on standard
// error tells, with the reason.
void WriteSaveFile(const std::string& path, const std::string& contents) {
    std::string why;
    if (!plat::win::WriteFileAtomic(path, contents, &why)) {
        std::fprintf(stderr, "save file not written: %s (%s)\n", path.c_str(), why.c_str());
    }
}

}  // namespace

int32_t cGameData::StageIndex(int32_t world, int32_t stage) {
    int64_t index = (int64_t{world} - 1) * 10 + stage;
    return (index >= 0 && index < kStageEntries) ? static_cast<int32_t>(index) : -1;
}

void cGameData::LoadGlobal() {
    std::string text;
    if (!ReadSaveFile(GlobalFilePath(), text)) {
        seVolume = kDefaultSeVolume;
        bgmVolume = kDefaultBgmVolume;
        voiceVolume = kDefaultVoiceVolume;
        textureSmoothing = kDefaultTextureSmoothing;
        totalPlayTime = 0;
        totalGameOvers = 0;
        totalMisses = 0;
        highestWorld = 0;
        for (int32_t& s : achievementStates) s = kAchievementSecret;
        for (int32_t& m : magicCount) m = 0;
        for (int32_t& p : secretPhotos) p = 0;
        return;  // snackCount keeps what it has
    }
    std::istringstream in(text);
    LineSource src(in);
    LineNumbers volumes = src.Next(3);
    if (volumes.count >= 1) SetRanged(bgmVolume, volumes.value[0], 0, 100, kDefaultBgmVolume);
    if (volumes.count >= 2) SetRanged(seVolume, volumes.value[1], 0, 100, kDefaultSeVolume);
    if (volumes.count >= 3) SetRanged(voiceVolume, volumes.value[2], 0, 100, kDefaultVoiceVolume);
    ReadCount(src, totalPlayTime, kPlayTimeCap);
    ReadCount(src, totalGameOvers, SaveCounters::kMaxCount);
    ReadRanged(src, textureSmoothing, 0, 1, kDefaultTextureSmoothing);
    ReadCount(src, totalMisses, SaveCounters::kMaxCount);
    for (int32_t& s : achievementStates) ReadRanged(src, s, kAchievementSecret, kAchievementAchieved, 0);
    for (int32_t& m : magicCount) ReadCount(src, m, SaveCounters::kMaxMagicPickups);
    ReadCount(src, snackCount, SaveCounters::kMaxSnackCount);
    ReadRanged(src, highestWorld, 0, kWorldCount, 0);
    for (int32_t& p : secretPhotos) ReadSigned(src, p);
}

void cGameData::SaveGlobal() {
    LineWriter w;
    w.Signed(bgmVolume).Space().Signed(seVolume).Space().Signed(voiceVolume).End();
    w.Signed(totalPlayTime).End();
    w.Signed(totalGameOvers).End();
    w.Signed(textureSmoothing).End();
    w.Signed(totalMisses).End();
    for (int32_t s : achievementStates) w.Signed(s).End();
    for (int32_t m : magicCount) w.Signed(m).End();
    w.Signed(snackCount).End();
    w.Signed(highestWorld).End();
    for (int32_t p : secretPhotos) w.Signed(p).End();
    WriteSaveFile(GlobalFilePath(), w.text());
}

void cGameData::LoadSlot() {
    std::string text;
    if (!ReadSaveFile(SlotFilePath(currentSlot), text)) {
        NewGame();
        return;
    }
    std::istringstream in(text);
    LineSource src(in);
    ReadRanged(src, worldMap.currentWorld, 1, kWorldCount, 1);
    ReadCursorCell(src);
    worldMap.cursorX = (worldMap.cursorColumn + 1) * 100;
    worldMap.cursorY = (worldMap.cursorRow + 1) * 76;
    ReadSigned(src, player.lives);
    ReadCount(src, player.money, SaveCounters::kMaxMoney);
    ReadCount(src, slotMisses, SaveCounters::kMaxCount);
    int32_t playTime = ValidSlot(currentSlot) ? slotPlayTime[currentSlot] : 0;
    ReadUnsignedCount(src, playTime, kPlayTimeCap);
    if (ValidSlot(currentSlot)) slotPlayTime[currentSlot] = playTime;
    for (int32_t i = 0; i < kSavedStageEntries; ++i) {
        LineNumbers n = src.Next(3);
        if (n.count >= 1) SetSigned(stageCleared[i], n.value[0]);
        if (n.count >= 2) SetSigned(secretCleared[i], n.value[1]);
        if (n.count >= 3) SetSigned(moonShard[i], n.value[2]);
    }
    for (int32_t i = 0; i < kSavedStageEntries; ++i) ReadSigned(src, eventSeen[i]);
    UpdateWorldFlags();
    ReadUnsignedCount(src, moneySpent, SaveCounters::kMaxCount);
    ReadCount(src, retryCount, SaveCounters::kMaxCount);
    ReadCount(src, slotGameOvers, SaveCounters::kMaxCount);
    for (int32_t& s : worldSecret) ReadSigned(src, s);
    player.lives = 999;
}

void cGameData::SaveSlot() {
    LineWriter w;
    w.Signed(worldMap.currentWorld).End();
    w.Signed(worldMap.cursorColumn).Space().Signed(worldMap.cursorRow).End();
    w.Signed(player.lives).End();
    w.Signed(player.money).End();
    w.Signed(slotMisses).End();
    w.Unsigned(ValidSlot(currentSlot) ? slotPlayTime[currentSlot] : 0).End();
    for (int32_t i = 0; i < kSavedStageEntries; ++i) {
        w.Signed(stageCleared[i]).Space().Signed(secretCleared[i]).Space().Signed(moonShard[i]).End();
    }
    for (int32_t i = 0; i < kSavedStageEntries; ++i) w.Signed(eventSeen[i]).End();
    w.Unsigned(moneySpent).End();
    w.Signed(retryCount).End();
    w.Signed(slotGameOvers).End();
    for (int32_t s : worldSecret) w.Signed(s).End();
    WriteSaveFile(SlotFilePath(currentSlot), w.text());

    // Whether or not the slot file could be written, the rest of the save goes on.
    EvaluateAchievements();
    UpdateHighestWorld();
    SaveGlobal();
}

void cGameData::NewGame() {
    for (int32_t i = 0; i < kSavedStageEntries; ++i) {
        stageCleared[i] = 0;
        secretCleared[i] = 0;
        moonShard[i] = 0;
        eventSeen[i] = 0;
    }
    if (ValidSlot(currentSlot)) slotPlayTime[currentSlot] = 0;
    player.lastX = 120.0f;
    player.lastY = 120.0f;
    for (int32_t& o : worldOpen) o = 0;
    worldMap.currentWorld = 1;
    worldMap.cursorColumn = 0;
    worldMap.cursorRow = 0;
    worldMap.cursorX = 100;
    worldMap.cursorY = 76;
    slotGameOvers = 0;
    slotMisses = 0;
    moneySpent = 0;
    retryCount = 0;
    for (int32_t& s : worldSecret) s = 0;
    areaInfo.world = 1;
    areaInfo.stage = 1;
    areaInfo.area = 1;
    player.money = 100;
    player.lives = 999;
}

void cGameData::LoadSlotHeaders() {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        std::string text;
        if (!ReadSaveFile(SlotFilePath(slot), text)) {
            slotWorld[slot] = kEmptySlotWorld;
            continue;
        }
        std::istringstream in(text);
        LineSource src(in);
        ReadRanged(src, slotWorld[slot], 1, kEmptySlotWorld, kEmptySlotWorld);
        // The cursor is overwritten here; LoadSlot sets it again before the world map is used.
        ReadCursorCell(src);
        // A slot that never left its start counts as empty.
        if (worldMap.cursorColumn == 0 && worldMap.cursorRow == 0 && slotWorld[slot] == 1) {
            slotWorld[slot] = kEmptySlotWorld;
        }
        for (int line = 3; line <= 5; ++line) src.Next(0);
        ReadUnsignedCount(src, slotPlayTime[slot], kPlayTimeCap);
    }
}

void cGameData::TickPlayTime() {
    if (++tickCounter < 60) return;
    tickCounter = 0;
    if (static_cast<uint32_t>(totalPlayTime) < static_cast<uint32_t>(kPlayTimeCap)) ++totalPlayTime;
    if (sceneId != 0 && ValidSlot(currentSlot) && slotPlayTime[currentSlot] < kPlayTimeCap) {
        ++slotPlayTime[currentSlot];
    }
}

void cGameData::SetCheckpoint(float x, float y) {
    checkpoint.set = 1;
    checkpoint.world = areaInfo.world;
    checkpoint.stage = areaInfo.stage;
    checkpoint.area = areaInfo.area;
    checkpoint.x = x;
    checkpoint.y = player.magic == kSmallFormMagic ? y - 20.0f : y;
    if (areaInfo.secretStarTaken == 1) checkpoint.secretStarTaken = 1;
}

void cGameData::UpdateWorldFlags() {
    for (int32_t& o : worldOpen) o = 0;
    for (const LastStage& s : kLastStages) {
        if (s.worldOpenElement >= 0 && stageCleared[s.stageIndex] == 1) worldOpen[s.worldOpenElement] = 1;
    }
}

void cGameData::UpdateHighestWorld() {
    int32_t v = 0;
    for (const LastStage& s : kLastStages) {
        if (stageCleared[s.stageIndex] == 1) v = s.highestWorld;
    }
    if (highestWorld < v) highestWorld = v;
}
