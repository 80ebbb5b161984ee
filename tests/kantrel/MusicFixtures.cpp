/*
 * Builds the test inputs. Clip encodes a generated sweep to Ogg Vorbis, decodes it back, and
 * caches both per parameter set; DecodedBytes turns the decoded samples into the byte stream the
 * players output. WriteFile puts bytes on disk, creating parent folders. MakePack lays out an
 * archive: an 8-byte header, 80-byte directory entries, then member data in order.
 */
#include "tests/kantrel/MusicFixtures.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <tuple>

#include "tools/audio/OggVorbisReader.h"
#include "tools/audio/OggVorbisWriter.h"
#include "tools/audio/TestSignal.h"

namespace musictest {

std::vector<uint8_t> OggClip::DecodedBytes() const {
    // Each signed 16-bit sample becomes two little-endian bytes, in the order the decoder gives
    // them; −1 becomes FF FF.
    std::vector<uint8_t> out(decoded.samples.size() * 2);
    for (size_t i = 0; i < decoded.samples.size(); ++i) {
        const uint16_t v = static_cast<uint16_t>(decoded.samples[i]);
        out[2 * i] = static_cast<uint8_t>(v & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return out;
}

const OggClip& Clip(int channels, int rate, size_t frames, uint32_t seed) {
    static std::mutex m;
    // The key holds all four parameters. The returned reference points into the map, whose
    // elements stay in place as others are added.
    static std::map<std::tuple<int, int, size_t, uint32_t>, OggClip> cache;
    std::lock_guard<std::mutex> lk(m);
    auto key = std::make_tuple(channels, rate, frames, seed);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    OggClip clip;
    const audiogen::Pcm pcm = audiogen::MakeSweep(channels, rate, frames, seed);
    if (!audiogen::EncodeOggVorbis(pcm, &clip.bytes) ||
        !audiogen::DecodeOggVorbis(clip.bytes, &clip.decoded)) {
        // On failure nothing is cached, so the next call tries again.
        throw std::runtime_error("cannot make an Ogg clip");
    }
    return cache.emplace(key, std::move(clip)).first->second;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("cannot write " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

namespace {
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

std::vector<uint8_t> MakePack(const std::vector<PackMember>& members) {
    // The directory is zero-filled, so any unused name bytes and bytes 64–71 of each entry stay 0.
    std::vector<uint8_t> out(8 + 80 * members.size(), 0);
    std::memcpy(out.data(), "PACK", 4);
    PutU32(out, 4, static_cast<uint32_t>(members.size()));
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t e = 8 + 80 * i;
        // Names are cut at 64 bytes; a 64-byte name gets no terminating NUL.
        std::memcpy(out.data() + e, members[i].name.data(), std::min<size_t>(members[i].name.size(), 64));
        // The offset is the current archive size, where this member's data is about to be
        // appended. For one member, that is 88.
        PutU32(out, e + 72, static_cast<uint32_t>(out.size()));
        PutU32(out, e + 76, static_cast<uint32_t>(members[i].data.size()));
        out.insert(out.end(), members[i].data.begin(), members[i].data.end());
    }
    return out;
}

}  // namespace musictest
