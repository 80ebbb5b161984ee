/*
 * Implements a software graphics device. It validates each API-style call, keeps render, stage and
 * sampler states, transforms and bindings in raster_ and its own fields, and passes draws and
 * clears to rasterizer_ and finished frames to presenter_. Bindings hold resources through Bind's
 * internal references, which are separate from the application's refs_. Resources sit on an
 * intrusive live list, which lets the destructor detach them and lets Reset see which are still
 * held. A swap chain must exist before state defaults or viewport calls, because both read
 * renderTarget_; draws need an open scene, Present needs it closed, and a simulated loss lasts
 * until Reset succeeds.
 */
#include "platform/gpu/Device.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/gpu/DeviceFormats.h"
#include "platform/gpu/PngIO.h"
#include "platform/gpu/RasterWorkers.h"

namespace plat::gpu {

namespace {

// Float render states are kept as their IEEE-754 bit patterns in the 32-bit state slots; these are
// the patterns for the values their names give.
constexpr uint32_t kFloatOne = 0x3F800000u;
constexpr uint32_t kFloatSixtyFour = 0x42800000u;
// Larger than any surface the engine asks for, small enough that sizes cannot overflow.
constexpr uint32_t kMaxSurfaceSide = 16384;

Matrix Identity() {
    Matrix m{};
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0f;
    return m;
}

// The documented initial value of every render state.
void DefaultRenderStates(uint32_t* rs, bool autoDepthStencil) {
    // Every slot starts at zero, so only states with a non-zero start, plus a few zeros written
    // out, are set after the fill. Depth testing starts enabled only when the swap chain made an
    // automatic depth buffer.
    std::fill(rs, rs + kRenderStateCount, 0u);
    rs[kRsZEnable] = autoDepthStencil ? kZbTrue : kZbFalse;
    rs[kRsFillMode] = kFillSolid;
    rs[kRsShadeMode] = kShadeGouraud;
    rs[kRsZWriteEnable] = 1;
    rs[kRsAlphaTestEnable] = 0;
    rs[kRsLastPixel] = 1;
    rs[kRsSrcBlend] = kBlendOne;
    rs[kRsDestBlend] = kBlendZero;
    rs[kRsCullMode] = kCullCcw;
    rs[kRsZFunc] = kCmpLessEqual;
    rs[kRsAlphaRef] = 0;
    rs[kRsAlphaFunc] = kCmpAlways;
    rs[kRsFogEnd] = kFloatOne;
    rs[kRsFogDensity] = kFloatOne;
    rs[kRsStencilFail] = kStencilOpKeep;
    rs[kRsStencilZFail] = kStencilOpKeep;
    rs[kRsStencilPass] = kStencilOpKeep;
    rs[kRsStencilFunc] = kCmpAlways;
    rs[kRsStencilMask] = 0xFFFFFFFFu;
    rs[kRsStencilWriteMask] = 0xFFFFFFFFu;
    rs[kRsTextureFactor] = 0xFFFFFFFFu;
    rs[kRsClipping] = 1;
    rs[kRsLighting] = 1;
    rs[kRsColorVertex] = 1;
    rs[kRsLocalViewer] = 1;
    rs[kRsDiffuseMaterialSource] = kMcsColor1;
    rs[kRsSpecularMaterialSource] = kMcsColor2;
    rs[kRsAmbientMaterialSource] = kMcsMaterial;
    rs[kRsEmissiveMaterialSource] = kMcsMaterial;
    rs[kRsPointSize] = kFloatOne;
    rs[kRsPointSizeMin] = kFloatOne;
    rs[kRsPointScaleA] = kFloatOne;
    rs[kRsMultisampleAntialias] = 1;
    rs[kRsMultisampleMask] = 0xFFFFFFFFu;
    rs[kRsPointSizeMax] = kFloatSixtyFour;
    rs[kRsColorWriteEnable] = 0xF;
    rs[kRsBlendOp] = kBlendOpAdd;
    rs[kRsPositionDegree] = kDegreeCubic;
    rs[kRsNormalDegree] = kDegreeLinear;
    rs[kRsMinTessellationLevel] = kFloatOne;
    rs[kRsMaxTessellationLevel] = kFloatOne;
    rs[kRsAdaptiveTessZ] = kFloatOne;
    rs[kRsCcwStencilFail] = kStencilOpKeep;
    rs[kRsCcwStencilZFail] = kStencilOpKeep;
    rs[kRsCcwStencilPass] = kStencilOpKeep;
    rs[kRsCcwStencilFunc] = kCmpAlways;
    rs[kRsColorWriteEnable1] = 0xF;
    rs[kRsColorWriteEnable2] = 0xF;
    rs[kRsColorWriteEnable3] = 0xF;
    rs[kRsBlendFactor] = 0xFFFFFFFFu;
    rs[kRsSrcBlendAlpha] = kBlendOne;
    rs[kRsDestBlendAlpha] = kBlendZero;
    rs[kRsBlendOpAlpha] = kBlendOpAdd;
}

void DefaultStageStates(uint32_t stage, uint32_t* ts) {
    std::fill(ts, ts + kTextureStageStateCount, 0u);
    // Stage 0 multiplies the texture colour by the incoming colour and takes its alpha from the
    // texture. Every later stage starts disabled, and each stage reads the texture coordinate set
    // with its own number.
    ts[kTssColorOp] = stage == 0 ? kTopModulate : kTopDisable;
    ts[kTssColorArg1] = kTaTexture;
    ts[kTssColorArg2] = kTaCurrent;
    ts[kTssAlphaOp] = stage == 0 ? kTopSelectArg1 : kTopDisable;
    ts[kTssAlphaArg1] = kTaTexture;
    ts[kTssAlphaArg2] = kTaCurrent;
    ts[kTssTexCoordIndex] = stage;
    ts[kTssColorArg0] = kTaCurrent;
    ts[kTssAlphaArg0] = kTaCurrent;
    ts[kTssResultArg] = kTaCurrent;
}

void DefaultSamplerStates(uint32_t* ss) {
    std::fill(ss, ss + kSamplerStateCount, 0u);
    ss[kSampAddressU] = kTaddressWrap;
    ss[kSampAddressV] = kTaddressWrap;
    ss[kSampAddressW] = kTaddressWrap;
    ss[kSampMagFilter] = kTexfPoint;
    ss[kSampMinFilter] = kTexfPoint;
    ss[kSampMipFilter] = kTexfNone;
    ss[kSampMaxAnisotropy] = 1;
}

// Returns the bytes one vertex of a flexible vertex format occupies: the position kind from the
// masked bits, then the optional normal, point size and two colours, then one entry per texture
// set. For example, XYZ with diffuse and one texture set of size code 0 is 12 + 4 + 8 = 24. An
// unrecognised position kind adds nothing.
uint32_t FvfSize(uint32_t fvf) {
    uint32_t size = 0;
    switch (fvf & kFvfPositionMask) {
        case kFvfXyz:
            size = 12;
            break;
        case kFvfXyzRhw:
            size = 16;
            break;
        case 0x006:  // XYZB1 .. XYZB5 and XYZW: the position plus blend weights
        case 0x008:
        case 0x00A:
        case 0x00C:
        case 0x00E:
            // Each step of 2 above 0x004 adds one float: 0x006 gives 12 + 4 x 1 = 16, and 0x00E
            // gives 12 + 4 x 5 = 32.
            size = 12 + 4 * (((fvf & kFvfPositionMask) - 0x004) / 2);
            break;
        case 0x4002:
            size = 16;
            break;
        default:
            size = 0;
    }
    if (fvf & kFvfNormal) size += 12;
    if (fvf & kFvfPSize) size += 4;
    if (fvf & kFvfDiffuse) size += 4;
    if (fvf & kFvfSpecular) size += 4;
    const uint32_t texCount = (fvf & kFvfTexCountMask) >> kFvfTexCountShift;
    // Each texture set has a two-bit size code at bit 16 + 2i, and code 0 is 8 bytes. At most
    // eight sets are counted, whatever the count field says.
    for (uint32_t i = 0; i < texCount && i < 8; ++i) {
        static const uint32_t kCoordBytes[4] = {8, 12, 16, 4};
        size += kCoordBytes[(fvf >> (16 + 2 * i)) & 3];
    }
    return size;
}

// Right and bottom are exclusive. An empty or inverted rectangle, or one that reaches outside the
// image, is refused.
bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width &&
           r.bottom <= height;
}

// The result can be empty or inverted when the rectangles do not overlap; Clear passes it on
// unchanged.
Rect Intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Stores a packed value of `bytes` bytes, keeping the bits outside `mask`.
void FillRect(RasterImage& img, const Rect& r, uint32_t value, uint32_t mask) {
    const uint32_t bytes = FormatBitsPerPixel(img.format) / 8;
    // With a full mask, 4- and 2-byte pixels are stored whole with std::fill. Anything else takes
    // the read-modify-write loop below, which handles 4-, 2- and 1-byte pixels and leaves other
    // sizes untouched.
    if (mask == 0xFFFFFFFFu && (bytes == 4 || bytes == 2)) {
        for (int32_t y = r.top; y < r.bottom; ++y) {
            uint8_t* row = img.bits + static_cast<size_t>(y) * img.pitch;
            if (bytes == 4) {
                auto* p = reinterpret_cast<uint32_t*>(row) + r.left;
                std::fill(p, p + (r.right - r.left), value);
            } else {
                auto* p = reinterpret_cast<uint16_t*>(row) + r.left;
                std::fill(p, p + (r.right - r.left), static_cast<uint16_t>(value));
            }
        }
        return;
    }
    for (int32_t y = r.top; y < r.bottom; ++y) {
        uint8_t* row = img.bits + static_cast<size_t>(y) * img.pitch + static_cast<size_t>(r.left) * bytes;
        for (int32_t x = r.left; x < r.right; ++x, row += bytes) {
            if (bytes == 4) {
                uint32_t v;
                // memcpy is used so the pixel is read and written without assuming the row is
                // aligned for uint32_t access.
                std::memcpy(&v, row, 4);
                v = (v & ~mask) | (value & mask);
                std::memcpy(row, &v, 4);
            } else if (bytes == 2) {
                uint16_t v;
                std::memcpy(&v, row, 2);
                v = static_cast<uint16_t>((v & ~mask) | (value & mask));
                std::memcpy(row, &v, 2);
            } else if (bytes == 1) {
                *row = static_cast<uint8_t>((*row & ~mask) | (value & mask));
            }
        }
    }
}

// Copies a block of whole pixels between two images of one format.
void CopyBlock(const RasterImage& src, const Rect& from, RasterImage& dst, int32_t dx, int32_t dy) {
    const uint32_t bpp = FormatBitsPerPixel(src.format);
    // Compressed formats move whole 4x4 blocks, 8 bytes each for DXT1 and 16 otherwise. Sizes
    // round up to whole blocks and offsets are divided by 4, so offsets must be block-aligned. For
    // example, a 10 x 6 DXT1 region copies 2 block rows of 3 x 8 = 24 bytes.
    if (IsBlockCompressed(src.format)) {
        const size_t blockBytes = src.format == kFmtDXT1 ? 8 : 16;
        const int32_t rows = (from.bottom - from.top + 3) / 4;
        const size_t rowBytes = static_cast<size_t>((from.right - from.left + 3) / 4) * blockBytes;
        for (int32_t i = 0; i < rows; ++i) {
            std::memcpy(
                dst.bits + static_cast<size_t>(dy / 4 + i) * dst.pitch + (dx / 4) * blockBytes,
                src.bits + static_cast<size_t>(from.top / 4 + i) * src.pitch + (from.left / 4) * blockBytes,
                rowBytes);
        }
        return;
    }
    // Uncompressed copies go row by row. Only the source's pixel size is used, so both images must
    // share the format.
    const size_t bytes = bpp / 8;
    const size_t rowBytes = static_cast<size_t>(from.right - from.left) * bytes;
    for (int32_t y = from.top; y < from.bottom; ++y) {
        std::memcpy(dst.bits + static_cast<size_t>(dy + y - from.top) * dst.pitch + dx * bytes,
                    src.bits + static_cast<size_t>(y) * src.pitch + from.left * bytes, rowBytes);
    }
}

}  // namespace

// Takes the new internal reference before dropping the old one, so rebinding the resource already
// in the slot never lets its count pass through zero. Null is allowed on either side, which is how
// slots are cleared.
template <typename T>
void Device::Bind(T** slot, T* resource) {
    if (resource) resource->AddInternalRef();
    T* old = *slot;
    *slot = resource;
    if (old) old->ReleaseInternalRef();
}

// The adapter description serves FormatSupported, parameter validation and display queries. The
// swap chain and the default states are set up later, by CreateSwapChain.
Device::Device(const AdapterConfig& adapter, DeviceType type, void* focusWindow, uint32_t behaviorFlags)
    : adapter_(adapter) {
    creation_.adapter = 0;
    creation_.deviceType = type;
    creation_.focusWindow = focusWindow;
    creation_.behaviorFlags = behaviorFlags;
    softwareVp_ = (behaviorFlags & kCreateSoftwareVertexProcessing) != 0;
    raster_ = RasterState{};
    rasterizer_.SetThreads(raster::RasterWorkers::DefaultThreads());
}

Device::~Device() {
    // Order matters here. Drawing is finished while the targets are still bound, then the bindings
    // drop their internal references, then each listed resource is unlinked and detached. The back
    // buffer's own internal reference goes last.
    FinishDrawing();
    UnbindAll();
    DeviceResource* bb = backBuffer_;
    backBuffer_ = nullptr;
    // Resources the application still holds outlive the device without it.
    for (DeviceResource* r = liveHead_; r;) {
        // The next pointer is read before the node's links are cleared and it is detached.
        DeviceResource* next = r->nextLive_;
        r->prevLive_ = r->nextLive_ = nullptr;
        r->Detach();
        r = next;
    }
    liveHead_ = nullptr;
    liveCount_ = 0;
    if (bb) bb->ReleaseInternalRef();
}

uint32_t Device::AddRef() { return ++refs_; }

// Releasing at a count of zero is ignored rather than wrapping. The device deletes itself on the
// step from 1 to 0, and the return value is the count that remains.
uint32_t Device::Release() {
    if (refs_ == 0) return 0;
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
}

// Sums pitch x height over every mip level of each texture on the live list; other resource types
// are skipped.
size_t Device::TextureBytes() const {
    size_t bytes = 0;
    for (const DeviceResource* r = liveHead_; r; r = r->nextLive_) {
        if (r->GetType() != kRtypeTexture) continue;
        const auto* texture = static_cast<const DeviceTexture*>(r);
        for (uint32_t level = 0; level < texture->GetLevelCount(); ++level) {
            const RasterImage& image = texture->Level(level)->Image();
            bytes += static_cast<size_t>(image.pitch) * static_cast<size_t>(image.height);
        }
    }
    return bytes;
}

// Pushes onto the front of the doubly linked live list in constant time.
void Device::ListResource(DeviceResource* r) {
    r->nextLive_ = liveHead_;
    r->prevLive_ = nullptr;
    if (liveHead_) liveHead_->prevLive_ = r;
    liveHead_ = r;
    ++liveCount_;
}

// A node with no predecessor that is not the head is not on the list. Unlisting twice, or
// unlisting a resource never listed, therefore changes nothing and leaves liveCount_ as it was.
void Device::UnlistResource(DeviceResource* r) {
    if (r->prevLive_) {
        r->prevLive_->nextLive_ = r->nextLive_;
    } else if (liveHead_ == r) {
        liveHead_ = r->nextLive_;
    } else {
        return;  // not listed
    }
    if (r->nextLive_) r->nextLive_->prevLive_ = r->prevLive_;
    r->prevLive_ = r->nextLive_ = nullptr;
    --liveCount_;
}

// Also fills in what the caller may leave open: an unknown windowed format becomes the display's,
// and a back-buffer count of 0 becomes 1. Multisampling and more than 3 back buffers are refused.
Result Device::ValidatePresentParameters(const AdapterConfig& adapter, PresentParameters* p) {
    if (p->backBufferWidth == 0 || p->backBufferHeight == 0 || p->backBufferWidth > kMaxSurfaceSide ||
        p->backBufferHeight > kMaxSurfaceSide) {
        return kErrInvalidCall;
    }
    if (p->backBufferCount > 3 || p->multiSampleType != kMultisampleNone) return kErrInvalidCall;
    if (p->swapEffect < kSwapEffectDiscard || p->swapEffect > kSwapEffectCopy) return kErrInvalidCall;
    if (p->windowed) {
        // A window may take any back-buffer format the device renders to; unknown means the
        // display's.
        if (p->backBufferFormat == kFmtUnknown) p->backBufferFormat = adapter.currentMode.format;
        if (std::find(adapter.renderTargetFormats.begin(), adapter.renderTargetFormats.end(),
                      p->backBufferFormat) == adapter.renderTargetFormats.end()) {
            return kErrInvalidCall;
        }
        if (p->fullScreenRefreshRate != 0) return kErrInvalidCall;
    } else {
        // Full screen needs a display mode of exactly this size and format.
        const bool found = std::any_of(adapter.modes.begin(), adapter.modes.end(), [&](const DisplayMode& m) {
            // A refresh rate of 0 matches any mode with the right size and format.
            return m.width == p->backBufferWidth && m.height == p->backBufferHeight &&
                   m.format == p->backBufferFormat &&
                   (p->fullScreenRefreshRate == 0 || m.refreshRate == p->fullScreenRefreshRate);
        });
        if (!found) return kErrInvalidCall;
    }
    if (p->enableAutoDepthStencil &&
        std::find(adapter.depthStencilFormats.begin(), adapter.depthStencilFormats.end(),
                  p->autoDepthStencilFormat) == adapter.depthStencilFormats.end()) {
        return kErrInvalidCall;
    }
    if (p->backBufferCount == 0) p->backBufferCount = 1;
    return kOk;
}

// Both surfaces are made and allocated before params_ or any binding changes. On failure whatever
// was built is released and the device keeps its previous fields.
Result Device::CreateSwapChain(const PresentParameters& params) {
    auto* bb = new (std::nothrow)
        DeviceSurface(this, kPoolDefault, kUsageRenderTarget, params.backBufferFormat, params.backBufferWidth,
                      params.backBufferHeight, (params.flags & kPresentFlagLockableBackBuffer) != 0, nullptr);
    if (!bb) return kErrOutOfMemory;
    if (!bb->Allocate()) {
        bb->Release();
        return kErrOutOfVideoMemory;
    }
    DeviceSurface* ds = nullptr;
    if (params.enableAutoDepthStencil) {
        ds = new (std::nothrow) DeviceSurface(
            this, kPoolDefault, kUsageDepthStencil, params.autoDepthStencilFormat, params.backBufferWidth,
            params.backBufferHeight, IsLockableDepthFormat(params.autoDepthStencilFormat), nullptr);
        if (!ds || !ds->Allocate()) {
            if (ds) ds->Release();
            bb->Release();
            return kErrOutOfVideoMemory;
        }
    }
    params_ = params;
    // The swap chain holds its back buffer; callers get references of their own.
    bb->AddInternalRef();
    // Dropping the creation reference after taking an internal one leaves the back buffer's refs_
    // at zero, which is what Reset's held check reads.
    bb->Release();
    backBuffer_ = bb;
    Bind(&renderTarget_, bb);
    if (ds) {
        Bind(&depthStencil_, ds);
        ds->Release();
    }
    // ResetStates runs last because SetTargetDefaults reads the render target bound just above.
    ResetStates();
    return kOk;
}

void Device::ResetStates() {
    DefaultRenderStates(raster_.renderStates, params_.enableAutoDepthStencil);
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) DefaultStageStates(s, raster_.stageStates[s]);
    for (uint32_t s = 0; s < kMaxSamplers; ++s) DefaultSamplerStates(raster_.samplerStates[s]);
    for (auto& t : raster_.textures) t = nullptr;
    raster_.world = raster_.view = raster_.projection = Identity();
    for (auto& m : textureTransforms_) m = Identity();
    fvf_ = 0;
    vertexShader_ = nullptr;
    pixelShader_ = nullptr;
    streamOffset_ = streamStride_ = 0;
    softwareVp_ = (creation_.behaviorFlags & kCreateSoftwareVertexProcessing) != 0;
    SetTargetDefaults();
}

// The viewport covers the whole target with depth 0 to 1, and the scissor covers the same area;
// renderTarget_ must be bound.
void Device::SetTargetDefaults() {
    const RasterImage& t = renderTarget_->image_;
    raster_.viewport =
        Viewport{0, 0, static_cast<uint32_t>(t.width), static_cast<uint32_t>(t.height), 0.0f, 1.0f};
    raster_.scissor = Rect{0, 0, t.width, t.height};
}

// Clears every binding slot and drops each internal reference. The vertex declaration is released
// through its public count instead.
void Device::UnbindAll() {
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        Bind(&textures_[s], static_cast<DeviceTexture*>(nullptr));
        raster_.textures[s] = nullptr;
    }
    Bind(&stream_, static_cast<DeviceVertexBuffer*>(nullptr));
    Bind(&indices_, static_cast<DeviceIndexBuffer*>(nullptr));
    Bind(&renderTarget_, static_cast<DeviceSurface*>(nullptr));
    Bind(&depthStencil_, static_cast<DeviceSurface*>(nullptr));
    SetVertexDeclaration(nullptr);
}

// The usage bits decide which list is checked: depth-stencil first, then render target. With
// neither bit, a surface may use any texture or render-target format, while a texture may use only
// texture formats.
bool Device::FormatSupported(uint32_t usage, ResourceType type, Format format) const {
    auto in = [&](const std::vector<Format>& list) {
        return std::find(list.begin(), list.end(), format) != list.end();
    };
    if (usage & kUsageDepthStencil) return in(adapter_.depthStencilFormats);
    if (usage & kUsageRenderTarget) return in(adapter_.renderTargetFormats);
    if (type == kRtypeSurface) return in(adapter_.textureFormats) || in(adapter_.renderTargetFormats);
    return in(adapter_.textureFormats);
}

// ---------------------------------------------------------------------------------------------
// Loss and presentation

Result Device::TestCooperativeLevel() {
    ++counts_.testCooperativeLevel;
    // After SimulateLoss(2), the next two polls return device-lost and every later poll returns
    // not-reset, until Reset succeeds.
    switch (lost_) {
        case LossState::kWorking:
            return kOk;
        case LossState::kLost:
            if (lostPolls_ > 0) {
                --lostPolls_;
                return kErrDeviceLost;
            }
            lost_ = LossState::kNotReset;
            return kErrDeviceNotReset;
        case LossState::kNotReset:
            return kErrDeviceNotReset;
    }
    return kOk;
}

void Device::SimulateLoss(uint32_t lostPolls) {
    lost_ = LossState::kLost;
    lostPolls_ = lostPolls;
}

Result Device::Reset(PresentParameters* params) {
    ++counts_.reset;
    // Only application references count as held. Internal references from bindings are not
    // counted, since UnbindAll below drops them.
    if (!params) return kErrInvalidCall;
    // Every default-pool resource the application holds (the back buffer included) must be released
    // first; otherwise the reset fails and leaves the device waiting for another one.
    bool held = backBuffer_ && backBuffer_->refs_ > 0;
    for (DeviceResource* r = liveHead_; r && !held; r = r->nextLive_) {
        if (r->GetPool() == kPoolDefault && r->refs_ > 0) held = true;
    }
    // Validation edits a copy, so the caller's parameters change only on success, when they
    // receive the filled-in values.
    PresentParameters p = *params;
    FinishDrawing();
    // Any failure, including a held resource, leaves the device waiting for another Reset, even if
    // it was working before.
    if (held || Failed(ValidatePresentParameters(adapter_, &p))) {
        lost_ = LossState::kNotReset;
        return kErrInvalidCall;
    }
    UnbindAll();
    inScene_ = false;
    DeviceSurface* old = backBuffer_;
    backBuffer_ = nullptr;
    // If the new swap chain cannot be made, backBuffer_ stays null until a later Reset succeeds.
    if (old) old->ReleaseInternalRef();
    const Result r = CreateSwapChain(p);
    if (Failed(r)) {
        lost_ = LossState::kNotReset;
        return r;
    }
    *params = p;
    lost_ = LossState::kWorking;
    lostPolls_ = 0;
    return kOk;
}

Result Device::Present(const Rect*, const Rect*, void* overrideWindow, const void*) {
    ++counts_.present;
    if (inScene_) return kErrInvalidCall;
    if (lost_ != LossState::kWorking) return kErrDeviceLost;
    // The window is the override if given, else the device window from the present parameters,
    // else the focus window given at creation.
    void* window = overrideWindow         ? overrideWindow
                   : params_.deviceWindow ? params_.deviceWindow
                                          : creation_.focusWindow;
    // Nobody looks: the frame stays queued until something reads it or the next one overwrites it.
    if (UnseenFramesSkipped()) {
        rasterizer_.KeepFrame();
        return kOk;
    }
    FinishDrawing();
    // A window that cannot show the picture is the window's affair; the frame counts as presented.
    presenter_.Present(backBuffer_->image_, window);
    return kOk;
}

Result Device::GetBackBuffer(uint32_t swapChain, uint32_t index, BackBufferType, DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    // Any index below the back-buffer count returns the same surface, with a new application
    // reference.
    if (swapChain != 0 || index >= params_.backBufferCount || !backBuffer_) return kErrInvalidCall;
    // Every back buffer of the chain is the same memory here: only the one drawn to is ever shown.
    backBuffer_->AddRef();
    *out = backBuffer_;
    return kOk;
}

Result Device::SetDialogBoxMode(bool enable) {
    dialogBoxMode_ = enable;
    return kOk;
}

bool Device::SaveBackBufferPng(const char* path) const {
    FinishDrawing();
    return backBuffer_ && PngIO::Write(path, backBuffer_->image_);
}

// ---------------------------------------------------------------------------------------------
// Questions

Result Device::GetDeviceCaps(Caps* out) const {
    if (!out) return kErrInvalidCall;
    *out = caps_;
    return kOk;
}

Result Device::GetCreationParameters(DeviceCreationParameters* out) const {
    if (!out) return kErrInvalidCall;
    *out = creation_;
    return kOk;
}

Result Device::GetDisplayMode(uint32_t swapChain, DisplayMode* out) const {
    if (swapChain != 0 || !out) return kErrInvalidCall;
    // A windowed device reports the adapter's desktop mode; a full-screen device reports the mode
    // its back buffer was validated against.
    if (params_.windowed) {
        *out = adapter_.currentMode;
    } else {
        *out = DisplayMode{params_.backBufferWidth, params_.backBufferHeight, params_.fullScreenRefreshRate,
                           params_.backBufferFormat};
    }
    return kOk;
}

uint32_t Device::GetAvailableTextureMem() const { return adapter_.availableTextureMemory; }

// ---------------------------------------------------------------------------------------------
// Resources

Result Device::CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
                             Pool pool, DeviceTexture** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    // Checks run in this order: size against the caps, then the pool rules for render-target,
    // dynamic and depth usage, then the format. Depth-stencil textures are always refused.
    if (width == 0 || height == 0 || width > caps_.maxTextureWidth || height > caps_.maxTextureHeight) {
        return kErrInvalidCall;
    }
    if ((usage & (kUsageRenderTarget | kUsageDepthStencil)) && pool != kPoolDefault) return kErrInvalidCall;
    if ((usage & kUsageDynamic) && pool == kPoolManaged) return kErrInvalidCall;
    if (usage & kUsageDepthStencil) return kErrInvalidCall;
    bool supported = FormatSupported(usage, kRtypeTexture, format);
    // System-memory and scratch copies may take any format the device could render or sample.
    if (!supported && (pool == kPoolSystemMem || pool == kPoolScratch)) {
        supported = FormatSupported(kUsageRenderTarget, kRtypeTexture, format);
    }
    if (!supported) return kErrInvalidCall;
    auto* t = new (std::nothrow) DeviceTexture(this, usage, format, pool);
    if (!t) return kErrOutOfMemory;
    bool built = false;
    try {
        // Build may throw std::bad_alloc. Either way, a failed texture is released, and the error
        // names video memory for the default pool and ordinary memory for the others.
        built = t->Build(width, height, levels);
    } catch (const std::bad_alloc&) {
        built = false;
    }
    if (!built) {
        t->Release();
        return pool == kPoolDefault ? kErrOutOfVideoMemory : kErrOutOfMemory;
    }
    ++counts_.resourcesCreated;
    *out = t;
    return kOk;
}

Result Device::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                  DeviceVertexBuffer** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    // The test pool > kPoolScratch treats scratch as the highest pool value. The vertex format is
    // stored as given, without checks.
    if (length == 0 || pool > kPoolScratch) return kErrInvalidCall;
    if ((usage & kUsageDynamic) && pool == kPoolManaged) return kErrInvalidCall;
    DeviceVertexBuffer* b = nullptr;
    try {
        b = new DeviceVertexBuffer(this, length, usage, fvf, pool);
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    ++counts_.resourcesCreated;
    *out = b;
    return kOk;
}

Result Device::CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                 DeviceIndexBuffer** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    // Only 16- and 32-bit index formats are accepted.
    if (length == 0 || pool > kPoolScratch || (format != kFmtIndex16 && format != kFmtIndex32)) {
        return kErrInvalidCall;
    }
    if ((usage & kUsageDynamic) && pool == kPoolManaged) return kErrInvalidCall;
    DeviceIndexBuffer* b = nullptr;
    try {
        b = new DeviceIndexBuffer(this, length, usage, format, pool);
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    }
    ++counts_.resourcesCreated;
    *out = b;
    return kOk;
}

// Takes over the caller's reference to s. On failure s is released here; on success it is handed
// out through out and the counter passed in is incremented.
Result Device::MakeSurface(DeviceSurface* s, DeviceSurface** out, uint32_t* created) {
    bool ok = false;
    try {
        ok = s->Allocate();
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok) {
        s->Release();
        return kErrOutOfVideoMemory;
    }
    ++*created;
    *out = s;
    return kOk;
}

Result Device::CreateRenderTarget(uint32_t width, uint32_t height, Format format, MultisampleType multiSample,
                                  uint32_t, bool lockable, DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (width == 0 || height == 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        multiSample != kMultisampleNone || !FormatSupported(kUsageRenderTarget, kRtypeSurface, format)) {
        return kErrInvalidCall;
    }
    auto* s = new (std::nothrow)
        DeviceSurface(this, kPoolDefault, kUsageRenderTarget, format, width, height, lockable, nullptr);
    if (!s) return kErrOutOfMemory;
    return MakeSurface(s, out, &counts_.resourcesCreated);
}

Result Device::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format,
                                         MultisampleType multiSample, uint32_t, bool, DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (width == 0 || height == 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        multiSample != kMultisampleNone || !FormatSupported(kUsageDepthStencil, kRtypeSurface, format)) {
        return kErrInvalidCall;
    }
    auto* s = new (std::nothrow) DeviceSurface(this, kPoolDefault, kUsageDepthStencil, format, width, height,
                                               IsLockableDepthFormat(format), nullptr);
    if (!s) return kErrOutOfMemory;
    return MakeSurface(s, out, &counts_.resourcesCreated);
}

Result Device::CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool,
                                           DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (width == 0 || height == 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        pool == kPoolManaged || pool > kPoolScratch) {
        return kErrInvalidCall;
    }
    // Scratch surfaces accept any format with a known pixel size or block compression. Other pools
    // need a format the adapter lists for textures or render targets. Plain surfaces are always
    // created lockable.
    if (pool == kPoolScratch ? FormatBitsPerPixel(format) == 0 && !IsBlockCompressed(format)
                             : !FormatSupported(0, kRtypeSurface, format)) {
        return kErrInvalidCall;
    }
    auto* s = new (std::nothrow) DeviceSurface(this, pool, 0, format, width, height, true, nullptr);
    if (!s) return kErrOutOfMemory;
    return MakeSurface(s, out, &counts_.resourcesCreated);
}

// ---------------------------------------------------------------------------------------------
// Copies

Result Device::UpdateSurface(DeviceSurface* source, const Rect* sourceRect, DeviceSurface* dest,
                             const Point* destPoint) {
    // Copies from a system-memory surface to a default-pool surface of the same format, without
    // scaling. The destination rectangle is the source's size placed at destPoint, and both
    // rectangles must lie inside their images.
    FinishDrawing();
    ++counts_.updateSurface;
    if (!source || !dest || source->GetPool() != kPoolSystemMem || dest->GetPool() != kPoolDefault ||
        (dest->Usage() & kUsageDepthStencil)) {
        return kErrInvalidCall;
    }
    const RasterImage& s = source->image_;
    RasterImage& d = dest->image_;
    if (s.format != d.format) return kErrInvalidCall;
    const Rect from = sourceRect ? *sourceRect : Rect{0, 0, s.width, s.height};
    const Point at = destPoint ? *destPoint : Point{0, 0};
    if (!RectInside(from, s.width, s.height)) return kErrInvalidCall;
    const Rect to{at.x, at.y, at.x + from.right - from.left, at.y + from.bottom - from.top};
    if (!RectInside(to, d.width, d.height)) return kErrInvalidCall;
    // Compressed copies need block-aligned corners: a from.left of 6 gives 6 & 3 = 2, so the call
    // is refused.
    if (IsBlockCompressed(s.format) && ((from.left | from.top | at.x | at.y) & 3)) return kErrInvalidCall;
    CopyBlock(s, from, d, at.x, at.y);
    return kOk;
}

Result Device::UpdateTexture(DeviceTexture* source, DeviceTexture* dest) {
    FinishDrawing();
    ++counts_.updateTexture;
    if (!source || !dest || source->GetPool() != kPoolSystemMem || dest->GetPool() != kPoolDefault ||
        source->GetFormat() != dest->GetFormat() || source->GetLevelCount() < dest->GetLevelCount()) {
        return kErrInvalidCall;
    }
    // The destination's levels match the source's last ones.
    const uint32_t skip = source->GetLevelCount() - dest->GetLevelCount();
    for (uint32_t i = 0; i < dest->GetLevelCount(); ++i) {
        const RasterImage& s = source->Level(i + skip)->image_;
        const RasterImage& d = dest->Level(i)->image_;
        if (s.width != d.width || s.height != d.height) return kErrInvalidCall;
    }
    for (uint32_t i = 0; i < dest->GetLevelCount(); ++i) {
        const RasterImage& s = source->Level(i + skip)->image_;
        CopyBlock(s, Rect{0, 0, s.width, s.height}, dest->Level(i)->image_, 0, 0);
    }
    return kOk;
}

// Copies a whole default-pool render target into a system-memory surface of identical size and
// format.
Result Device::GetRenderTargetData(DeviceSurface* renderTarget, DeviceSurface* dest) {
    FinishDrawing();
    ++counts_.getRenderTargetData;
    if (!renderTarget || !dest || !(renderTarget->Usage() & kUsageRenderTarget) ||
        renderTarget->GetPool() != kPoolDefault || dest->GetPool() != kPoolSystemMem) {
        return kErrInvalidCall;
    }
    const RasterImage& s = renderTarget->image_;
    RasterImage& d = dest->image_;
    if (s.format != d.format || s.width != d.width || s.height != d.height) return kErrInvalidCall;
    CopyBlock(s, Rect{0, 0, s.width, s.height}, d, 0, 0);
    return kOk;
}

Result Device::StretchRect(DeviceSurface* source, const Rect* sourceRect, DeviceSurface* dest,
                           const Rect* destRect, TextureFilter filter) {
    FinishDrawing();
    ++counts_.stretchRect;
    // Both surfaces must be in the default pool and must be different surfaces, so a stretch never
    // reads pixels it has already written.
    if (!source || !dest || source == dest || source->GetPool() != kPoolDefault ||
        dest->GetPool() != kPoolDefault) {
        return kErrInvalidCall;
    }
    if ((source->Usage() | dest->Usage()) & kUsageDepthStencil) return kErrInvalidCall;
    // A texture level takes part only when it is a render target; plain surfaces always may.
    auto usable = [](DeviceSurface* s) { return !s->container_ || (s->Usage() & kUsageRenderTarget); };
    if (!usable(source) || !usable(dest)) return kErrInvalidCall;
    if (filter != kTexfNone && filter != kTexfPoint && filter != kTexfLinear) return kErrInvalidCall;
    const RasterImage& s = source->image_;
    RasterImage& d = dest->image_;
    const Rect from = sourceRect ? *sourceRect : Rect{0, 0, s.width, s.height};
    const Rect to = destRect ? *destRect : Rect{0, 0, d.width, d.height};
    if (!RectInside(from, s.width, s.height) || !RectInside(to, d.width, d.height)) return kErrInvalidCall;
    const int32_t sw = from.right - from.left, sh = from.bottom - from.top;
    const int32_t dw = to.right - to.left, dh = to.bottom - to.top;
    // Same format and size need no conversion, so this case is a plain block copy.
    if (s.format == d.format && sw == dw && sh == dh) {
        CopyBlock(s, from, d, to.left, to.top);
        return kOk;
    }
    const uint32_t sBytes = FormatBitsPerPixel(s.format) / 8;
    const uint32_t dBytes = FormatBitsPerPixel(d.format) / 8;
    uint32_t probe;
    // Packing black into the destination format and unpacking the source's first pixel show that
    // both formats convert, before any pixel is written; probe is not used afterwards.
    if (sBytes == 0 || dBytes == 0 || !PackColor(d.format, 0, &probe) ||
        !UnpackColor(s.format, s.bits, &probe)) {
        return kErrInvalidCall;
    }
    // Reads are clamped to the source rectangle, so filter taps past its edge repeat the edge
    // pixels.
    auto texel = [&](int32_t x, int32_t y) {
        x = std::clamp(x, from.left, from.right - 1);
        y = std::clamp(y, from.top, from.bottom - 1);
        uint32_t c = 0;
        UnpackColor(s.format, s.bits + static_cast<size_t>(y) * s.pitch + static_cast<size_t>(x) * sBytes,
                    &c);
        return c;
    };
    for (int32_t y = 0; y < dh; ++y) {
        for (int32_t x = 0; x < dw; ++x) {
            // Destination pixel centres mapped into the source rectangle.
            const double fx = from.left + (x + 0.5) * sw / dw - 0.5;
            const double fy = from.top + (y + 0.5) * sh / dh - 0.5;
            uint32_t c;
            if (filter == kTexfLinear) {
                // Truncation toward zero would turn -0.25 into 0. Subtracting 1 first gives x0 =
                // -1 and ax = 0.75, and both taps then clamp to the left edge pixel.
                const int32_t x0 = static_cast<int32_t>(fx < 0 ? fx - 1 : fx),
                              y0 = static_cast<int32_t>(fy < 0 ? fy - 1 : fy);
                const double ax = fx - x0, ay = fy - y0;
                const uint32_t c00 = texel(x0, y0), c10 = texel(x0 + 1, y0), c01 = texel(x0, y0 + 1),
                               c11 = texel(x0 + 1, y0 + 1);
                c = 0;
                // Each of the four 8-bit lanes of the unpacked colour is interpolated on its own,
                // first across and then down, and rounded.
                for (int shift = 0; shift < 32; shift += 8) {
                    auto ch = [&](uint32_t v) { return static_cast<double>((v >> shift) & 0xFF); };
                    const double top = ch(c00) + (ch(c10) - ch(c00)) * ax;
                    const double bottom = ch(c01) + (ch(c11) - ch(c01)) * ax;
                    c |= static_cast<uint32_t>(top + (bottom - top) * ay + 0.5) << shift;
                }
            } else {
                // Point and none sampling pick by integer scaling: with sw = 2 and dw = 4, x = 3
                // maps to 6 / 4 = 1. The product is taken in 64 bits.
                c = texel(from.left + static_cast<int32_t>(static_cast<int64_t>(x) * sw / dw),
                          from.top + static_cast<int32_t>(static_cast<int64_t>(y) * sh / dh));
            }
            uint32_t packed = 0;
            PackColor(d.format, c, &packed);
            uint8_t* p = d.bits + static_cast<size_t>(to.top + y) * d.pitch +
                         static_cast<size_t>(to.left + x) * dBytes;
            std::memcpy(p, &packed, dBytes);
        }
    }
    return kOk;
}

Result Device::ColorFill(DeviceSurface* surface, const Rect* rect, uint32_t color) {
    FinishDrawing();
    if (!surface || surface->GetPool() != kPoolDefault || (surface->Usage() & kUsageDepthStencil)) {
        return kErrInvalidCall;
    }
    // A texture level may be filled only when it is a render target; plain surfaces always may be.
    if (surface->container_ && !(surface->Usage() & kUsageRenderTarget)) return kErrInvalidCall;
    RasterImage& img = surface->image_;
    const Rect r = rect ? *rect : Rect{0, 0, img.width, img.height};
    uint32_t packed;
    // The colour is converted once and stored with a full mask, so 2- and 4-byte formats take
    // FillRect's fast path.
    if (!RectInside(r, img.width, img.height) || !PackColor(img.format, color, &packed))
        return kErrInvalidCall;
    FillRect(img, r, packed, 0xFFFFFFFFu);
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// Targets

Result Device::SetRenderTarget(uint32_t index, DeviceSurface* surface) {
    ++counts_.setRenderTarget;
    // Only slot 0 exists, and it cannot be emptied.
    if (index != 0 || !surface || !(surface->Usage() & kUsageRenderTarget)) return kErrInvalidCall;
    // What was drawn into the old target may be read as a texture from now on.
    if (surface != renderTarget_) FinishDrawing();
    Bind(&renderTarget_, surface);
    // A new target brings a viewport and scissor rectangle of its own size.
    SetTargetDefaults();
    return kOk;
}

Result Device::GetRenderTarget(uint32_t index, DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (index != 0 || !renderTarget_) return kErrNotFound;
    renderTarget_->AddRef();
    *out = renderTarget_;
    return kOk;
}

Result Device::SetDepthStencilSurface(DeviceSurface* surface) {
    ++counts_.setDepthStencilSurface;
    // Null unbinds the depth buffer; a surface without depth usage is refused.
    if (surface && !(surface->Usage() & kUsageDepthStencil)) return kErrInvalidCall;
    Bind(&depthStencil_, surface);
    return kOk;
}

Result Device::GetDepthStencilSurface(DeviceSurface** out) {
    if (!out) return kErrInvalidCall;
    *out = nullptr;
    if (!depthStencil_) return kErrNotFound;
    depthStencil_->AddRef();
    *out = depthStencil_;
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// Frame

Result Device::BeginScene() {
    ++counts_.beginScene;
    if (inScene_) return kErrInvalidCall;
    inScene_ = true;
    return kOk;
}

Result Device::EndScene() {
    ++counts_.endScene;
    if (!inScene_) return kErrInvalidCall;
    inScene_ = false;
    return kOk;
}

Result Device::Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z, uint32_t) {
    ++counts_.clear;
    // The flags must name at least one of target, depth or stencil and nothing else, and rects and
    // count must be given together.
    if (flags == 0 || (flags & ~(kClearTarget | kClearZBuffer | kClearStencil))) return kErrInvalidCall;
    if ((count > 0) != (rects != nullptr)) return kErrInvalidCall;
    // While the device is lost, the clear succeeds without touching memory.
    if (lost_ != LossState::kWorking) return kOk;
    const Viewport& vp = raster_.viewport;
    Rect clip{static_cast<int32_t>(vp.x), static_cast<int32_t>(vp.y), static_cast<int32_t>(vp.x + vp.width),
              static_cast<int32_t>(vp.y + vp.height)};
    // The scissor narrows the clip only while its render state is on.
    if (raster_.renderStates[kRsScissorTestEnable]) clip = Intersect(clip, raster_.scissor);
    // Depth named without a depth buffer bound: the target is cleared and the rest skipped (the
    // documented device refuses the whole call, which leaves the frame uncleared). The device offers
    // no stencil format, so there is never a stencil to clear.
    rasterizer_.Clear((flags & kClearTarget) ? &renderTarget_->image_ : nullptr,
                      depthStencil_ ? &depthStencil_->image_ : nullptr, flags, rects, count, color, z, clip);
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// States

Result Device::SetRenderState(uint32_t state, uint32_t value) {
    ++counts_.setRenderState;
    // Only the index is checked; values are stored raw.
    if (state >= kRenderStateCount) return kErrInvalidCall;
    raster_.renderStates[state] = value;
    return kOk;
}

Result Device::GetRenderState(uint32_t state, uint32_t* value) const {
    if (state >= kRenderStateCount || !value) return kErrInvalidCall;
    *value = raster_.renderStates[state];
    return kOk;
}

Result Device::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) {
    ++counts_.setTextureStageState;
    if (stage >= kMaxTextureStages || type >= kTextureStageStateCount) return kErrInvalidCall;
    raster_.stageStates[stage][type] = value;
    return kOk;
}

Result Device::GetTextureStageState(uint32_t stage, uint32_t type, uint32_t* value) const {
    if (stage >= kMaxTextureStages || type >= kTextureStageStateCount || !value) return kErrInvalidCall;
    *value = raster_.stageStates[stage][type];
    return kOk;
}

Result Device::SetSamplerState(uint32_t sampler, uint32_t type, uint32_t value) {
    ++counts_.setSamplerState;
    if (sampler >= kMaxSamplers || type >= kSamplerStateCount) return kErrInvalidCall;
    raster_.samplerStates[sampler][type] = value;
    return kOk;
}

Result Device::GetSamplerState(uint32_t sampler, uint32_t type, uint32_t* value) const {
    if (sampler >= kMaxSamplers || type >= kSamplerStateCount || !value) return kErrInvalidCall;
    *value = raster_.samplerStates[sampler][type];
    return kOk;
}

Result Device::SetTexture(uint32_t stage, DeviceTexture* texture) {
    ++counts_.setTexture;
    if (stage >= kMaxTextureStages) return kErrInvalidCall;
    // Only textures in video memory can be sampled.
    if (texture && texture->GetPool() != kPoolDefault && texture->GetPool() != kPoolManaged)
        return kErrInvalidCall;
    Bind(&textures_[stage], texture);
    // The rasterizer is given only the top level of a bound texture.
    raster_.textures[stage] = texture ? &texture->Level(0)->image_ : nullptr;
    return kOk;
}

Result Device::GetTexture(uint32_t stage, DeviceTexture** out) {
    if (!out || stage >= kMaxTextureStages) return kErrInvalidCall;
    *out = textures_[stage];
    if (*out) (*out)->AddRef();
    return kOk;
}

Result Device::SetTransform(uint32_t state, const Matrix* matrix) {
    ++counts_.setTransform;
    if (!matrix) return kErrInvalidCall;
    // Texture transforms are tested before the open range of further world matrices, which are
    // accepted and dropped.
    if (state == kTsWorld) {
        raster_.world = *matrix;
    } else if (state == kTsView) {
        raster_.view = *matrix;
    } else if (state == kTsProjection) {
        raster_.projection = *matrix;
    } else if (state >= kTsTexture0 && state < kTsTexture0 + kMaxTextureStages) {
        textureTransforms_[state - kTsTexture0] = *matrix;
    } else if (state > kTsWorld && state < 512) {
        // Further world matrices serve vertex blending, which nothing here uses.
    } else {
        return kErrInvalidCall;
    }
    return kOk;
}

// The extra world matrices always read back as identity, whatever was set for them.
Result Device::GetTransform(uint32_t state, Matrix* out) const {
    if (!out) return kErrInvalidCall;
    if (state == kTsWorld) {
        *out = raster_.world;
    } else if (state == kTsView) {
        *out = raster_.view;
    } else if (state == kTsProjection) {
        *out = raster_.projection;
    } else if (state >= kTsTexture0 && state < kTsTexture0 + kMaxTextureStages) {
        *out = textureTransforms_[state - kTsTexture0];
    } else if (state > kTsWorld && state < 512) {
        *out = Identity();
    } else {
        return kErrInvalidCall;
    }
    return kOk;
}

Result Device::SetViewport(const Viewport* viewport) {
    ++counts_.setViewport;
    if (!viewport) return kErrInvalidCall;
    const RasterImage& t = renderTarget_->image_;
    const Viewport& v = *viewport;
    // The sums are taken in 64 bits so x + width cannot wrap; in 32 bits, x = 0xFFFFFFFF with
    // width 2 would become 1 and pass. The negated range tests also refuse NaN depths.
    if (uint64_t{v.x} + v.width > static_cast<uint64_t>(t.width) ||
        uint64_t{v.y} + v.height > static_cast<uint64_t>(t.height) || !(v.minZ >= 0.0f && v.minZ <= 1.0f) ||
        !(v.maxZ >= 0.0f && v.maxZ <= 1.0f)) {
        return kErrInvalidCall;
    }
    raster_.viewport = v;
    return kOk;
}

Result Device::GetViewport(Viewport* out) const {
    if (!out) return kErrInvalidCall;
    *out = raster_.viewport;
    return kOk;
}

Result Device::SetScissorRect(const Rect* rect) {
    ++counts_.setScissorRect;
    if (!rect) return kErrInvalidCall;
    // The scissor is stored without checks; Clear intersects it with the viewport when the scissor
    // test is on.
    raster_.scissor = *rect;
    return kOk;
}

Result Device::GetScissorRect(Rect* out) const {
    if (!out) return kErrInvalidCall;
    *out = raster_.scissor;
    return kOk;
}

Result Device::SetSoftwareVertexProcessing(bool software) {
    ++counts_.setSoftwareVertexProcessing;
    // Only a device made for mixed vertex processing can switch.
    if (!(creation_.behaviorFlags & kCreateMixedVertexProcessing)) return kErrInvalidCall;
    softwareVp_ = software;
    return kOk;
}

// ---------------------------------------------------------------------------------------------
// Geometry

Result Device::SetFVF(uint32_t fvf) {
    ++counts_.setFvf;
    fvf_ = fvf;
    return kOk;
}

Result Device::GetFVF(uint32_t* out) const {
    if (!out) return kErrInvalidCall;
    *out = fvf_;
    return kOk;
}

Result Device::SetStreamSource(uint32_t stream, DeviceVertexBuffer* buffer, uint32_t offset,
                               uint32_t stride) {
    ++counts_.setStreamSource;
    if (stream != 0) return kErrInvalidCall;  // one stream is all a vertex format describes
    // An offset equal to the buffer size is allowed and leaves no vertices. Keeping the offset
    // within the size lets the draw calls subtract it from the size without wrapping.
    if (buffer && offset > buffer->Size()) return kErrInvalidCall;
    Bind(&stream_, buffer);
    // Unbinding also zeroes the offset and stride.
    streamOffset_ = buffer ? offset : 0;
    streamStride_ = buffer ? stride : 0;
    return kOk;
}

Result Device::GetStreamSource(uint32_t stream, DeviceVertexBuffer** buffer, uint32_t* offset,
                               uint32_t* stride) {
    if (stream != 0 || !buffer || !offset || !stride) return kErrInvalidCall;
    *buffer = stream_;
    if (stream_) stream_->AddRef();
    *offset = streamOffset_;
    *stride = streamStride_;
    return kOk;
}

Result Device::SetIndices(DeviceIndexBuffer* buffer) {
    ++counts_.setIndices;
    Bind(&indices_, buffer);
    return kOk;
}

Result Device::GetIndices(DeviceIndexBuffer** out) {
    if (!out) return kErrInvalidCall;
    *out = indices_;
    if (indices_) indices_->AddRef();
    return kOk;
}

Result Device::SubmitDraw(const DrawCall& call) { return SubmitDraw(call, raster_); }

Result Device::SubmitDraw(const DrawCall& call, const RasterState& state) {
    // A lost device accepts drawing and produces nothing.
    if (lost_ != LossState::kWorking) return kOk;
    // Counting happens only past the loss check, so draws made while lost are not counted.
    ++counts_.draw;
    counts_.primitives += call.primitiveCount;
    // The observer sees the state and call before rasterizing, and it runs even when no render
    // target is bound.
    if (drawObserver_) drawObserver_(state, call);
    if (renderTarget_)
        rasterizer_.Draw(state, renderTarget_->image_, depthStencil_ ? &depthStencil_->image_ : nullptr, call);
    return kOk;
}

Result Device::CreateVertexDeclaration(const VertexElement* elements, DeviceVertexDeclaration** out) {
    return DeviceVertexDeclaration::Create(elements, out);
}

Result Device::SetVertexDeclaration(DeviceVertexDeclaration* declaration) {
    // AddRef comes before Release for the same reason as in Bind: setting the current declaration
    // again keeps it alive.
    if (declaration) declaration->AddRef();
    if (declaration_) declaration_->Release();
    declaration_ = declaration;
    return kOk;
}

Result Device::GetVertexDeclaration(DeviceVertexDeclaration** out) {
    if (!out) return kErrInvalidCall;
    *out = declaration_;
    if (declaration_) declaration_->AddRef();
    return kOk;
}

Result Device::SetVertexShader(const VertexProgram* program) {
    vertexShader_ = program;
    return kOk;
}

Result Device::SetPixelShader(const void* shader) {
    pixelShader_ = shader;
    return kOk;
}

namespace {

// Clamps to 0-255 with rounding: 0.5 gives 127.5 + 0.5 = 128. The negated test sends NaN to 0.
uint8_t ColorByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

// Runs the vertex program on the CPU over just the range of vertices the draw touches. The outputs
// are written as pretransformed vertices into programVertices_ and submitted with a copy of the
// state whose world, view and projection are identity.
Result Device::DrawThroughProgram(PrimitiveType type, int32_t baseVertex, uint32_t startVertex, uint32_t startIndex,
                                  uint32_t primitiveCount, bool indexed) {
    const uint64_t count = VerticesFor(type, primitiveCount);
    if (!inScene_ || count == 0 || !stream_ || !declaration_ || streamStride_ == 0 ||
        streamStride_ < declaration_->Size() || (indexed && !indices_)) {
        return kErrInvalidCall;
    }
    // When the offset reaches the end of the buffer there are no vertices, so any index is
    // refused.
    const uint32_t available =
        stream_->Size() > streamOffset_ ? (stream_->Size() - streamOffset_) / streamStride_ : 0;
    int64_t lo = 0, hi = -1;
    bool wide = false;
    if (indexed) {
        wide = indices_->GetFormat() == kFmtIndex32;
        const uint32_t indexBytes = wide ? 4 : 2;
        if ((uint64_t{startIndex} + count) * indexBytes > indices_->Size()) return kErrInvalidCall;
        const uint8_t* idx = indices_->Data() + static_cast<size_t>(startIndex) * indexBytes;
        // lo and hi become the smallest and largest vertex any index names after baseVertex is
        // added, and each vertex must lie inside the stream.
        lo = INT64_MAX;
        for (uint64_t i = 0; i < count; ++i) {
            uint32_t v;
            if (wide) {
                std::memcpy(&v, idx + i * 4, 4);
            } else {
                uint16_t s16;
                std::memcpy(&s16, idx + i * 2, 2);
                v = s16;
            }
            const int64_t vertex = int64_t{baseVertex} + v;
            if (vertex < 0 || vertex >= available) return kErrInvalidCall;
            lo = std::min(lo, vertex);
            hi = std::max(hi, vertex);
        }
    } else {
        lo = startVertex;
        // A non-indexed draw uses vertices from startVertex onward: start 4 with 6 vertices needs
        // hi = 9 to be below available.
        hi = int64_t{startVertex} + static_cast<int64_t>(count) - 1;
        if (hi >= available) return kErrInvalidCall;
    }
    // Clip-space position with w, the colour and two texture coordinates.
    constexpr uint32_t kOutFvf = 0x4002 | kFvfDiffuse | (2u << kFvfTexCountShift);
    // The stride is 36 bytes: four position floats, one packed colour, then two sets of two
    // floats.
    constexpr uint32_t kOutStride = 16 + 4 + 16;
    const auto n = static_cast<uint32_t>(hi - lo + 1);
    programVertices_.resize(size_t{n} * kOutStride);
    const uint8_t* src = stream_->Data() + streamOffset_;
    VertexInput in;
    VertexOutput out;
    for (uint32_t i = 0; i < n; ++i) {
        declaration_->Fetch(src + static_cast<size_t>(lo + i) * streamStride_, &in);
        vertexShader_->Run(in, &out);
        uint8_t* dst = programVertices_.data() + static_cast<size_t>(i) * kOutStride;
        std::memcpy(dst, out.position, 16);
        // diffuse[3] goes to the top byte, then diffuse[0], [1] and [2] in order down to the
        // lowest byte.
        const uint32_t argb = (uint32_t{ColorByte(out.diffuse[3])} << 24) | (uint32_t{ColorByte(out.diffuse[0])} << 16) |
                              (uint32_t{ColorByte(out.diffuse[1])} << 8) | ColorByte(out.diffuse[2]);
        std::memcpy(dst + 16, &argb, 4);
        std::memcpy(dst + 20, out.texcoord, 16);
    }
    DrawCall call;
    call.type = type;
    call.fvf = kOutFvf;
    call.stride = kOutStride;
    call.vertices = programVertices_.data();
    call.vertexCount = n;
    call.primitiveCount = primitiveCount;
    if (indexed) {
        call.indices = indices_->Data();
        call.indices32 = wide;
        // The base is rebased onto the transformed copy. With baseVertex 10 and indices 3 to 7, lo
        // = 13, there are five vertices, and the new base is 10 - 13 = -3, so index 3 reads copy
        // 0.
        call.baseVertex = static_cast<int32_t>(int64_t{baseVertex} - lo);
        call.startIndex = startIndex;
        call.indexCount = indices_->Size() / (wide ? 4 : 2);
    }
    programState_ = raster_;
    programState_.world = programState_.view = programState_.projection = Identity();
    return SubmitDraw(call, programState_);
}

Result Device::DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
    // With a vertex program set, both stream-based draw calls go through DrawThroughProgram; the
    // FVF path runs only without one.
    if (vertexShader_) return DrawThroughProgram(type, 0, startVertex, 0, primitiveCount, false);
    const uint64_t count = VerticesFor(type, primitiveCount);
    if (!inScene_ || count == 0 || !stream_ || fvf_ == 0 || streamStride_ < FvfSize(fvf_) ||
        streamStride_ == 0) {
        return kErrInvalidCall;
    }
    // The bounds are checked in 64 bits: offset 0, stride 24, start 2 and a 3-vertex draw need 5 x
    // 24 = 120 bytes in the buffer.
    if (uint64_t{streamOffset_} + (uint64_t{startVertex} + count) * streamStride_ > stream_->Size()) {
        return kErrInvalidCall;
    }
    DrawCall call;
    call.type = type;
    call.fvf = fvf_;
    call.stride = streamStride_;
    call.vertices = stream_->Data() + streamOffset_ + static_cast<size_t>(startVertex) * streamStride_;
    call.vertexCount = static_cast<uint32_t>(count);
    call.primitiveCount = primitiveCount;
    return SubmitDraw(call);
}

// The minimum-index and vertex-count arguments are ignored; every index is checked instead.
Result Device::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertexIndex, uint32_t, uint32_t,
                                    uint32_t startIndex, uint32_t primitiveCount) {
    if (vertexShader_) return DrawThroughProgram(type, baseVertexIndex, 0, startIndex, primitiveCount, true);
    const uint64_t count = VerticesFor(type, primitiveCount);
    if (!inScene_ || count == 0 || !stream_ || !indices_ || fvf_ == 0 || streamStride_ == 0 ||
        streamStride_ < FvfSize(fvf_)) {
        return kErrInvalidCall;
    }
    const bool wide = indices_->GetFormat() == kFmtIndex32;
    const uint32_t indexBytes = wide ? 4 : 2;
    if ((uint64_t{startIndex} + count) * indexBytes > indices_->Size()) return kErrInvalidCall;
    // SetStreamSource keeps the offset within the size, so this subtraction cannot wrap.
    const uint32_t available = (stream_->Size() - streamOffset_) / streamStride_;
    // Every index must name a vertex inside the buffer: the rasterizer reads no further.
    const uint8_t* idx = indices_->Data() + static_cast<size_t>(startIndex) * indexBytes;
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t v;
        if (wide) {
            std::memcpy(&v, idx + i * 4, 4);
        } else {
            uint16_t s;
            std::memcpy(&s, idx + i * 2, 2);
            v = s;
        }
        const int64_t vertex = int64_t{baseVertexIndex} + v;
        if (vertex < 0 || vertex >= available) return kErrInvalidCall;
    }
    DrawCall call;
    call.type = type;
    call.fvf = fvf_;
    call.stride = streamStride_;
    call.vertices = stream_->Data() + streamOffset_;
    // The whole buffer from the offset is exposed, since indices may name any vertex in it.
    call.vertexCount = available;
    call.indices = indices_->Data();
    call.indices32 = wide;
    call.baseVertex = baseVertexIndex;
    call.startIndex = startIndex;
    call.primitiveCount = primitiveCount;
    // This is the count of the whole index buffer, not just this draw's part.
    call.indexCount = indices_->Size() / indexBytes;
    return SubmitDraw(call);
}

Result Device::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                               uint32_t stride) {
    const uint64_t count = VerticesFor(type, primitiveCount);
    // Draws from the caller's memory with the current FVF; no vertex program runs on this path.
    if (!inScene_ || count == 0 || !vertices || fvf_ == 0 || stride == 0 || stride < FvfSize(fvf_)) {
        return kErrInvalidCall;
    }
    DrawCall call;
    call.type = type;
    call.fvf = fvf_;
    call.stride = stride;
    call.vertices = static_cast<const uint8_t*>(vertices);
    call.vertexCount = static_cast<uint32_t>(count);
    call.primitiveCount = primitiveCount;
    const Result r = SubmitDraw(call);
    // Drawing from the caller's memory leaves stream 0 unset, as documented.
    Bind(&stream_, static_cast<DeviceVertexBuffer*>(nullptr));
    streamOffset_ = streamStride_ = 0;
    return r;
}

}  // namespace plat::gpu
