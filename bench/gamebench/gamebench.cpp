// gamebench: what a player feels, measured in-process on the demo data set. The program's own frame
// runs on the virtual clock through the demo journey: the title's start from an input script, stage
// 1-1 (the demo's stage with the most objects) played to its goal, the world map, and stage 1-2 for
// --frames frames. One name=value line per figure:
//   startup_ms.wall, startup_ms.cpu   the program's boot to the title's first presented frame
//   load_stage_ms.1-1, load_stage_ms.1-2, load_map_ms (.wall, .cpu)   the frames that load a stage
//       (the title's start, the map's entry) or the map (the clear's exit)
// CPU figures are the whole process's (pictures are decoded on several threads).
//   frame_update_ms.<scene>.median|p99, frame_draw_ms.<scene>.median|p99   per scene (title, stage1-1,
//       map, stage1-2): drawing is the time in clears, scenes and presents, update the rest of the frame
//   frame_allocs.<scene>.median|max   the heap allocations of the main thread in a frame of the scene
//       (malloc and operator new alike, counted by alloccount; frames that load are left out here too)
//   peak_rss_mb, frames, texture_mb, sound_mb, archive_mb   (the totals at their largest)
//
//   gamebench [--frames N] [--min] [--threads N] [--data DIR]
// --frames: frames played in stage 1-2 (default 600); --min: the fastest frame instead of the median;
// --threads: the render threads (NURIHA_RENDER_THREADS); --data: a folder made by `mkdata DIR` to use
// instead of making one (it is only read: the run happens in a folder of links to it).
// Without --data the data set is made by a child process, so its memory is not in peak_rss_mb.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <time.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "game/app/GameMain.h"
#include "game/core/GameInput.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "platform/gpu/Device.h"
#include "platform/input/Input.h"
#include "platform/sound/SoundBuffer.h"
#include "tools/gamehost/DemoJourney.h"
#include "tools/gamehost/ProgramHost.h"
#include "tools/alloccount/AllocationCounter.h"
#include "tools/mkdata/DataSet.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// The CPU time of the whole process: a scene's pictures are decoded on the render threads as well as
// the main thread. The audio and music threads' share of a load is small (under a millisecond).
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The peak resident set of this process, from the kernel's own count.
double PeakRssMb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0.0;
}

struct Options {
    int frames = 600;
    bool min = false;
    int threads = 0;
    std::string data;
    std::string makeData;  // the child's job: write the data set there and exit
};

bool Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) return false;
            *out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--min") {
            o->min = true;
        } else if (a == "--frames" && value(&v)) {
            o->frames = std::atoi(v.c_str());
            if (o->frames < 1) return false;
        } else if (a == "--threads" && value(&v)) {
            o->threads = std::atoi(v.c_str());
            if (o->threads < 1) return false;
        } else if (a == "--data" && value(&v)) {
            o->data = v;
        } else if (a == "--make-data" && value(&v)) {
            o->makeData = v;
        } else {
            return false;
        }
    }
    return true;
}

// A folder of its own for the run (saves, locks), whose data entries link to the data set's.
bool LinkDataSet(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const char* name : {"data", "data.bin", "data2", "data2.bin"}) {
        if (!fs::exists(from / name)) continue;
        fs::create_symlink(fs::absolute(from / name), to / name, ec);
        if (ec) return false;
    }
    return fs::exists(to / "data.bin");
}

// The frames of one scene.
struct Scene {
    const char* name;
    std::vector<double> update, draw, allocs;
};

double Pick(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5))];
}

// Memory totals, kept at their largest.
struct Totals {
    double texture = 0, sound = 0, archive = 0;
    void Sample() {
        constexpr double kMb = 1024.0 * 1024.0;
        if (const plat::gpu::Device* d = Vela3D::GetDevice()) {
            texture = std::max(texture, static_cast<double>(d->TextureBytes()) / kMb);
        }
        sound = std::max(sound, static_cast<double>(plat::sound::SoundBuffer::HeldSampleBytes()) / kMb);
        archive = std::max(archive, static_cast<double>(VelaFile::HeldBytes()) / kMb);
    }
};

int Run(const Options& o, const fs::path& dataFolder) {
    if (!alloccount::Install()) {
        std::fprintf(stderr, "gamebench: allocations cannot be counted in this build\n");
        return 1;
    }
    const fs::path runFolder = fs::temp_directory_path() / ("gamebench-run-" + std::to_string(std::random_device{}()));
    if (!LinkDataSet(dataFolder, runFolder)) {
        std::fprintf(stderr, "gamebench: no data set in %s\n", dataFolder.c_str());
        return 1;
    }
    const fs::path script = runFolder / "input.txt";
    std::ofstream(script) << gamehost::TitleStartScript();
    if (o.threads > 0) setenv("NURIHA_RENDER_THREADS", std::to_string(o.threads).c_str(), 1);

    int status = 0;
    {
        gamehost::ProgramHost host;
        std::string error;
        const Clock::time_point wall0 = Clock::now();
        const double cpu0 = CpuMs();
        if (!host.Start(runFolder, script.string(), &error) || !host.Step()) {
            std::fprintf(stderr, "gamebench: the program did not start (%s)\n", error.c_str());
            host.Stop();
            fs::remove_all(runFolder);
            return 1;
        }
        const double startupWall = Ms(Clock::now() - wall0), startupCpu = CpuMs() - cpu0;
        int frames = 1;

        Totals totals;
        totals.Sample();
        Scene scenes[] = {{"title", {}, {}, {}}, {"stage1-1", {}, {}, {}}, {"map", {}, {}, {}}, {"stage1-2", {}, {}, {}}};
        double loadStage[2] = {0, 0}, loadStageCpu[2] = {0, 0}, loadMap = 0, loadMapCpu = 0;
        int stageLoads = 0;
        int part = 0;  // index into scenes
        gamehost::StageOnePlayer one;
        int partFrames = 0;
        // One frame: its update and drawing times go to the current scene's lists, unless the frame
        // loads the next scene.
        auto step = [&](uint16_t buttons, bool scripted) {
            if (!scripted) gamehost::HoldButtons(buttons);
            const int32_t before = sceneId;
            const uint64_t draw0 = Vela3D::DrawNanoseconds();
            const Clock::time_point t0 = Clock::now();
            const double cpu = CpuMs();
            const uint64_t allocs0 = alloccount::ThreadAllocations();
            if (!host.Step()) return false;
            const uint64_t allocs = alloccount::ThreadAllocations() - allocs0;
            const double total = Ms(Clock::now() - t0);
            const double cpuTotal = CpuMs() - cpu;
            const double draw = static_cast<double>(Vela3D::DrawNanoseconds() - draw0) / 1e6;
            ++frames;
            ++partFrames;
            if (sceneId != before) {
                if (sceneId == 5 && stageLoads < 2) {
                    loadStageCpu[stageLoads] = cpuTotal;
                    loadStage[stageLoads++] = total;
                }
                if (sceneId == 3) {
                    loadMap = total;
                    loadMapCpu = cpuTotal;
                }
                totals.Sample();
                return true;
            }
            scenes[part].update.push_back(total - draw);
            scenes[part].draw.push_back(draw);
            scenes[part].allocs.push_back(static_cast<double>(allocs));
            return true;
        };

        // The title until its start leads into stage 1-1.
        while (sceneId == 0 && partFrames < gamehost::kTitleDecideFrame + 200) {
            if (!step(0, true)) break;
        }
        if (sceneId != 5) {
            std::fprintf(stderr, "gamebench: the title's start did not lead into stage 1-1\n");
            status = 1;
        }
        plat::input::ClearScript();
        // Stage 1-1 to its goal and the clear.
        part = 1;
        partFrames = 0;
        while (status == 0 && sceneId == 5 && partFrames < 3000) {
            if (!step(one.Buttons(), false)) break;
        }
        if (status == 0 && sceneId != 3) {
            std::fprintf(stderr, "gamebench: stage 1-1 did not end on the world map (scene %d, area %d, frame %d)\n",
                         sceneId, areaInfo.area, partFrames);
            status = 1;
        }
        // The map: down the path to 1-2 and into it.
        part = 2;
        partFrames = 0;
        while (status == 0 && sceneId == 3 && partFrames < 800) {
            if (!step(partFrames < 60 ? 0 : gamehost::MapButtons(frames), false)) break;
        }
        if (status == 0 && (sceneId != 5 || areaInfo.stage != 2)) {
            std::fprintf(stderr, "gamebench: the world map did not lead into stage 1-2\n");
            status = 1;
        }
        // Stage 1-2: running right, a jump now and then.
        part = 3;
        partFrames = 0;
        while (status == 0 && sceneId == 5 && partFrames < o.frames) {
            const bool jump = partFrames % 50 >= 30;
            if (!step(jump ? kButtonRight | kButtonJump : kButtonRight, false)) break;
        }
        totals.Sample();
        host.Stop();

        if (status == 0) {
            auto print = [](const char* name, double v) { std::printf("%s=%.2f\n", name, v); };
            print("startup_ms.wall", startupWall);
            print("startup_ms.cpu", startupCpu);
            print("load_stage_ms.1-1.wall", loadStage[0]);
            print("load_stage_ms.1-1.cpu", loadStageCpu[0]);
            print("load_stage_ms.1-2.wall", loadStage[1]);
            print("load_stage_ms.1-2.cpu", loadStageCpu[1]);
            print("load_map_ms.wall", loadMap);
            print("load_map_ms.cpu", loadMapCpu);
            for (const Scene& s : scenes) {
                for (const auto& [what, list] : {std::pair{"frame_update_ms", &s.update}, std::pair{"frame_draw_ms", &s.draw}}) {
                    std::printf("%s.%s.%s=%.3f\n", what, s.name, o.min ? "min" : "median", Pick(*list, o.min ? 0.0 : 0.5));
                    std::printf("%s.%s.p99=%.3f\n", what, s.name, Pick(*list, 0.99));
                }
            }
            for (const Scene& s : scenes) {
                std::printf("frame_allocs.%s.median=%.0f\n", s.name, Pick(s.allocs, 0.5));
                std::printf("frame_allocs.%s.max=%.0f\n", s.name, Pick(s.allocs, 1.0));
            }
            print("peak_rss_mb", PeakRssMb());
            std::printf("frames=%d\n", frames);
            print("texture_mb", totals.texture);
            print("sound_mb", totals.sound);
            print("archive_mb", totals.archive);
        }
    }
    fs::remove_all(runFolder);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, &o)) {
        std::fprintf(stderr, "usage: gamebench [--frames N] [--min] [--threads N] [--data DIR]\n");
        return 2;
    }
    if (!o.makeData.empty()) {
        std::string error;
        if (!mkdata::MakeDataSet(o.makeData, {}, &error)) {
            std::fprintf(stderr, "gamebench: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (!o.data.empty()) return Run(o, o.data);

    // The data set made by a child of this program, in a folder removed afterwards.
    const fs::path made = fs::temp_directory_path() / ("gamebench-data-" + std::to_string(std::random_device{}()));
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const std::string command = "\"" + (ec ? std::string(argv[0]) : self.string()) + "\" --make-data \"" + made.string() + "\"";
    int status = std::system(command.c_str()) == 0 ? Run(o, made) : 1;
    if (status == 1 && !fs::exists(made / "data.bin")) std::fprintf(stderr, "gamebench: the data set was not made\n");
    fs::remove_all(made);
    return status;
}
