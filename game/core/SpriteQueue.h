// The quads that stage drawers queue on the sprites of the sprite slots. Every drawer of the object
// manager's passes (effects, stage objects, player shots) goes through Queue, so that handing the
// quads to the sprite batches is one place.
//
// The sprite batches are not part of the game yet: until they are, Queue keeps the quads only while a
// recorder is switched on (the tests read what was drawn), and otherwise drops them.
#pragma once

#include <cstdint>
#include <vector>

struct QueuedQuad {
    int32_t slot = 0;                              // sprite slot
    float dstX = 0, dstY = 0, dstW = 0, dstH = 0;  // screen pixels
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // image pixels
    float depth = 32767.0f;
    uint32_t color = 0xFFFFFFFFu;  // alpha, red, green, blue from the top byte down
    bool rotated = false;          // the turned draw (turned about the destination's centre)
    int32_t angle = 0;             // 16-bit angle of the turned draw
};

namespace SpriteQueue {

void Queue(const QueuedQuad& quad);

// ARGB from 0-255 channels; each is clamped to 0-255 first.
uint32_t Color(int32_t alpha, int32_t red, int32_t green, int32_t blue);

void SetRecording(bool on);
const std::vector<QueuedQuad>& Recorded();
void ClearRecorded();

}  // namespace SpriteQueue
