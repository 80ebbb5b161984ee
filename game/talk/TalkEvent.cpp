/*
 * Plays one story event chosen by `dir`, moving it through the `param3` states waiting, started
 * and, for the two meetings only, talking and after. `Act` tests the event's start rule each frame
 * while waiting, then calls `talkSystem.Begin()`. `DrawSprite` then passes each drawn frame to the
 * meeting, moon or monologue runner, which calls the talk script until `talkSystem.finished` is 1
 * and then applies the event's after-effects. Every type except the stage start sets
 * `stagePlay.eventLock` on starting and clears it at the end; monologues and the moon arrival
 * remove the object once they finish.
 */
#include "game/talk/TalkEvent.h"

#include <cmath>

#include "game/core/GameResources.h"
#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/talk/EventTalks.h"
#include "game/talk/cTalkSystem.h"

namespace {

// The stage-start talk needs exactly this many lives, so it only plays on a fresh first try.
constexpr int32_t kRequiredLives = 5;
constexpr int32_t kFirstStageEntry = 1;  // stage 1-1 in the per-stage arrays
// The most the heroine is moved per frame while walking up to a meeting's figure.
constexpr float kWalkStep = 3.0f;
// Straight-line distance in map pixels between this object and the heroine at which the meeting's
// talk begins.
constexpr float kTalkDistance = 200.0f;
constexpr int32_t kMoonWorld = 7;

// The meetings' mid-bosses, with their first horizontal speed.

using Script = void (*)(cTalkSystem&);

// Returns null for the meetings, the moon and any other type; `DrawSprite` takes null to mean "not
// a monologue".
Script MonologueScript(int32_t type) {
    switch (type) {
        case TalkEvent::kStageStart: return &TalkEventStart;
        case TalkEvent::kDesert: return &TalkEventDesert;
        case TalkEvent::kSnow: return &TalkEventSnow;
        case TalkEvent::kCastle: return &TalkEventCastle;
        case TalkEvent::kLake: return &TalkEventLake;
        case TalkEvent::kHituji: return &TalkEventHituji;
        default: return nullptr;
    }
}

bool IsMeeting(int32_t type) { return type == TalkEvent::kMeetAsuka || type == TalkEvent::kMeetTubaki; }

}  // namespace

// `dir` defaults to the stage-start type; the cleared flags make the object not solid, not
// stompable and not killable.
TalkEvent::TalkEvent() {
    dir = 0;
    solid = stompable = killable = carriesMagic = alwaysActive = 0;
    kind = kKind;
    halfWidth = 200;
    halfHeight = 40;
}

bool TalkEvent::StartAllowed() const {
    switch (dir) {
        case kStageStart:
            return gameData.checkpoint.set == 0 && gameData.stageCleared[kFirstStageEntry] == 0 &&
                   player.lives == kRequiredLives;
        case kMeetAsuka:
        case kMeetTubaki:
        case kMoon:
            return true;
        case kDesert:
        case kSnow:
        case kCastle:
        case kLake:
        case kHituji:
            // Types 3 to 7 map to seen flags 1 to 5, so kLake (6) reads `eventSeen[4]`;
            // `RunMonologue` sets the same index.
            return gameData.eventSeen[dir - 2] == 0;
        default:
            return false;  // 8, 9 and unknown types never start
    }
}

void TalkEvent::Act() {
    // Once started, the object never tests its start again.
    if (param3 != kWaiting) return;
    if (IsMeeting(dir)) {
        // The figure follows the object every waiting frame, drawn 8 pixels lower.
        npcX = x;
        npcY = y + 8.0f;
    }
    if (!StartAllowed() || player.onGround == 0) return;
    if (IsMeeting(dir)) {
        player.anim = cPlayer::kPoseStandRight;
        // Event image 0 is Asuka's and 1 is Tubaki's; the figure sheet is released and then
        // reloaded into its slot.
        LoadEventImage(dir == kMeetAsuka ? 0 : 1);
        releaseSprite(kFigureSheet);
        loadSpriteById(dir == kMeetAsuka ? "img/asuka.png" : "img/tubaki.png", kFigureSheet, 600);
    }
    // Only the stage-start talk leaves play running.
    if (dir != kStageStart) stagePlay.eventLock = 1;
    talkSystem.Begin();
    param3 = kStarted;
}

// Meetings draw their figure from the first frame, waiting included; the other runners do nothing
// until the state is started.
void TalkEvent::DrawSprite() {
    if (IsMeeting(dir)) {
        RunMeeting();
    } else if (dir == kMoon) {
        RunMoon();
    } else if (MonologueScript(dir) != nullptr) {
        RunMonologue();
    }
}

void TalkEvent::RunMonologue() {
    if (param3 != kStarted) return;
    MonologueScript(dir)(talkSystem);
    if (talkSystem.finished != 1) return;
    talkSystem.End();
    // The stage-start talk took no lock and has no seen flag.
    if (dir != kStageStart) {
        stagePlay.eventLock = 0;
        gameData.eventSeen[dir - 2] = 1;
    }
    remove = 1;
}

// The heroine walks toward the figure until she is near enough to talk. She is moved toward it from
// either side, so a meeting met from the right cannot hold play for good; one she already stands
// level with starts at once.
void TalkEvent::WalkUp() {
    // Worked example: with dx = -7 the heroine moves 3 left and faces left. With dx = 2 she moves
    // 2, and because the step is under 3 the talk starts this frame.
    const float dx = x - player.lastX;
    const float step = std::fabs(dx) < kWalkStep ? std::fabs(dx) : kWalkStep;
    const float move = dx >= 0.0f ? step : -step;
    player.x += move;
    player.lastX += move;
    player.anim = dx >= 0.0f ? cPlayer::kPoseRunRight : cPlayer::kPoseRunLeft;
    // The camera follows the heroine's new position on the same frame.
    stageServices.cameraUpdate();
    const float ddx = x - player.lastX;
    const float ddy = y - player.lastY;
    if (std::sqrt(ddx * ddx + ddy * ddy) <= kTalkDistance || step < kWalkStep) param3 = kTalking;
}

void TalkEvent::RunMeeting() {
    if (param3 == kWaiting || param3 == kStarted) pose = kPoseStanding;
    if (dir == kMeetAsuka) {
        DrawAsuka();
    } else {
        DrawTubaki();
    }
    if (param3 == kStarted) {
        WalkUp();
    } else if (param3 == kTalking) {
        if (dir == kMeetAsuka) {
            TalkEventAsuka(talkSystem);
        } else {
            TalkEventTubaki(talkSystem);
        }
        DrawEventImages();
        if (talkSystem.finished == 1) {
            talkSystem.End();
            // A mid-boss whose class the game lacks comes out as the factory's inert placeholder.
            if (dir == kMeetAsuka) {
                // Asuka's mid-boss appears 150 right of and 200 above the object with speed -2;
                // Tubaki's appears level with it with speed -8.
                objectManager.CreateObject(x + 150.0f, y - 200.0f, ObjectKinds::kChuubosuUsagi, 0, -2.0f, 0,
                                           0);
            } else {
                objectManager.CreateObject(x + 150.0f, y, ObjectKinds::kChuubosuPanchi, 0, -8.0f, 0, 0);
            }
            // `frame` restarts so it counts the figure's leaving frames.
            param3 = kAfter;
            frame = 0;
            stagePlay.eventLock = 0;
        }
    } else if (param3 == kAfter) {
        ++frame;
        pose = kPoseLeaving;
        // The figure drifts right 6 pixels per frame. Asuka also always rises 4 per frame, while
        // Tubaki rises only once `npcY` is at most 30.
        npcX += 6.0f;
        if (dir == kMeetAsuka || npcY <= 30.0f) npcY -= 4.0f;
    }
}

void TalkEvent::RunMoon() {
    if (param3 != kStarted) return;
    TalkEventMoon(talkSystem);
    if (talkSystem.finished != 1) return;
    talkSystem.End();
    // A world or stage outside the per-stage arrays marks nothing.
    const int32_t entry = (areaInfo.world - 1) * 10 + areaInfo.stage;
    if (areaInfo.world >= 1 && areaInfo.stage >= 0 && areaInfo.stage <= 9 && entry < cGameData::kStageEntries) {
        gameData.stageCleared[entry] = 1;
    }
    stagePlay.eventLock = 0;
    stagePlay.secretExit = 0;
    remove = 1;
    StartWipe(kWipePicture);
    stagePlay.toWorldMap = 1;
    // The world is switched before `Build`, so the map is built for world 7, with its cursor then
    // reset to the first cell at (100, 76).
    worldMap.currentWorld = kMoonWorld;
    areaInfo.world = kMoonWorld;
    releaseSprite(SpriteSlots::kWorldPicture);
    worldMap.Build();
    worldMap.cursorColumn = 0;
    worldMap.cursorRow = 0;
    worldMap.cursorX = 100;
    worldMap.cursorY = 76;
    // Saves after the clear flag and the world change have been set.
    gameData.SaveSlot();
}

void TalkEvent::DrawFigure(int32_t sourceY, int32_t cellW, int32_t cellH, int32_t offsetX, int32_t offsetY,
                           int32_t cellX) {
    // Copies one unscaled cell from the figure sheet. The offset is subtracted from the figure's
    // screen position, so it places the figure's anchor inside the cell.
    StageQuad q;
    q.slot = kFigureSheet;
    q.src = {static_cast<float>(cellX), static_cast<float>(sourceY), static_cast<float>(cellW),
             static_cast<float>(cellH)};
    q.dst = {npcX - gameCamera.x - static_cast<float>(offsetX), npcY - gameCamera.y - static_cast<float>(offsetY),
             static_cast<float>(cellW), static_cast<float>(cellH)};
    stageServices.queueQuad(q);
}

void TalkEvent::DrawAsuka() {
    // A pose change restarts the animation; `lastPose` is only updated after drawing, so the
    // change is seen on the next call.
    if (pose != lastPose) animFrame = 0;
    if (pose == kPoseStanding) {
        if (animFrame >= 16) animFrame = 0;
        // Frames 0 to 15 pick cells 4 to 7, four frames each: source x 128, 160, 192, 224.
        DrawFigure(276, 32, 78, 16, 46, (animFrame / 4 + 4) * 32);
    } else if (pose == kPoseLeaving) {
        if (animFrame >= 9) animFrame = 0;
        // Frames 0 to 8 pick three 30-wide cells at x 0, 30, 60.
        DrawFigure(202, 30, 74, 15, 37, (animFrame / 3) * 30);
    }
    lastPose = pose;
}

void TalkEvent::DrawTubaki() {
    if (pose != lastPose) animFrame = 0;
    if (pose == kPoseStanding) {
        if (animFrame >= 16) animFrame = 0;
        // Frames 0 to 15 pick four 40-wide cells starting at x 160, through 280.
        DrawFigure(194, 40, 64, 20, 32, (animFrame / 4) * 40 + 160);
    } else if (pose == kPoseLeaving) {
        if (animFrame >= 20) animFrame = 0;
        // Frames 0 to 19 pick four cells at x 0 to 120, five frames each.
        DrawFigure(128, 40, 66, 20, 33, (animFrame / 5) * 40);
    }
    lastPose = pose;
}
