/*
 * Generates one Ogg Vorbis file per distinct file name in the BGM track table. MusicFiles sizes
 * each file by the longest loop region any of its tracks needs and keeps the first track id naming
 * it, which seeds that file's tune. BuildMusic encodes the files on a small thread pool, then adds
 * them to the tree in name order.
 */
#include "tools/mkdata/Music.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

#include "game/core/BgmTracks.h"
#include "tools/audio/DemoTune.h"
#include "tools/audio/OggVorbisWriter.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

const FamilyRegistration kMusicFamily{"music", &BuildMusic};

constexpr size_t kMarginFrames = 2 * kMusicRate;
constexpr size_t kPlainFrames = 20 * kMusicRate;

size_t TrackFrames(const BgmTrack& t) {
    switch (t.loop) {
        case BgmTrack::Loop::kSamples:
            // Start and length are frame counts here: start 100000 and length 500000 give 600000 +
            // 88200 = 688200 frames.
            return static_cast<size_t>(t.start + t.length) + kMarginFrames;
        case BgmTrack::Loop::kSeconds:
            // Seconds are turned to frames and rounded up: 30.5 s gives 1345050 + 88200.
            return static_cast<size_t>(std::ceil((t.start + t.length) * kMusicRate)) + kMarginFrames;
        case BgmTrack::Loop::kNone:
            break;
    }
    return kPlainFrames;
}

// Every file of the table with the frames it needs, and the first track id that names it.
std::map<std::string, std::pair<size_t, int32_t>> MusicFiles() {
    std::map<std::string, std::pair<size_t, int32_t>> files;
    for (int32_t id = 0; id < kBgmTrackCount; ++id) {
        const BgmTrack* t = FindBgmTrack(id);
        if (t == nullptr) continue;
        // A file named again keeps the first id as its seed and only grows to the longer need.
        auto [it, added] = files.try_emplace(t->file, TrackFrames(*t), id);
        if (!added) it->second.first = std::max(it->second.first, TrackFrames(*t));
    }
    return files;
}

}  // namespace

size_t MusicFrames(const std::string& file) {
    // The map is rebuilt on every call.
    const auto files = MusicFiles();
    auto it = files.find(file);
    return it == files.end() ? 0 : it->second.first;
}

bool BuildMusic(DataTree& tree, std::string* error) {
    struct Job {
        std::string name;
        size_t frames;
        uint32_t seed;
        std::vector<uint8_t> ogg;
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const auto& [name, need] : MusicFiles())
        jobs.push_back({name, need.first, static_cast<uint32_t>(need.second), {}});

    // The long tracks take a second or more each to encode; spread them over a few threads, longest
    // first.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.frames > b.frames; });
    std::atomic<size_t> nextJob{0};
    auto work = [&] {
        // The atomic counter hands each index to one worker, so no two threads touch the same job.
        for (size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            Job& job = jobs[i];
            const audiogen::Pcm pcm = audiogen::MakeDemoTune(kMusicRate, job.frames, job.seed);
            job.ok = audiogen::EncodeOggVorbis(pcm, &job.ogg, -0.1f);
        }
    };
    // hardware_concurrency may report 0; the clamp keeps 1 to 4 workers, the calling thread being
    // one of them.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();

    // Sorting by name makes the order of adds independent of thread timing; the first failed job
    // stops the build, leaving earlier files in the tree.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.name < b.name; });
    for (Job& job : jobs) {
        if (!job.ok) {
            if (error) *error = "cannot encode " + job.name;
            return false;
        }
        if (!tree.Add(job.name, std::move(job.ogg), error)) return false;
    }
    return true;
}

}  // namespace mkdata
