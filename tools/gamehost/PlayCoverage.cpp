/*
 * Lists what a game offers to be met and compares it with what play records met. Kinds come from
 * the object-kind table's rows, talk scripts from the talk tables, and shop ids from both the
 * world tables' shop nodes and the shop entrances in the data set's object files;
 * ForEachObjectFile walks those files for ShopsOfTheGame and PlacesOfKinds alike. AddRecord folds
 * record text into a RouteRecord, MissingFrom subtracts that from the offered lists, and
 * DescribeMissing turns the result into text.
 */
#include "tools/gamehost/PlayCoverage.h"

#include <cstdio>
#include <sstream>

#include "game/app/InstallGame.h"
#include "game/core/AreaFiles.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/WorldTables.h"
#include "game/core/cStageBase.h"
#include "game/objects/goals/ShopIriguti.h"
#include "game/talk/TalkScript.h"

namespace gamehost {

namespace fs = std::filesystem;

namespace {

constexpr int32_t kShopEntrance = ShopIriguti::kKind;  // an entrance's p3 is its shop

// Each object file of the data set with the area its name gives, and its lines.
template <typename Each>
void ForEachObjectFile(const fs::path& dataFolder, Each each) {
    // With an error code the iterator does not throw: a folder that cannot be opened gives an
    // empty loop, so nothing is read or added.
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dataFolder / "data" / "stage", ec)) {
        const std::string name = e.path().filename().string();
        // The length test comes first so compare is never given a start past the name's end.
        if (name.size() < 9 || name.compare(name.size() - 9, 9, "Enemy.dat") != 0) continue;
        DataArea area{};
        char rest[16] = {};
        // For "1_2_3Enemy.dat" this gives world 1, stage 2, area 3 and rest "Enemy.dat". A name of
        // another shape gets world 0 but is still read, so its shop entrances count while
        // PlacesOfKinds leaves its kinds out.
        if (std::sscanf(name.c_str(), "%d_%d_%d%15s", &area.world, &area.stage, &area.area, rest) != 4 ||
            std::string_view(rest) != "Enemy.dat")
            area = {};
        std::vector<char> buffer;
        if (!AreaFiles::ReadFileToBuffer(e.path().string(), &buffer)) continue;
        AreaFiles::ReadObjectLines(std::string_view(buffer.data(), buffer.size() - 1),
                                   [&](const AreaFiles::ObjectLine& o) { each(area, o); });
    }
}

}  // namespace

// Reads line by line, numbering from 1 for the error text; a line with no word is skipped. Each
// key takes exactly its fields, and the failed read of one more word rejects trailing text, so
// "kind 4 2 x" fails. Lines before a failing one have already changed `record`. Kind counts add:
// "kind 4 2" then "kind 4 3" leaves 5; talks and shops are sets, so repeats change nothing.
bool AddRecord(std::string_view text, RouteRecord* record, std::string* error) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        std::string rest;
        bool ok = false;
        if (key == "kind") {
            int32_t kind = 0;
            uint64_t n = 0;
            ok = (in >> kind >> n) && !(in >> rest) && kind > 0 && kind <= ObjectKindTable::kLastKind;
            if (ok) record->kinds[kind] += n;
        } else if (key == "talk") {
            std::string name;
            ok = (in >> name) && !(in >> rest);
            if (ok) record->talks.insert(name);
        } else if (key == "shop") {
            int32_t id = 0;
            ok = (in >> id) && !(in >> rest);
            if (ok) record->shops.insert(id);
        } else if (key == "end") {
            int32_t scene = 0, world = 0;
            ok = (in >> scene >> world) && !(in >> rest) && scene >= 0;
            if (ok) record->endScene = scene, record->endWorld = world;
        }
        if (!ok) {
            *error = "line " + std::to_string(number) + " \"" + line + "\"";
            return false;
        }
    }
    return true;
}

std::vector<int32_t> KindsOfTheRows() {
    InstallGame();  // the rows are the game's; this may run before any program started
    std::vector<int32_t> kinds;
    // Ascending kinds, only those the table has a row for; MissingFrom keeps this order.
    for (int32_t k = 1; k <= ObjectKindTable::kLastKind; ++k) {
        if (ObjectKindTable::Find(k) != nullptr) kinds.push_back(k);
    }
    return kinds;
}

std::vector<std::string> TalkScripts() {
    std::vector<std::string> names;
    for (const TalkLines* t : AllTalkLines()) {
        if (std::string_view(t->name) != kUnreachableTalk) names.emplace_back(t->name);
    }
    return names;
}

std::set<int32_t> ShopsOfTheGame(const fs::path& dataFolder) {
    std::set<int32_t> shops;
    for (int32_t world = 1; world <= 8; ++world) {
        const WorldTable* table = FindWorldTable(world);
        if (table == nullptr) continue;
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& n = table->nodes[i];
            // A node without an id of its own keeps the cell's.
            if (n.type == kNodeShop) shops.insert(n.shopId != 0 ? n.shopId : cStageBase{}.shopId);
        }
    }
    // The set merges an id that both a map node and an entrance give.
    ForEachObjectFile(dataFolder, [&](const DataArea&, const AreaFiles::ObjectLine& o) {
        if (o.kind == kShopEntrance) shops.insert(o.p3);
    });
    return shops;
}

Missing MissingFrom(const RouteRecord& record, const std::vector<int32_t>& kinds,
                    const std::vector<std::string>& talks, const std::set<int32_t>& shops) {
    // A kind recorded with a count of 0 is missing just like one never recorded.
    Missing m;
    for (int32_t k : kinds) {
        const auto it = record.kinds.find(k);
        if (it == record.kinds.end() || it->second == 0) m.kinds.push_back(k);
    }
    for (const std::string& t : talks) {
        if (!record.talks.contains(t)) m.talks.push_back(t);
    }
    for (int32_t s : shops) {
        if (!record.shops.contains(s)) m.shops.push_back(s);
    }
    return m;
}

std::map<int32_t, std::set<DataArea>> PlacesOfKinds(const fs::path& dataFolder) {
    std::map<int32_t, std::set<DataArea>> places;
    ForEachObjectFile(dataFolder, [&](const DataArea& area, const AreaFiles::ObjectLine& o) {
        // Files whose names gave no area (world 0) are left out, so every place listed is a parsed
        // W-S-A.
        if (area.world > 0) places[o.kind].insert(area);
    });
    return places;
}

// For kind 5 placed in 1-1-2 and 2-3-1 this appends " 5 (1-1-2 2-3-1)", areas in DataArea order,
// world first.
std::string DescribeMissing(const Missing& missing, const std::map<int32_t, std::set<DataArea>>& places) {
    std::string out = "kinds never constructed:";
    for (int32_t k : missing.kinds) {
        out += " " + std::to_string(k);
        const auto it = places.find(k);
        if (it == places.end()) {
            out += " (nowhere)";
            continue;
        }
        std::string where;
        for (const DataArea& a : it->second) {
            where += where.empty() ? " (" : " ";
            where += std::to_string(a.world) + "-" + std::to_string(a.stage) + "-" + std::to_string(a.area);
        }
        out += where + ")";
    }
    out += "\ntalks never shown:";
    for (const std::string& t : missing.talks) out += " " + t;
    out += "\nshops never opened:";
    for (int32_t s : missing.shops) out += " " + std::to_string(s);
    out += "\n";
    return out;
}

}  // namespace gamehost
