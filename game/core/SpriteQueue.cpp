/*
 * Keeps queued quads only while recording is on, for tests that read Recorded and clear it between
 * frames.
 */
#include "game/core/SpriteQueue.h"

#include <algorithm>

namespace {

bool recording = false;
std::vector<QueuedQuad> recorded;

// Clamping keeps a channel inside its byte: Color(300, -5, 0, 0) gives 0xFF000000.
uint32_t Channel(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

}  // namespace

namespace SpriteQueue {

void Queue(const QueuedQuad& quad) {
    if (recording) recorded.push_back(quad);
}

uint32_t Color(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    return (Channel(alpha) << 24) | (Channel(red) << 16) | (Channel(green) << 8) | Channel(blue);
}

void SetRecording(bool on) {
    recording = on;
    // Switching off drops what was recorded, so the next recording starts empty.
    if (!on) recorded.clear();
}

const std::vector<QueuedQuad>& Recorded() { return recorded; }

void ClearRecorded() { recorded.clear(); }

}  // namespace SpriteQueue
