// The device: the Direct3D 9 device as the engine uses it, producing its pixels in memory. It keeps
// the documented state tables with their documented defaults, owns the swap chain's back buffer,
// makes surfaces, textures and buffers, clears, draws through the software rasterizer, presents into
// an SDL window (1:1 in a window, scaled and letterboxed in full screen), and goes through loss and
// reset as the documented device does. Main thread only.
//
// Drawing goes through the rasterizer's rendering bands: draws and clears are queued and drawn by
// several threads at once when something needs their pixels — Present, a lock or read-back of any
// surface (the back buffer, a render target, a texture), a copy between resources, a change of
// render target (the old one may be sampled next), a reset, a resource's destruction. In a run that
// nobody watches, a present need not draw at all (SetUnseenFramesSkipped).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gpu/DeviceIndexBuffer.h"
#include "platform/gpu/DevicePresenter.h"
#include "platform/gpu/DeviceRuntime.h"
#include "platform/gpu/DeviceSurface.h"
#include "platform/gpu/DeviceTexture.h"
#include "platform/gpu/DeviceVertexBuffer.h"
#include "platform/gpu/DeviceVertexDeclaration.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/Rasterizer.h"
#include "platform/gpu/VertexProgram.h"

namespace plat::gpu {

// How often each kind of call reached the device, so tests can tell that a cached setter did not.
struct DeviceCallCounts {
    uint32_t setRenderState = 0;
    uint32_t setSamplerState = 0;
    uint32_t setTextureStageState = 0;
    uint32_t setTexture = 0;
    uint32_t setTransform = 0;
    uint32_t setViewport = 0;
    uint32_t setScissorRect = 0;
    uint32_t setRenderTarget = 0;
    uint32_t setDepthStencilSurface = 0;
    uint32_t setStreamSource = 0;
    uint32_t setIndices = 0;
    uint32_t setFvf = 0;
    uint32_t setSoftwareVertexProcessing = 0;
    uint32_t clear = 0;
    uint32_t beginScene = 0;
    uint32_t endScene = 0;
    uint32_t draw = 0;  // draw calls that reached the rasterizer
    uint32_t primitives = 0;
    uint32_t present = 0;
    uint32_t reset = 0;
    uint32_t testCooperativeLevel = 0;
    uint32_t resourcesCreated = 0;
    uint32_t updateTexture = 0;
    uint32_t updateSurface = 0;
    uint32_t stretchRect = 0;
    uint32_t getRenderTargetData = 0;
};

class Device {
  public:
    uint32_t AddRef();
    uint32_t Release();

    // Loss and presentation.
    Result TestCooperativeLevel();
    Result Reset(PresentParameters* params);
    Result Present(const Rect* sourceRect, const Rect* destRect, void* overrideWindow,
                   const void* dirtyRegion);
    Result GetBackBuffer(uint32_t swapChain, uint32_t index, BackBufferType type, DeviceSurface** out);
    Result SetDialogBoxMode(bool enable);

    // Questions.
    Result GetDeviceCaps(Caps* out) const;
    Result GetCreationParameters(DeviceCreationParameters* out) const;
    Result GetDisplayMode(uint32_t swapChain, DisplayMode* out) const;
    uint32_t GetAvailableTextureMem() const;
    const PresentParameters& GetPresentParameters() const { return params_; }

    // Resources.
    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                         Pool pool, DeviceTexture** out);
    Result CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                              DeviceVertexBuffer** out);
    Result CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                             DeviceIndexBuffer** out);
    Result CreateRenderTarget(uint32_t width, uint32_t height, Format format, MultisampleType multiSample,
                              uint32_t quality, bool lockable, DeviceSurface** out);
    Result CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format,
                                     MultisampleType multiSample, uint32_t quality, bool discard,
                                     DeviceSurface** out);
    Result CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool,
                                       DeviceSurface** out);

    // Copies between resources, with the documented rules on pools and formats.
    Result UpdateSurface(DeviceSurface* source, const Rect* sourceRect, DeviceSurface* dest,
                         const Point* destPoint);
    Result UpdateTexture(DeviceTexture* source, DeviceTexture* dest);
    Result GetRenderTargetData(DeviceSurface* renderTarget, DeviceSurface* dest);
    Result StretchRect(DeviceSurface* source, const Rect* sourceRect, DeviceSurface* dest,
                       const Rect* destRect, TextureFilter filter);
    Result ColorFill(DeviceSurface* surface, const Rect* rect, uint32_t color);

    // Targets.
    Result SetRenderTarget(uint32_t index, DeviceSurface* surface);
    Result GetRenderTarget(uint32_t index, DeviceSurface** out);
    Result SetDepthStencilSurface(DeviceSurface* surface);
    Result GetDepthStencilSurface(DeviceSurface** out);

    // Frame.
    Result BeginScene();
    Result EndScene();
    Result Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                 uint32_t stencil);

    // States.
    Result SetRenderState(uint32_t state, uint32_t value);
    Result GetRenderState(uint32_t state, uint32_t* value) const;
    Result SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);
    Result GetTextureStageState(uint32_t stage, uint32_t type, uint32_t* value) const;
    Result SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value);
    Result GetSamplerState(uint32_t sampler, uint32_t type, uint32_t* value) const;
    Result SetTexture(uint32_t stage, DeviceTexture* texture);
    Result GetTexture(uint32_t stage, DeviceTexture** out);
    Result SetTransform(uint32_t state, const Matrix* matrix);
    Result GetTransform(uint32_t state, Matrix* out) const;
    Result SetViewport(const Viewport* viewport);
    Result GetViewport(Viewport* out) const;
    Result SetScissorRect(const Rect* rect);
    Result GetScissorRect(Rect* out) const;
    Result SetSoftwareVertexProcessing(bool software);
    bool GetSoftwareVertexProcessing() const { return softwareVp_; }

    // Geometry.
    Result SetFVF(uint32_t fvf);
    Result GetFVF(uint32_t* out) const;
    Result SetStreamSource(uint32_t stream, DeviceVertexBuffer* buffer, uint32_t offset, uint32_t stride);
    Result GetStreamSource(uint32_t stream, DeviceVertexBuffer** buffer, uint32_t* offset, uint32_t* stride);
    Result SetIndices(DeviceIndexBuffer* buffer);
    Result GetIndices(DeviceIndexBuffer** out);
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertexIndex, uint32_t minVertexIndex,
                                uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount);
    Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                           uint32_t stride);

    // Vertex programs. While a program is bound, DrawPrimitive and DrawIndexedPrimitive fetch the
    // stream's vertices through the bound declaration (which the stream's stride must cover), run the
    // program once for each vertex the draw uses, and draw its clip-space results with the current
    // render and texture states (the transforms are the program's business). Pixel shaders are only
    // recorded: pixels come from the texture stages.
    Result CreateVertexDeclaration(const VertexElement* elements, DeviceVertexDeclaration** out);
    Result SetVertexDeclaration(DeviceVertexDeclaration* declaration);
    Result GetVertexDeclaration(DeviceVertexDeclaration** out);
    Result SetVertexShader(const VertexProgram* program);
    const VertexProgram* GetVertexShader() const { return vertexShader_; }
    Result SetPixelShader(const void* shader);
    const void* GetPixelShader() const { return pixelShader_; }

    // Test hooks and tools.
    // The device is lost from now on: TestCooperativeLevel reports "lost" `lostPolls` times, then
    // "ready to be reset"; Present reports the loss until a Reset succeeds.
    void SimulateLoss(uint32_t lostPolls = 0);
    bool IsLost() const { return lost_ != LossState::kWorking; }
    const DeviceCallCounts& CallCounts() const { return counts_; }
    void ResetCallCounts() { counts_ = DeviceCallCounts{}; }
    // Called with the state and the geometry of every draw call that reaches the rasterizer.
    void SetDrawObserver(std::function<void(const RasterState&, const DrawCall&)> observer) {
        drawObserver_ = std::move(observer);
    }
    // Draws what is queued; the device does it itself before anything reads or writes pixels.
    void FinishDrawing() const { rasterizer_.Finish(); }
    // Threads the device draws with (1: every draw at once on the calling thread). By default
    // NURIHA_RENDER_THREADS, else the machine's processors.
    void SetRenderThreads(int threads) { rasterizer_.SetThreads(threads); }
    int RenderThreads() const { return rasterizer_.Threads(); }
    // Calls job(context, i) for every i in [0, count) on the threads the device draws with (what is
    // queued is drawn first) and returns when all have returned.
    void RunOnRenderThreads(int count, void (*job)(void* context, int index), void* context) {
        rasterizer_.RunJobs(count, job, context);
    }
    bool DrawingPending() const { return rasterizer_.Pending(); }
    // Frames nobody sees (a run without a shown window or a saved picture): Present shows nothing and
    // leaves what is queued queued, and a clear that overwrites all of it (the next frame's) drops it
    // undrawn (a frame drawn over the last is drawn at the next present: no more than two wait).
    // Whatever reads or writes pixels (a lock, a read-back, a copy, a change of render target,
    // a screenshot, a reset, a release) still has the queue drawn first, so every pixel anything can
    // observe is the one drawn without it.
    void SetUnseenFramesSkipped(bool skip) { rasterizer_.SetDropOverwritten(skip); }
    bool UnseenFramesSkipped() const { return rasterizer_.DropsOverwritten(); }
    // Queued draws and clears dropped undrawn so far.
    uint64_t DroppedDrawing() const { return rasterizer_.DroppedOperations(); }
    // The state the next draw would use.
    const RasterState& CurrentRasterState() const { return raster_; }
    // Writes the back buffer as a PNG file.
    bool SaveBackBufferPng(const char* path) const;
    DevicePresenter& Presenter() { return presenter_; }
    uint32_t LiveResourceCount() const { return liveCount_; }
    // The pixel memory of every live texture, all levels (for memory figures).
    size_t TextureBytes() const;

  private:
    friend class DeviceRuntime;
    friend class DeviceResource;
    enum class LossState { kWorking, kLost, kNotReset };

    Device(const AdapterConfig& adapter, DeviceType type, void* focusWindow, uint32_t behaviorFlags);
    ~Device();
    // Checks and completes present parameters against the adapter.
    static Result ValidatePresentParameters(const AdapterConfig& adapter, PresentParameters* params);
    Result CreateSwapChain(const PresentParameters& params);
    void ResetStates();
    void UnbindAll();
    // Points a binding at a resource; the device holds its own reference on what it binds.
    template <typename T>
    static void Bind(T** slot, T* resource);
    // Gives the new surface its pixels and hands it out; releases it when that fails.
    static Result MakeSurface(DeviceSurface* surface, DeviceSurface** out, uint32_t* created);
    bool FormatSupported(uint32_t usage, ResourceType type, Format format) const;
    void SetTargetDefaults();
    Result SubmitDraw(const DrawCall& call);
    Result SubmitDraw(const DrawCall& call, const RasterState& state);
    Result DrawThroughProgram(PrimitiveType type, int32_t baseVertex, uint32_t startVertex, uint32_t startIndex,
                              uint32_t primitiveCount, bool indexed);
    void ListResource(DeviceResource* resource);
    void UnlistResource(DeviceResource* resource);

    AdapterConfig adapter_;
    DeviceCreationParameters creation_;
    Caps caps_;
    PresentParameters params_;
    uint32_t refs_ = 1;
    LossState lost_ = LossState::kWorking;
    uint32_t lostPolls_ = 0;
    bool inScene_ = false;
    bool softwareVp_ = false;
    bool dialogBoxMode_ = false;

    DeviceSurface* backBuffer_ = nullptr;
    DeviceSurface* renderTarget_ = nullptr;
    DeviceSurface* depthStencil_ = nullptr;
    DeviceTexture* textures_[kMaxTextureStages] = {};
    DeviceVertexBuffer* stream_ = nullptr;
    uint32_t streamOffset_ = 0;
    uint32_t streamStride_ = 0;
    DeviceIndexBuffer* indices_ = nullptr;
    uint32_t fvf_ = 0;
    DeviceVertexDeclaration* declaration_ = nullptr;
    const VertexProgram* vertexShader_ = nullptr;
    const void* pixelShader_ = nullptr;
    std::vector<uint8_t> programVertices_;  // a program's results, reused from draw to draw
    RasterState programState_;
    Matrix textureTransforms_[kMaxTextureStages];
    RasterState raster_;

    DeviceResource* liveHead_ = nullptr;
    uint32_t liveCount_ = 0;
    DeviceCallCounts counts_;
    std::function<void(const RasterState&, const DrawCall&)> drawObserver_;
    // Mutable: finishing queued drawing does not change what the device shows.
    mutable Rasterizer rasterizer_;
    DevicePresenter presenter_;
};

}  // namespace plat::gpu
