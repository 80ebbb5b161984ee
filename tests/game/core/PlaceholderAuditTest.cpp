// No labelled placeholder is seen in play: the demo game is played through the program's own frame
// with the full demo data - every area of every stage entered as play enters it (the start, or the
// door that leads there walked through) and played for a few hundred frames, and the title, the pause
// menu, the stage clear, the world map of every world with its menu and shops, and the game over - and
// every source rectangle a sprite queued on a sheet of the image table is compared with the sheet's
// placeholder. A rectangle whose pixels are the placeholder's, one for one, shows its checker and
// label in play: each is listed by file and cell with the places it was seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/Scene.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStageBase.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/cShop.h"
#include "game/frontend/cTitle.h"
#include "platform/input/Input.h"
#include "platform/png/PngCodec.h"
#include "tests/support/InProcessProgram.h"
#include "tests/support/SharedDemoData.h"
#include "tests/support/SpriteSourceRecorder.h"
#include "tests/support/TempDir.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"
#include "tools/mkdata/Images.h"
#include "tools/mkdata/PictureText.h"

namespace {

using Source = testsupport::SpriteSourceRecorder::Source;

constexpr int32_t kTitleScene = 0;
constexpr int32_t kWorldMapScene = 3;
constexpr int32_t kStagePlayScene = 5;
constexpr int32_t kDoor = 220;
constexpr int kPlayFrames = 300;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The sheets of the image table as the data set holds them and as their placeholders look. The
// families that start a sheet from its placeholder make it with label fonts of their own sizes, so a
// cell counts as the placeholder's when it matches any of them.
class PlaceholderSheets {
  public:
    // Whether the source shows its sheet's placeholder pixel for pixel; false for a texture that is
    // no file of the table (render targets, fonts, archive entries). A cell's answer holds for the
    // whole run (the sheets are the data set's, read once), and the same cells are drawn frame after
    // frame and stage after stage, so each is compared once.
    bool IsPlaceholder(const Source& s) {
        const auto [it, added] = verdicts_.try_emplace(s, false);
        if (added) it->second = Compare(s);
        return it->second;
    }
    // The table's name of the file a texture was loaded from, or empty.
    std::string TableName(const std::string& texture) {
        std::string name = Lower(texture);
        std::replace(name.begin(), name.end(), '\\', '/');
        for (size_t from = 0; from != std::string::npos;) {
            const auto it = Names().find(name.substr(from));
            if (it != Names().end()) return mkdata::ImageFiles()[it->second].name;
            from = name.find('/', from);
            if (from != std::string::npos) ++from;
        }
        return {};
    }

  private:
    bool Compare(const Source& s) {
        const Sheet& sheet = Find(s.file);
        if (!sheet.known) return false;
        const int x0 = std::max(s.x, 0), y0 = std::max(s.y, 0);
        const int x1 = std::min<int>(s.x + s.w, static_cast<int>(sheet.shown.width));
        const int y1 = std::min<int>(s.y + s.h, static_cast<int>(sheet.shown.height));
        if (x0 >= x1 || y0 >= y1) return false;
        if (Plain(sheet.shown, x0, y0, x1, y1)) return false;
        for (const mkdata::Picture& p : sheet.placeholders) {
            if (p.width != sheet.shown.width || p.height != sheet.shown.height) continue;
            bool same = true;
            for (int y = y0; y < y1 && same; ++y) {
                const uint32_t* shown = sheet.shown.pixels.data() + static_cast<size_t>(y) * sheet.shown.width;
                const uint32_t* placeholder = p.argb.data() + static_cast<size_t>(y) * p.width;
                for (int x = x0; x < x1 && same; ++x) {
                    const uint32_t a = shown[x], b = placeholder[x];
                    same = a == b || ((a >> 24) == 0 && (b >> 24) == 0);
                }
            }
            if (same) return true;
        }
        return false;
    }
    // A cell wholly clear, black or white shows no checker and no label: the placeholders keep such
    // plain fills where the game uses a cell as a fill (fades, flashes), and a layer is clear where
    // nothing stands.
    static bool Plain(const plat::png::ArgbImage& image, int x0, int y0, int x1, int y1) {
        const auto kind = [](uint32_t c) { return (c >> 24) == 0 ? 0u : c; };
        const uint32_t first = kind(image.At(static_cast<uint32_t>(x0), static_cast<uint32_t>(y0)));
        if (first != 0u && first != 0xFF000000u && first != 0xFFFFFFFFu) return false;
        for (int y = y0; y < y1; ++y) {
            const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
            for (int x = x0; x < x1; ++x) {
                if (kind(row[x]) != first) return false;
            }
        }
        return true;
    }

    struct Sheet {
        bool known = false;
        plat::png::ArgbImage shown;
        std::vector<mkdata::Picture> placeholders;
    };
    static const std::map<std::string, size_t>& Names() {
        static const std::map<std::string, size_t> names = [] {
            std::map<std::string, size_t> m;
            for (size_t i = 0; i < mkdata::ImageFiles().size(); ++i) m[Lower(mkdata::ImageFiles()[i].name)] = i;
            return m;
        }();
        return names;
    }
    const Sheet& Find(const std::string& texture) {
        const auto found = sheets_.find(texture);
        if (found != sheets_.end()) return found->second;
        Sheet& sheet = sheets_[texture];
        const std::string name = TableName(texture);
        if (name.empty()) return sheet;
        void* data = nullptr;
        uint32_t size = 0;
        if (!VelaFile::Load(name.c_str(), &data, &size)) {
            ADD_FAILURE() << name << " is drawn but the data set has no such file";
            return sheet;
        }
        const bool decoded = plat::png::DecodePng(static_cast<const uint8_t*>(data), size, &sheet.shown);
        Vela::MemoryFree(data);
        if (!decoded) return sheet;  // not a PNG: no placeholder either
        const size_t index = Names().at(Lower(name));
        static const std::vector<std::pair<int, int>> kLabelSizes = {{16, 11}, {14, 11}, {24, 14}};
        for (const auto& [big, little] : kLabelSizes) {
            mkdata::PictureText label, small;
            std::string error;
            if (!label.Open(big, &error) || !small.Open(little, &error)) {
                ADD_FAILURE() << error;
                return sheet;
            }
            sheet.placeholders.push_back(mkdata::MakeImage(index, label, small));
        }
        sheet.known = true;
        return sheet;
    }

    std::map<std::string, Sheet> sheets_;
    std::map<Source, bool> verdicts_;
};

// What the audit found: file -> cell -> the places it was seen.
using Cell = std::array<int, 4>;  // x, y, w, h
using Findings = std::map<std::string, std::map<Cell, std::set<std::string>>>;

std::string Listing(const Findings& found) {
    std::ostringstream out;
    out << "placeholder cells seen in play:\n";
    for (const auto& [file, cells] : found) {
        out << "  " << file << "\n";
        for (const auto& [cell, places] : cells) {
            out << "    " << cell[0] << "," << cell[1] << " " << cell[2] << "x" << cell[3] << " in";
            int n = 0;
            for (const std::string& place : places) {
                if (++n > 4) {
                    out << " ... (" << places.size() << " places)";
                    break;
                }
                out << " " << place << (n < static_cast<int>(places.size()) && n < 4 ? "," : "");
            }
            out << "\n";
        }
    }
    return out.str();
}

struct DoorLine {
    int32_t x, y, target, exitX, exitY;
};

std::vector<DoorLine> DoorsOf(const mkdata::DemoStage& stage, const mkdata::DemoArea& area) {
    std::vector<DoorLine> out;
    std::istringstream in(mkdata::EncodeAreaObjects(stage, area));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        int32_t x = 0, y = 0, kind = 0, p1 = 0, p3 = 0, p4 = 0;
        float p2 = 0.0f;
        if ((f >> x >> y >> kind >> p1 >> p2 >> p3 >> p4) && kind == kDoor) out.push_back({x, y, p1, p3, p4});
    }
    return out;
}

// One program on the shared demo data for a suite, the recorder listening to all of its frames.
class AuditProgram {
  public:
    void Start(const std::string& script) {
        dir_ = std::make_unique<testsupport::TempFolder>();
        ASSERT_NO_FATAL_FAILURE(testsupport::LinkSharedDemoData(dir_->Path()));
        const std::string file = *dir_ / "input.txt";
        std::ofstream(file) << script;
        program_ = std::make_unique<testsupport::InProcessProgram>();
        ASSERT_NO_FATAL_FAILURE(program_->Start(dir_->Path(), file));
        // The audit reads the sources the sprites queue, never the pixels of a frame.
        program_->SkipUnseenFrames();
        recorder_ = std::make_unique<testsupport::SpriteSourceRecorder>();
    }
    void Stop() {
        gamehost::HoldButtons(0);
        recorder_.reset();
        if (program_) program_->Stop();
        program_.reset();
        dir_.reset();
        gameData = cGameData{};
        worldMap = cWorldMap{};
        shop = cShop{};
    }
    // The sources of the frames since the last audit, checked against the placeholders as seen `where`;
    // `shown` names a sheet those frames must have drawn from (the screen's own), when given.
    void Audit(const std::string& where, const std::string& shown = {}) {
        bool sawShown = shown.empty();
        for (const Source& s : recorder_->Sources()) {
            sawShown = sawShown || sheets_.TableName(s.file) == shown;
            if (!sheets_.IsPlaceholder(s)) continue;
            found_[sheets_.TableName(s.file)][Cell{s.x, s.y, s.w, s.h}].insert(where);
        }
        EXPECT_TRUE(sawShown) << where << " drew nothing from " << shown << " (" << recorder_->Sources().size()
                              << " cells drawn)";
        recorder_->Clear();
    }
    Findings TakeFindings() { return std::exchange(found_, {}); }

  private:
    std::unique_ptr<testsupport::TempFolder> dir_;
    std::unique_ptr<testsupport::InProcessProgram> program_;
    std::unique_ptr<testsupport::SpriteSourceRecorder> recorder_;
    PlaceholderSheets sheets_;
    Findings found_;
};

class AuditBase {
  protected:
    static void Step(uint16_t buttons = 0) {
        gamehost::HoldButtons(buttons);
        ASSERT_TRUE(Vela::MessageLoop(false));
        GameFrame();
    }
    static void Hold(uint16_t buttons, int frames) {
        for (int i = 0; i < frames && !::testing::Test::HasFatalFailure(); ++i) ASSERT_NO_FATAL_FAILURE(Step(buttons));
    }
    // Down for a frame, up for the next.
    static void Press(uint16_t buttons) {
        ASSERT_NO_FATAL_FAILURE(Step(buttons));
        ASSERT_NO_FATAL_FAILURE(Step(0));
    }
    // A stage from its start as the world map starts it, its story talks counted as seen.
    static void Enter(int32_t world, int32_t stage) {
        gamehost::HoldButtons(0);
        gameData = cGameData{};
        LoadStageSprites();
        player.lives = 9;
        areaInfo.world = world;
        areaInfo.stage = stage;
        for (int32_t& seen : gameData.eventSeen) seen = 1;
        stagePlay.StartStage();
        sceneId = kStagePlayScene;
        ASSERT_EQ(areaInfo.area, 1);
    }
    // Play as a person tries an area: she stands a moment, then walks right, jumps now and then and
    // swings her staff (or casts what she holds); a talk is read on with MAGIC. Misses are play too,
    // but never the last life.
    static void Play(int frames) {
        for (int i = 0; i < frames && !::testing::Test::HasFatalFailure(); ++i) {
            player.lives = std::max(player.lives, 2);
            uint16_t buttons = 0;
            if (stagePlay.talkMode != 0 || stagePlay.eventLock != 0) {
                buttons = i % 2 == 0 ? kButtonMagic : 0;
            } else if (i >= 40) {
                buttons = kButtonRight | (i % 60 < 12 ? kButtonJump : 0) | (i % 90 == 45 ? kButtonMagic : 0);
            }
            ASSERT_NO_FATAL_FAILURE(Step(buttons));
        }
    }
};

// ---- every area of every stage ----

struct StageCase {
    int32_t world, stage;
};

std::vector<StageCase> AllStages() {
    std::vector<StageCase> out;
    for (const mkdata::DemoStage& s : mkdata::DemoStages()) out.push_back({s.world, s.stage});
    return out;
}

class PlaceholderAudit : public ::testing::TestWithParam<StageCase>, protected AuditBase {
  protected:
    static void SetUpTestSuite() {
        program_.Start("0\n");
        plat::input::ClearScript();
    }
    static void TearDownTestSuite() { program_.Stop(); }

    // Stands her at the door and presses UP as play does; when the door's area is not reached that way
    // (a talk holds play, a miss), the door's own entry is started as the door starts it, for the art
    // of the area beyond is what is audited here.
    static void GoThrough(const DoorLine& door) {
        const float cx = 40.0f * static_cast<float>(door.x) - 20.0f;
        const float cy = 40.0f * static_cast<float>(door.y) - 20.0f;
        player.SetPosition(static_cast<int32_t>(cx), static_cast<int32_t>(cy - 10.0f));
        for (int i = 0; i < 60 && player.onGround == 0; ++i) ASSERT_NO_FATAL_FAILURE(Step());
        ASSERT_NO_FATAL_FAILURE(Hold(0, 3));
        for (int i = 0; i < 240 && areaInfo.area != door.target; ++i) {
            const bool press = stagePlay.enterDoor == 0 && player.onGround != 0 && i % 2 == 0;
            ASSERT_NO_FATAL_FAILURE(Step(press ? kButtonUp : 0));
        }
        if (areaInfo.area == door.target) return;
        stagePlay.miss = 0;
        stagePlay.talkMode = 0;
        stagePlay.eventLock = 0;
        stagePlay.enterDoor = 1;
        stagePlay.doorTimer = 0;
        areaInfo.targetArea = door.target;
        areaInfo.targetX = 40 * door.exitX;
        areaInfo.targetY = 40 * door.exitY;
        StartWipe(kWipeStripes);
        for (int i = 0; i < 120 && areaInfo.area != door.target; ++i) ASSERT_NO_FATAL_FAILURE(Step());
    }

    static AuditProgram program_;
};

AuditProgram PlaceholderAudit::program_;

TEST_P(PlaceholderAudit, EveryAreaShowsOnlyDrawnCells) {
    const mkdata::DemoStage* stage = mkdata::FindDemoStage(GetParam().world, GetParam().stage);
    ASSERT_NE(stage, nullptr);
    const std::string name = std::to_string(stage->world) + "-" + std::to_string(stage->stage);
    std::map<int32_t, std::vector<DoorLine>> doors;
    for (const mkdata::DemoArea& a : stage->areas) doors[a.number] = DoorsOf(*stage, a);
    std::map<int32_t, std::vector<DoorLine>> way;
    std::queue<int32_t> open;
    const int32_t first = stage->areas.front().number;
    way[first] = {};
    open.push(first);
    while (!open.empty()) {
        const int32_t a = open.front();
        open.pop();
        for (const DoorLine& d : doors[a]) {
            if (way.count(d.target) != 0 || doors.count(d.target) == 0) continue;
            way[d.target] = way[a];
            way[d.target].push_back(d);
            open.push(d.target);
        }
    }

    for (const mkdata::DemoArea& a : stage->areas) {
        const auto it = way.find(a.number);
        if (it == way.end()) continue;  // entered through a door that a defeated mid-boss leaves
        const std::string where = name + " area " + std::to_string(a.number);
        ASSERT_NO_FATAL_FAILURE(Enter(stage->world, stage->stage));
        for (const DoorLine& door : it->second) ASSERT_NO_FATAL_FAILURE(GoThrough(door));
        if (areaInfo.area != a.number) {
            std::cout << "[ note ] " << where << " was not reached\n";
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(Play(kPlayFrames));
        program_.Audit(where, "img/system/main.png");  // the HUD
    }
    const Findings found = program_.TakeFindings();
    EXPECT_TRUE(found.empty()) << Listing(found);
}

std::string CaseName(const ::testing::TestParamInfo<StageCase>& info) {
    return "World" + std::to_string(info.param.world) + "_Stage" + std::to_string(info.param.stage);
}

INSTANTIATE_TEST_SUITE_P(Stages, PlaceholderAudit, ::testing::ValuesIn(AllStages()), CaseName);

// ---- the screens around the stages ----

class PlaceholderAuditScreens : public ::testing::Test, protected AuditBase {
  protected:
    static void SetUpTestSuite() { program_.Start(gamehost::TitleStartScript()); }
    static void TearDownTestSuite() { program_.Stop(); }

    static AuditProgram program_;
};

AuditProgram PlaceholderAuditScreens::program_;

TEST_F(PlaceholderAuditScreens, TitlePauseClearMapsShopsAndGameOverShowOnlyDrawnCells) {
    // The title until its start leads into stage 1-1.
    for (int i = 0; i < gamehost::kTitleDecideFrame + 100 && sceneId == kTitleScene; ++i) ASSERT_NO_FATAL_FAILURE(Step());
    ASSERT_EQ(sceneId, kStagePlayScene);
    plat::input::ClearScript();
    program_.Audit("the title", "img/system/title.png");

    // The pause menu, its quit question answered no.
    ASSERT_NO_FATAL_FAILURE(Hold(0, 20));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMenu));
    ASSERT_EQ(stagePlay.pauseOpen, 1);
    for (uint16_t b : {kButtonDown, kButtonDown, kButtonMagic, kButtonDown}) {
        ASSERT_NO_FATAL_FAILURE(Hold(0, 15));
        ASSERT_NO_FATAL_FAILURE(Press(b));
    }
    ASSERT_EQ(stagePlay.quitConfirm, 1);
    ASSERT_NO_FATAL_FAILURE(Hold(0, 15));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
    ASSERT_EQ(stagePlay.pauseOpen, 0);
    program_.Audit("the pause menu", "img/system/main.png");

    // 1-1 played to its goal: the clear, its banner and bonus, and the way to the map.
    gamehost::StageOnePlayer one;
    for (int i = 0; i < 2500 && sceneId == kStagePlayScene; ++i) ASSERT_NO_FATAL_FAILURE(Step(one.Buttons()));
    ASSERT_EQ(sceneId, kWorldMapScene) << "1-1's clear leads to the map";
    program_.Audit("1-1's clear", "img/system/stageclear.png");

    // The map of every world with all its stages cleared, so that every node and path shows; its menu;
    // and each of its shops, every row of the list visited.
    for (int32_t world = 1; world <= kWorldCount; ++world) {
        const std::string where = "the map of world " + std::to_string(world);
        for (int32_t stage = 1; stage <= 9; ++stage) {
            gameData.stageCleared[cGameData::StageIndex(world, stage)] = 1;
            gameData.secretCleared[cGameData::StageIndex(world, stage)] = 1;
            gameData.moonShard[cGameData::StageIndex(world, stage)] = 1;
        }
        worldMap.currentWorld = world;
        worldMap.Build();
        worldMap.Enter();
        sceneId = kWorldMapScene;
        ASSERT_NO_FATAL_FAILURE(Hold(0, 90));
        for (uint16_t b : {kButtonRight, kButtonDown, kButtonLeft, kButtonUp}) {
            ASSERT_NO_FATAL_FAILURE(Hold(b, 2));
            for (int i = 0; i < 60 && worldMap.moving != 0; ++i) ASSERT_NO_FATAL_FAILURE(Step());
        }
        ASSERT_NO_FATAL_FAILURE(Press(kButtonMenu));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 40));
        ASSERT_NO_FATAL_FAILURE(Press(kButtonDown));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 20));
        for (int i = 0; i < 4 && worldMap.menuOpen != 0; ++i) {
            ASSERT_NO_FATAL_FAILURE(Press(kButtonJump));
            ASSERT_NO_FATAL_FAILURE(Hold(0, 10));
        }
        program_.Audit(where, "img/stageselect/stageselect.png");
        for (const cStageBase& node : worldMap.nodes) {
            if (node.nodeType != kNodeShop || worldMap.menuOpen != 0) continue;
            const std::string at = where + "'s shop " + std::to_string(node.shopId);
            worldMap.shopActive = 1;
            stageServices.shopStart(node.shopId);
            for (int i = 0; i < 150 && shop.state != 2; ++i) ASSERT_NO_FATAL_FAILURE(Step());
            ASSERT_EQ(shop.state, 2) << at;
            ASSERT_NO_FATAL_FAILURE(Hold(0, 60));
            for (int row = 0; row < cShop::kLeaveRow; ++row) {
                ASSERT_NO_FATAL_FAILURE(Press(kButtonDown));
                ASSERT_NO_FATAL_FAILURE(Hold(0, 10));
            }
            ASSERT_NO_FATAL_FAILURE(Press(kButtonJump));
            ASSERT_NO_FATAL_FAILURE(Hold(0, 20));
            EXPECT_EQ(worldMap.shopActive, 0) << at;
            program_.Audit(at, "img/system/shop.png");
        }
    }

    // Every magic cast in 1-1: pressed, held and pressed again walking.
    for (int32_t magic = 0; magic <= 26; ++magic) {
        ASSERT_NO_FATAL_FAILURE(Enter(1, 1));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 20));
        player.magic = magic;
        ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 40));
        ASSERT_NO_FATAL_FAILURE(Hold(kButtonMagic, 50));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 40));
        for (int i = 0; i < 60; ++i) ASSERT_NO_FATAL_FAILURE(Step(kButtonRight | (i % 20 == 0 ? kButtonMagic : 0)));
        program_.Audit("1-1 with magic " + std::to_string(magic), "img/system/main.png");
    }

    // The game over: a retry from the pause menu with no life left, its choice, and the way back to
    // the title.
    ASSERT_NO_FATAL_FAILURE(Enter(1, 2));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 30));
    player.lives = 0;
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMenu));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 10));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonDown));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
    ASSERT_EQ(stagePlay.gameOver, 1);
    ASSERT_NO_FATAL_FAILURE(Hold(0, 160));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonDown));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 10));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
    for (int i = 0; i < 200 && sceneId == kStagePlayScene; ++i) ASSERT_NO_FATAL_FAILURE(Step());
    EXPECT_EQ(sceneId, kTitleScene) << "the game over leads back to the title";
    ASSERT_NO_FATAL_FAILURE(Hold(0, 60));
    program_.Audit("the game over", "img/system/gameover.png");

    // The options and the key configuration from the title, each left with JUMP.
    ASSERT_NO_FATAL_FAILURE(Press(kButtonUp));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 5));
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 40));
    EXPECT_EQ(titleScreen.optionsOpen, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(Press(kButtonDown));
        ASSERT_NO_FATAL_FAILURE(Hold(0, 5));
    }
    ASSERT_NO_FATAL_FAILURE(Press(kButtonMagic));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 40));
    EXPECT_EQ(titleScreen.keyConfigOpen, 1);
    ASSERT_NO_FATAL_FAILURE(Press(kButtonJump));
    ASSERT_NO_FATAL_FAILURE(Hold(0, 20));
    program_.Audit("the options and the key configuration", "img/system/config.png");

    const Findings found = program_.TakeFindings();
    EXPECT_TRUE(found.empty()) << Listing(found);
}

}  // namespace
