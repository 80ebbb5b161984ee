// The demo music: a file for every track of the game's table, each an Ogg Vorbis stream at 44,100 Hz
// long enough for the loop region the game gives it, placed where the music library finds it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/core/BgmTracks.h"
#include "kantrel/FileLookup.h"
#include "kantrel/OggDecoder.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Music.h"

namespace {

TEST(MkdataMusic, EveryTrackFileIsLongEnoughForItsLoopRegion) {
    testsupport::TempFolder dir;
    std::string error;
    ASSERT_TRUE(mkdata::MakeDataSet(dir.Path().string(), {"music"}, &error)) << error;
    FileLookup files;
    ASSERT_TRUE(files.RegisterRootPath(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str()));
    ASSERT_TRUE(files.RegisterRootPath(1, (dir / "data").c_str(), (dir / "data.bin").c_str()));

    std::set<std::string> names;
    for (int32_t id = 0; id < kBgmTrackCount; ++id) {
        const BgmTrack* t = FindBgmTrack(id);
        if (t == nullptr) continue;
        SCOPED_TRACE(t->file);
        names.insert(t->file);
        PackIndexEntry e;
        ASSERT_TRUE(files.LocateFile(t->file, &e));
        EXPECT_GT(e.size, 0u);  // an archive member, stored as it is
        OggDecoder d;
        ASSERT_TRUE(d.Open(e.path.c_str(), e.offset, e.size));
        EXPECT_EQ(d.GetFormatPointer()->samplesPerSec, 44100u);
        const double frames = d.GetSize() / d.GetFormatPointer()->blockAlign;
        double loopEnd = 0;
        if (t->loop == BgmTrack::Loop::kSamples) loopEnd = t->start + t->length;
        if (t->loop == BgmTrack::Loop::kSeconds) loopEnd = std::ceil((t->start + t->length) * 44100);
        // Past the loop end by a little: the stream wraps at the loop end, not at the data's end.
        EXPECT_GT(frames, loopEnd + 44100) << frames;
        EXPECT_EQ(static_cast<size_t>(frames), mkdata::MusicFrames(t->file));
    }
    EXPECT_EQ(names.size(), 31u);
    EXPECT_EQ(mkdata::MusicFrames("BGM/none.ogg"), 0u);
    EXPECT_EQ(mkdata::MusicFrames("BGM/w2.ogg"), 20u * 44100);
}

}  // namespace
