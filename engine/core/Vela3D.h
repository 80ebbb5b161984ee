// The engine's device module: it loads the device runtime, surveys the adapter, creates the device
// for the main window in a fixed order of trials, answers format, capability and text questions,
// mirrors the device's states in caches so that only changes reach the device, offers the state
// presets the engine and the game use, brackets scenes, presents, and takes the device through loss
// and reset with every module's lost and reset hooks around it. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gpu/Device.h"

namespace Vela3D {

// The capability record, in this order, each the flag or value of the same name of the device's
// capabilities.
struct DeviceCaps {
    uint8_t pureDevice, hardwareTransformAndLight, hardwareRasterization;
    uint32_t deviceType;
    uint8_t anisotropicMinify, anisotropicMagnify, dither, depthBias, wBuffer, autoGenMipmap;
    // Depth-compare functions.
    uint8_t cmpAlways, cmpEqual, cmpGreater, cmpGreaterEqual, cmpLess, cmpLessEqual, cmpNever, cmpNotEqual;
    // Source-blend factors.
    uint8_t srcBlendFactor, srcBothInvSrcAlpha, srcBothSrcAlpha, srcDestAlpha, srcDestColor, srcInvDestAlpha,
        srcInvDestColor, srcInvSrcAlpha, srcInvSrcColor, srcOne, srcSrcAlpha, srcSrcAlphaSat, srcSrcColor,
        srcZero;
    // Destination-blend factors.
    uint8_t destBlendFactor, destBothInvSrcAlpha, destBothSrcAlpha, destDestAlpha, destDestColor,
        destInvDestAlpha, destInvDestColor, destInvSrcAlpha, destInvSrcColor, destOne, destSrcAlpha,
        destSrcAlphaSat, destSrcColor, destZero;
    uint8_t cubeMap, mipMap, perspective, pow2Only, squareOnly;
    // Texture addressing.
    uint8_t addressBorder, addressClamp, addressIndependentUV, addressMirror, addressMirrorOnce, addressWrap;
    uint32_t maxAnisotropy, maxTextureWidth, maxTextureHeight, maxTextureRepeat, maxTextureAspectRatio;
    // Stencil operations.
    uint8_t stencilKeep, stencilZero, stencilReplace, stencilIncrSat, stencilDecrSat, stencilInvert,
        stencilIncr, stencilDecr, stencilTwoSided;
    float maxVertexW, guardBandLeft, guardBandTop, guardBandRight, guardBandBottom, maxPointSize;
    uint32_t maxPrimitiveCount, maxVertexIndex, maxTextureBlendStages, maxSimultaneousTextures,
        maxActiveLights, maxVertexBlendMatrices, maxVertexBlendMatrixIndex, vertexShaderVersion,
        pixelShaderVersion, maxVertexShaderConst, vs20DynamicFlowControlDepth, vs20StaticFlowControlDepth;
};

// The states a model material applies at once.
struct StateBlock {
    uint32_t samplerStates[4][plat::gpu::kSamplerStateCount];
    uint32_t stageStates[4][plat::gpu::kTextureStageStateCount];
    uint32_t blendType;
    uint8_t alphaTest, filter, zTest, zWrite;
};

// Format kinds: the integer 0-15 by which the engine asks for a format (see GetFormat).
constexpr uint32_t kFormatKindCount = 16;
// Size of a caller's buffer for GetFormatText.
constexpr size_t kFormatTextSize = 32;
// The texture stages and samplers the engine uses.
constexpr uint32_t kStages = 4;

// The modules whose lost and reset hooks the device reset calls, in the order it calls them.
enum class DeviceHook {
    kTexture,
    kSurface,
    kSprite,
    kSprite3D,
    kPrimitive,
    kPrimitive3D,
    kLine,
    kLine3D,
    kPoint,
    kPoint3D,
    kModelEx,
    kGridModel,
    kSimple,
    kShaderFx,
    kCount,
};
using HookFunction = void (*)();

// ---- Device (creation, questions, texts) ----

// Loads the runtime, creates the runtime object and surveys the adapter; shows the failure boxes
// and returns false when one of them fails.
bool Initialize();
// Builds the window and full-screen present parameters, creates the device for `window` in the mode
// given, fetches the back buffer, fills the state caches and applies the defaults.
bool Start(void* window, bool windowed);
// Releases the back buffer, the device and the runtime; each step only when present.
void Uninitialize();
// The device, without a reference added (null before Start).
plat::gpu::Device* GetDevice();
// For a run whose frames nobody sees (no shown window, no saved picture): presents draw nothing, and
// a frame is drawn only when something reads its pixels (see plat::gpu::Device). Kept for the devices
// later Starts make, until Uninitialize. NURIHA_DRAW_EVERY_FRAME keeps it off.
void SetUnseenFramesSkipped(bool skip);
void GetDeviceCaps(DeviceCaps* caps);
// The first supported format of a kind (0 = UNKNOWN when none); kind 0 returns `format`.
uint32_t GetFormat(uint32_t kind, uint32_t format);
// The name of a format ("UNKNOWN" for a value outside the table), also copied into `out` when given
// (at most `outSize` bytes including the terminator).
const char* GetFormatText(uint32_t format, char* out = nullptr, size_t outSize = kFormatTextSize);
const char* GetErrorText(int32_t result);
void SelectVertexProcessing(uint32_t major, uint32_t minor);
bool NeedSoftwareVertexShader(uint32_t major, uint32_t minor);
bool LockBackBuffer(void** bits, uint32_t* pitch, uint32_t* format, uint32_t* width, uint32_t* height);
void UnlockBackBuffer();

// ---- States ----

void SetRenderState(uint32_t id, uint32_t value);
void SetSamplerState(uint32_t sampler, uint32_t id, uint32_t value);
void SetTextureStageState(uint32_t stage, uint32_t id, uint32_t value);
// The cached values (0xFFFFFFFF for ids out of range or never read).
uint32_t GetRenderState(uint32_t id);
uint32_t GetSamplerState(uint32_t sampler, uint32_t id);
uint32_t GetTextureStageState(uint32_t stage, uint32_t id);
// Blend presets 0-7: opaque, alpha, additive by alpha, additive, subtractive by alpha, subtractive,
// multiply, invert. Other values change nothing.
void SetBlendingType(uint32_t preset);
void SetFilterEnable(bool enable);
void SetAlphaTestEnable(bool enable);
void SetZBufferEnable(bool enable);
void ResetStateCache();
void RestoreStates();
void GetStateBlock(StateBlock* block);
void SetStateBlock(const StateBlock& block);
void GetFogParameter(float* start, float* end, float* density);

// ---- Frame ----

bool Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const plat::gpu::Rect* rect = nullptr);
// Scenes nest: only the outermost begin and end reach the device.
bool BeginScene();
void EndScene();
// Presents the back buffer to `window` (null = the device window) and handles a lost device.
void Refresh(void* window = nullptr);
// Wall time spent drawing since the device was made, in nanoseconds: in clears and presents outside a
// scene, and from the outermost BeginScene to its EndScene. Benchmarks split a frame with it into its
// update and its drawing.
uint64_t DrawNanoseconds();
// Resets the device (unless forced, only when it reports that it can be reset), with every module's
// lost hooks before and reset hooks after, then restores the cached states.
void ResetDevice(bool force);

// ---- Binding ----

// The depth-stencil surface the cached states bind again (engine/graphics binds surfaces through
// Vela3D::SetDepthStencilSurface, which records them here): `rebind` is called with `surface` by
// RestoreStates. Null forgets it.
using DepthStencilRebind = bool (*)(void* surface);
void SetDepthStencilBinding(void* surface, DepthStencilRebind rebind);
// Half a texel when filtering is on (SetFilterEnable), so linear sampling hits texel centres; the
// 2-D batches read it for every quad.
void SetTexelOffset(float offset);
float GetTexelOffset();
void SetCamera(int32_t camera);
// Clips a destination rectangle to the viewport and cuts the source rectangle in proportion; false
// when nothing of the destination is left.
bool ClipRect(plat::gpu::Rect* dest, plat::gpu::Rect* source);

// ---- Module hooks ----

// Replaces the lost and reset hooks of one module (the modules join as they exist; tests follow the
// order with their own hooks). Null hooks are skipped.
void SetDeviceHooks(DeviceHook module, HookFunction onLost, HookFunction onReset);
void GetDeviceHooks(DeviceHook module, HookFunction* onLost, HookFunction* onReset);

}  // namespace Vela3D
