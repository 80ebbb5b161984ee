#include "game/core/PlayRecord.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace PlayRecord {

namespace {

std::array<uint32_t, kLastKind + 1> kinds{};
// A handful of talks and shops in a whole game: a short list searched by pointer (talks) or value is
// cheaper than any set, and a talk asks every drawn frame.
std::vector<const char*> talks;
std::vector<int32_t> shops;
bool ended = false;
int32_t endScene = 0;
int32_t endWorld = 0;

}  // namespace

void CountKind(int32_t kind) {
    if (kind >= 1 && kind <= kLastKind) ++kinds[static_cast<size_t>(kind)];
}

void NoteTalk(const char* name) {
    if (name == nullptr) return;
    for (const char* t : talks) {
        if (t == name) return;
    }
    // Two tables of one name are one script (a name is the script's id in the file).
    for (const char* t : talks) {
        if (std::strcmp(t, name) == 0) return;
    }
    talks.push_back(name);
}

void NoteShop(int32_t shopId) {
    if (std::find(shops.begin(), shops.end(), shopId) == shops.end()) shops.push_back(shopId);
}

void NoteEnd(int32_t scene, int32_t world) {
    ended = true;
    endScene = scene;
    endWorld = world;
}

uint32_t KindCount(int32_t kind) {
    return kind >= 1 && kind <= kLastKind ? kinds[static_cast<size_t>(kind)] : 0;
}

std::vector<std::string> Talks() { return {talks.begin(), talks.end()}; }

std::vector<int32_t> Shops() {
    std::vector<int32_t> sorted = shops;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void Reset() {
    kinds.fill(0);
    talks.clear();
    shops.clear();
    ended = false;
}

std::string Text() {
    std::string out;
    for (int32_t k = 1; k <= kLastKind; ++k) {
        if (kinds[static_cast<size_t>(k)] == 0) continue;
        out += "kind " + std::to_string(k) + " " + std::to_string(kinds[static_cast<size_t>(k)]) + "\n";
    }
    for (const char* t : talks) out += std::string("talk ") + t + "\n";
    for (int32_t s : Shops()) out += "shop " + std::to_string(s) + "\n";
    if (ended) out += "end " + std::to_string(endScene) + " " + std::to_string(endWorld) + "\n";
    return out;
}

bool Write(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    const std::string text = Text();
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace PlayRecord
