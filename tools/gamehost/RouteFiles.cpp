/*
 * Reads a route segment's text, a frame count plus the save values, met areas, talk scripts and
 * end place a run must reach and a few options, and checks a finished run against it. ReadSegment
 * turns each line into a field or a SaveCheck that keeps its own line as text; Unmet reads each
 * check's value through SaveValue from the saves and achievement states, compares the met areas,
 * talks and end place with the play record, and returns one message per shortfall.
 */
#include "tools/gamehost/RouteFiles.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "game/core/AchievementStates.h"
#include "game/core/AreaFiles.h"
#include "game/core/cGameData.h"

namespace playthrough {

namespace fs = std::filesystem;

namespace {

// "W-S" or "W-S-A" with every part a number and nothing after it.
bool ReadPlace(const std::string& word, int32_t* parts, int count) {
    // Reads `count` numbers joined by single dashes and then needs the word used up: "3-2" with
    // count 2 gives 3 and 2, "3-2x" fails at the end and "3" fails for want of a dash. A part may
    // carry its own sign, so ranges are left to the caller.
    std::istringstream in(word);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && in.get() != '-') return false;
        if (!(in >> parts[i])) return false;
    }
    return in.peek() == std::char_traits<char>::eof();
}

bool ReadNumber(const std::string& word, int64_t* value) {
    // The whole word must be a number: "12" passes, "12a" and "a" fail.
    std::istringstream in(word);
    return (in >> *value) && in.peek() == std::char_traits<char>::eof();
}

bool ValidStage(int32_t world, int32_t stage) {
    // The range tests run before StageIndex, so it only sees worlds 1-9 and stages 0-9; a pair it
    // gives no index for is rejected too.
    return world >= 1 && world <= 9 && stage >= 0 && stage <= 9 && cGameData::StageIndex(world, stage) >= 0;
}

}  // namespace

// Starts from an empty Segment, so on failure it holds what the lines before the bad one set. Text
// after '#' is dropped before the line is split and before it is quoted in an error or kept as a
// check's text. Keys that set a field keep the last value; check, area and talk lines append.
bool ReadSegment(std::string_view text, Segment* segment, std::string* error) {
    *segment = Segment{};
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        auto fail = [&](const char* why) {
            *error = "line " + std::to_string(number) + " \"" + line + "\": " + why;
            return false;
        };
        const std::string& key = words[0];
        int64_t n = 0, v = 0;
        SaveCheck check;
        check.text = line;
        if (key == "frames") {
            // Refusing 0 here is what lets the test after the loop read frames == 0 as no frames
            // line at all.
            if (words.size() != 2 || !ReadNumber(words[1], &n) || n <= 0) return fail("frames takes a positive count");
            segment->frames = static_cast<uint64_t>(n);
        } else if (key == "cleared" || key == "secret" || key == "shard") {
            int32_t place[2];
            if (words.size() != 3 || !ReadPlace(words[1], place, 2) || !ValidStage(place[0], place[1]) ||
                !ReadNumber(words[2], &v))
                return fail("takes a stage W-S and a value");
            check.field = key == "cleared" ? SaveField::kCleared : key == "secret" ? SaveField::kSecret : SaveField::kShard;
            check.world = place[0];
            check.stage = place[1];
            check.value = static_cast<int32_t>(v);
            segment->checks.push_back(check);
        } else if (key == "cleared-count" || key == "secret-count" || key == "shard-count") {
            if (words.size() != 2 || !ReadNumber(words[1], &v) || v < 0) return fail("takes a count");
            check.field = key == "cleared-count"  ? SaveField::kClearedCount
                          : key == "secret-count" ? SaveField::kSecretCount
                                                  : SaveField::kShardCount;
            check.value = static_cast<int32_t>(v);
            segment->checks.push_back(check);
        } else if (key == "world-open") {
            // Only worlds 2-8, which SaveValue maps to flags 0 to 6.
            if (words.size() != 3 || !ReadNumber(words[1], &n) || n < 2 || n > 8 || !ReadNumber(words[2], &v))
                return fail("takes a world 2-8 and a value");
            check.field = SaveField::kWorldOpen;
            check.world = static_cast<int32_t>(n);
            check.value = static_cast<int32_t>(v);
            segment->checks.push_back(check);
        } else if (key == "achievement") {
            // Kept below kAchievementCount because SaveValue reads achievements[check.index] with
            // no check of its own.
            if (words.size() != 3 || !ReadNumber(words[1], &n) || n < 0 || n >= kAchievementCount ||
                !ReadNumber(words[2], &v))
                return fail("takes an achievement and a state");
            check.field = SaveField::kAchievement;
            check.index = static_cast<int32_t>(n);
            check.value = static_cast<int32_t>(v);
            segment->checks.push_back(check);
        } else if (key == "met-area") {
            AreaPlace p{};
            int32_t place[3];
            // World and stage must name a real stage and the area start at 1, so "1-2-0" fails.
            if (words.size() != 2 || !ReadPlace(words[1], place, 3) || !ValidStage(place[0], place[1]) || place[2] < 1)
                return fail("takes an area W-S-A");
            p = {place[0], place[1], place[2]};
            segment->metAreas.push_back(p);
        } else if (key == "talked") {
            if (words.size() != 2) return fail("takes a talk script's name");
            segment->talked.push_back(words[1]);
        } else if (key == "same-on-real-clock") {
            if (words.size() != 2 || !ReadNumber(words[1], &n) || n <= 0) return fail("takes a positive frame count");
            segment->realClockFrames = static_cast<uint64_t>(n);
        } else if (key == "plain-build-only") {
            if (words.size() != 1) return fail("takes nothing");
            segment->plainBuildOnly = true;
        } else if (key == "ends-at") {
            // Either "ends-at title", which sets world 0, or "ends-at map N" with N in 1-8.
            if (words.size() == 2 && words[1] == "title") {
                segment->endScene = kTitleScene;
                segment->endWorld = 0;
            } else if (words.size() == 3 && words[1] == "map" && ReadNumber(words[2], &n) && n >= 1 && n <= 8) {
                segment->endScene = kWorldMapScene;
                segment->endWorld = static_cast<int32_t>(n);
            } else {
                return fail("takes title, or map and a world 1-8");
            }
        } else if (key == "arena-wait") {
            if (words.size() != 2 || !ReadNumber(words[1], &n) || n < 0 || n > 1000000)
                return fail("takes a frame count");
            segment->arenaWait = static_cast<int32_t>(n);
        } else if (key == "end-saves") {
            if (words.size() != 2) return fail("takes a folder");
            segment->endSaves = words[1];
        } else {
            return fail("unknown line");
        }
    }
    if (segment->frames == 0) {
        *error = "no frames line";
        return false;
    }
    return true;
}

int32_t SaveValue(const SaveCheck& check, const cGameData& data, const int32_t* achievements) {
    // Counts the entries equal to exactly 1 among the first kSavedStageEntries; other values do
    // not count.
    auto count = [](const int32_t* flags) {
        return static_cast<int32_t>(std::count(flags, flags + cGameData::kSavedStageEntries, 1));
    };
    // Only the three per-stage cases read this index, and ReadSegment accepted their world and
    // stage only where it is non-negative.
    const int32_t stage = cGameData::StageIndex(check.world, check.stage);
    switch (check.field) {
        case SaveField::kCleared: return data.stageCleared[stage];
        case SaveField::kSecret: return data.secretCleared[stage];
        case SaveField::kShard: return data.moonShard[stage];
        case SaveField::kClearedCount: return count(data.stageCleared);
        case SaveField::kSecretCount: return count(data.secretCleared);
        case SaveField::kShardCount: return count(data.moonShard);
        // The world-select door's own test: worlds 1 and 2 share the first flag.
        case SaveField::kWorldOpen: return data.worldOpen[check.world <= 2 ? 0 : check.world - 2];
        case SaveField::kAchievement: return achievements[check.index];
    }
    // Reached only for a field no case names.
    return -1;
}

std::vector<std::string> Unmet(const Segment& segment, const cGameData& data, const int32_t* achievements,
                               const gamehost::RouteRecord& met, const fs::path& dataFolder) {
    std::vector<std::string> unmet;
    for (const SaveCheck& check : segment.checks) {
        const int32_t value = SaveValue(check, data, achievements);
        // Each message starts with the check's own line, e.g. "cleared 1-2 1: the saves hold 0".
        if (value != check.value) unmet.push_back(check.text + ": the saves hold " + std::to_string(value));
    }
    for (const AreaPlace& p : segment.metAreas) {
        const std::string area =
            std::to_string(p.world) + "-" + std::to_string(p.stage) + "-" + std::to_string(p.area);
        // Kinds are looked up in the whole run's record, not per area: a kind counts as met if any
        // area constructed it. A file that cannot be read or lists nothing yields one message.
        const std::set<int32_t> kinds = KindsOfObjectFile(dataFolder / AreaFiles::ObjectFileName(p.world, p.stage, p.area));
        if (kinds.empty()) unmet.push_back("met-area " + area + ": its object file lists no object");
        for (const int32_t k : kinds) {
            const auto count = met.kinds.find(k);
            if (count == met.kinds.end() || count->second == 0)
                unmet.push_back("met-area " + area + ": kind " + std::to_string(k) + " never constructed");
        }
    }
    for (const std::string& talk : segment.talked) {
        if (!met.talks.contains(talk)) unmet.push_back("talked " + talk + ": it showed no line");
    }
    // Checked only when the segment set an end place; the scene is compared first and the world
    // only when both are the world map.
    if (segment.endScene >= 0) {
        if (met.endScene != segment.endScene) {
            unmet.push_back("ends-at: the last frame's scene is " + std::to_string(met.endScene) + ", not " +
                            std::to_string(segment.endScene));
        } else if (segment.endScene == kWorldMapScene && met.endWorld != segment.endWorld) {
            unmet.push_back("ends-at map " + std::to_string(segment.endWorld) + ": the map shows world " +
                            std::to_string(met.endWorld));
        }
    }
    return unmet;
}

std::set<int32_t> KindsOfObjectFile(const fs::path& file) {
    std::vector<char> buffer;
    std::set<int32_t> kinds;
    // An unreadable file gives an empty set, which Unmet reports.
    if (!AreaFiles::ReadFileToBuffer(file.string(), &buffer)) return kinds;
    AreaFiles::ReadObjectLines(std::string_view(buffer.data(), buffer.size() - 1),
                               [&](const AreaFiles::ObjectLine& o) { kinds.insert(o.kind); });
    return kinds;
}

}  // namespace playthrough
