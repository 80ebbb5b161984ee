/*
 * Encodes interleaved 16-bit PCM with libvorbisenc at variable bit rate. The three header packets
 * are flushed onto their own pages first. The audio is then fed as floats in 4096-frame chunks,
 * and each finished block is turned into packets and pages appended to out. A final zero-length
 * write tells the encoder the input is over, and the loop stops after the end-of-stream page or a
 * last flush.
 */
#include "tools/audio/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>

namespace audiogen {

namespace {

void AppendPage(const ogg_page& page, std::vector<uint8_t>* out) {
    out->insert(out->end(), page.header, page.header + page.header_len);
    out->insert(out->end(), page.body, page.body + page.body_len);
}

}  // namespace

bool EncodeOggVorbis(const Pcm& pcm, std::vector<uint8_t>* out, float quality) {
    if (out == nullptr || pcm.channels <= 0 || pcm.rate <= 0) return false;
    out->clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "audiogen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4E555249);  // fixed serial: the same input gives the same bytes

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) AppendPage(page, out);

    const size_t frames = pcm.Frames();
    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // Becomes 0 once every frame is in. That pass writes 0 frames, which makes the encoder
        // emit its last blocks and the end-of-stream packet; with no frames this happens on the
        // first pass.
        const size_t n = frames - done < chunk ? frames - done : chunk;
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < pcm.channels; ++c) {
                    // Interleaved index is frame times channels plus channel; dividing by 32768
                    // maps -32768 to -1.0.
                    buffer[c][i] =
                        pcm.samples[(done + i) * static_cast<size_t>(pcm.channels) + static_cast<size_t>(c)] /
                        32768.0f;
                }
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                // No pages are taken after the one flagged end-of-stream.
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    AppendPage(page, out);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // If no page carried the end flag after the final blocks, the stream's remaining data is
        // flushed and encoding ends.
        if (n == 0 && !eos) {
            // Everything is in; flush whatever the stream still holds.
            while (ogg_stream_flush(&os, &page) != 0) AppendPage(page, out);
            eos = true;
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return !out->empty();
}

bool WriteOggVorbisFile(const std::string& path, const Pcm& pcm, float quality) {
    std::vector<uint8_t> bytes;
    if (!EncodeOggVorbis(pcm, &bytes, quality)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closes the file even after a short write. The close result counts too, because buffered data
    // may only fail to reach the file there.
    return std::fclose(f) == 0 && ok;
}

}  // namespace audiogen
