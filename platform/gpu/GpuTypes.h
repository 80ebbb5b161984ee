// Numbers of the Direct3D 9 device model that the engine and its data rely on (formats, state ids,
// blend factors, flexible-vertex-format bits, result codes), with their documented values, and the
// plain records that the device hands to the rasterizer.
#pragma once

#include <cstdint>

namespace plat::gpu {

using Result = int32_t;
constexpr Result kOk = 0;
// Each error is written as its unsigned word and cast, so its top bit makes it a negative int32_t;
// for example 0x80004005u becomes -2147467259.
constexpr Result kErrFail = static_cast<Result>(0x80004005u);
constexpr Result kErrOutOfMemory = static_cast<Result>(0x8007000Eu);
constexpr Result kErrInvalidCall = static_cast<Result>(0x8876086Cu);
constexpr Result kErrNotAvailable = static_cast<Result>(0x8876086Au);
constexpr Result kErrDeviceLost = static_cast<Result>(0x88760868u);
constexpr Result kErrDeviceNotReset = static_cast<Result>(0x88760869u);
constexpr Result kErrOutOfVideoMemory = static_cast<Result>(0x8876017Cu);
constexpr Result kErrNotFound = static_cast<Result>(0x88760866u);
constexpr Result kErrDriverInternal = static_cast<Result>(0x88760827u);
constexpr Result kErrWasStillDrawing = static_cast<Result>(0x8876021Cu);
constexpr Result kErrWrongTextureFormat = static_cast<Result>(0x88760818u);
constexpr Result kErrUnsupportedColorOperation = static_cast<Result>(0x88760819u);
constexpr Result kErrUnsupportedColorArg = static_cast<Result>(0x8876081Au);
constexpr Result kErrUnsupportedAlphaOperation = static_cast<Result>(0x8876081Bu);
constexpr Result kErrUnsupportedAlphaArg = static_cast<Result>(0x8876081Cu);
constexpr Result kErrTooManyOperations = static_cast<Result>(0x8876081Du);
constexpr Result kErrConflictingTextureFilter = static_cast<Result>(0x8876081Eu);
constexpr Result kErrUnsupportedFactorValue = static_cast<Result>(0x8876081Fu);
constexpr Result kErrConflictingRenderState = static_cast<Result>(0x88760821u);
constexpr Result kErrUnsupportedTextureFilter = static_cast<Result>(0x88760822u);
constexpr Result kErrConflictingTexturePalette = static_cast<Result>(0x88760826u);
constexpr Result kErrMoreData = static_cast<Result>(0x88760867u);
constexpr Result kErrInvalidDevice = static_cast<Result>(0x8876086Bu);
constexpr Result kErrInvalidArg = static_cast<Result>(0x80070057u);
// The image and mesh library reports these in the same result space.
constexpr Result kErrXCannotModifyIndexBuffer = static_cast<Result>(0x88760B54u);
constexpr Result kErrXInvalidMesh = static_cast<Result>(0x88760B55u);
constexpr Result kErrXCannotAttrSort = static_cast<Result>(0x88760B56u);
constexpr Result kErrXSkinningNotSupported = static_cast<Result>(0x88760B57u);
constexpr Result kErrXTooManyInfluences = static_cast<Result>(0x88760B58u);
constexpr Result kErrXInvalidData = static_cast<Result>(0x88760B59u);
// Only the sign is tested: kOk and any positive status count as success, and every error above is
// negative.
inline bool Failed(Result r) { return r < 0; }
inline bool Succeeded(Result r) { return r >= 0; }

// Values are the documented format numbers, not bit layouts. Code must compare whole values and
// never derive channel sizes or kinds from ranges of these numbers.
enum Format : uint32_t {
    kFmtUnknown = 0,
    kFmtR8G8B8 = 20,
    // The span kernels render only into A8R8G8B8, X8R8G8B8 and R5G6B5 targets, and sample only
    // A8R8G8B8 or X8R8G8B8 textures.
    kFmtA8R8G8B8 = 21,
    kFmtX8R8G8B8 = 22,
    kFmtR5G6B5 = 23,
    kFmtX1R5G5B5 = 24,
    kFmtA1R5G5B5 = 25,
    kFmtA4R4G4B4 = 26,
    kFmtR3G3B2 = 27,
    kFmtA8 = 28,
    kFmtA8R3G3B2 = 29,
    kFmtX4R4G4B4 = 30,
    kFmtA2B10G10R10 = 31,
    kFmtA8B8G8R8 = 32,
    kFmtX8B8G8R8 = 33,
    kFmtG16R16 = 34,
    kFmtA2R10G10B10 = 35,
    kFmtA16B16G16R16 = 36,
    kFmtA8P8 = 40,
    kFmtP8 = 41,
    kFmtL8 = 50,
    kFmtA8L8 = 51,
    kFmtA4L4 = 52,
    kFmtV8U8 = 60,
    kFmtL6V5U5 = 61,
    kFmtX8L8V8U8 = 62,
    kFmtQ8W8V8U8 = 63,
    kFmtV16U16 = 64,
    kFmtA2W10V10U10 = 67,
    // The depth formats lie between 70 and 83 with gaps, and kFmtL16 (81) sits among them, so a
    // range test on 70..83 also takes in a luminance format.
    kFmtD16Lockable = 70,
    kFmtD32 = 71,
    kFmtD15S1 = 73,
    kFmtD24S8 = 75,
    kFmtD24X8 = 77,
    kFmtD24X4S4 = 79,
    kFmtD16 = 80,
    kFmtL16 = 81,
    kFmtD32FLockable = 82,
    kFmtD24FS8 = 83,
    kFmtVertexData = 100,
    // IndexBufferDesc defaults to kFmtIndex16 (two-byte entries); kFmtIndex32 goes with four-byte
    // entries, the case DrawCall::indices32 marks.
    kFmtIndex16 = 101,
    kFmtIndex32 = 102,
    kFmtQ16W16V16U16 = 110,
    kFmtR16F = 111,
    kFmtG16R16F = 112,
    kFmtA16B16G16R16F = 113,
    kFmtR32F = 114,
    kFmtG32R32F = 115,
    kFmtA32B32G32R32F = 116,
    kFmtCxV8U8 = 117,
    // Four-character codes of the packed YUV and multi-element formats.
    kFmtUYVY = 0x59565955,
    kFmtR8G8B8G8 = 0x47424752,
    kFmtYUY2 = 0x32595559,
    kFmtG8R8G8B8 = 0x42475247,
    kFmtMulti2Argb8 = 0x3154454D,
    // Four-character codes of the block-compressed formats.
    kFmtDXT1 = 0x31545844,
    kFmtDXT2 = 0x32545844,
    kFmtDXT3 = 0x33545844,
    kFmtDXT4 = 0x34545844,
    kFmtDXT5 = 0x35545844,
};

// Types start at 1; 0 or any value above 6 falls to the default case of VerticesFor and reads
// nothing.
enum PrimitiveType : uint32_t {
    kPtPointList = 1,
    kPtLineList = 2,
    kPtLineStrip = 3,
    kPtTriangleList = 4,
    kPtTriangleStrip = 5,
    kPtTriangleFan = 6,
};

// Vertices (or indices) that `count` primitives of a type read; 0 for a type that draws nothing.
constexpr uint64_t VerticesFor(PrimitiveType type, uint32_t count) {
    // The result is 64-bit and each sum or product is formed in uint64_t, so the largest count,
    // 4294967295 triangles in a list, gives 12884901885 instead of wrapping.
    switch (type) {
        case kPtPointList:
            return count;
        case kPtLineList:
            // Each line has its own two vertices: 5 lines read 10.
            return uint64_t{count} * 2;
        case kPtLineStrip:
            // Lines in a strip share endpoints: 3 lines read 4 vertices.
            return uint64_t{count} + 1;
        case kPtTriangleList:
            // Three vertices a triangle: 4 triangles read 12.
            return uint64_t{count} * 3;
        case kPtTriangleStrip:
        case kPtTriangleFan:
            // After the first two vertices, each triangle adds one: 4 triangles read 6.
            return uint64_t{count} + 2;
        default:
            // A zero result covers every value outside the six types.
            return 0;
    }
}

// Flexible vertex format bits.
constexpr uint32_t kFvfXyz = 0x002;
// The position kind is a field, not a set of independent flags, so it is read by masking with
// kFvfPositionMask and comparing the result with kFvfXyz or kFvfXyzRhw.
constexpr uint32_t kFvfXyzRhw = 0x004;
// For example, 0x142 & 0x400E is 0x002, plain untransformed XYZ.
constexpr uint32_t kFvfPositionMask = 0x400E;
constexpr uint32_t kFvfNormal = 0x010;
constexpr uint32_t kFvfPSize = 0x020;
constexpr uint32_t kFvfDiffuse = 0x040;
constexpr uint32_t kFvfSpecular = 0x080;
// (fvf & kFvfTexCountMask) >> kFvfTexCountShift gives the number of texture coordinate sets, 0 to
// 15; 0x142 has one.
constexpr uint32_t kFvfTexCountMask = 0xF00;
constexpr uint32_t kFvfTexCountShift = 8;

// Render state ids.
enum RenderState : uint32_t {
    // Ids index RasterState::renderStates directly and are not dense, so every id must stay below
    // kRenderStateCount.
    kRsZEnable = 7,
    kRsFillMode = 8,
    kRsShadeMode = 9,
    kRsZWriteEnable = 14,
    kRsAlphaTestEnable = 15,
    kRsLastPixel = 16,
    kRsSrcBlend = 19,
    kRsDestBlend = 20,
    kRsCullMode = 22,
    kRsZFunc = 23,
    kRsAlphaRef = 24,
    kRsAlphaFunc = 25,
    kRsDitherEnable = 26,
    kRsAlphaBlendEnable = 27,
    kRsFogEnable = 28,
    kRsSpecularEnable = 29,
    kRsFogColor = 34,
    kRsFogTableMode = 35,
    kRsFogStart = 36,
    kRsFogEnd = 37,
    kRsFogDensity = 38,
    kRsRangeFogEnable = 48,
    kRsStencilEnable = 52,
    kRsStencilFail = 53,
    kRsStencilZFail = 54,
    kRsStencilPass = 55,
    kRsStencilFunc = 56,
    kRsStencilRef = 57,
    kRsStencilMask = 58,
    kRsStencilWriteMask = 59,
    kRsTextureFactor = 60,
    kRsWrap0 = 128,
    kRsClipping = 136,
    kRsLighting = 137,
    kRsAmbient = 139,
    kRsFogVertexMode = 140,
    kRsColorVertex = 141,
    kRsLocalViewer = 142,
    kRsNormalizeNormals = 143,
    kRsDiffuseMaterialSource = 145,
    kRsSpecularMaterialSource = 146,
    kRsAmbientMaterialSource = 147,
    kRsEmissiveMaterialSource = 148,
    kRsVertexBlend = 151,
    kRsClipPlaneEnable = 152,
    kRsPointSize = 154,
    kRsPointSizeMin = 155,
    kRsPointSpriteEnable = 156,
    kRsPointScaleEnable = 157,
    kRsMultisampleAntialias = 161,
    kRsMultisampleMask = 162,
    kRsPointSizeMax = 166,
    kRsIndexedVertexBlendEnable = 167,
    kRsColorWriteEnable = 168,
    kRsTweenFactor = 170,
    kRsBlendOp = 171,
    kRsScissorTestEnable = 174,
    kRsSlopeScaleDepthBias = 175,
    kRsAntialiasedLineEnable = 176,
    kRsTwoSidedStencilMode = 185,
    kRsColorWriteEnable1 = 190,
    kRsColorWriteEnable2 = 191,
    kRsColorWriteEnable3 = 192,
    kRsBlendFactor = 193,
    kRsSrgbWriteEnable = 194,
    kRsDepthBias = 195,
    kRsSeparateAlphaBlendEnable = 206,
    kRsSrcBlendAlpha = 207,
    kRsDestBlendAlpha = 208,
    kRsBlendOpAlpha = 209,
    // One past the largest id, 209. It sizes the render state table, so an id of 210 or more needs
    // this count raised first.
    kRenderStateCount = 210,
};

// Factors start at 1, so 0 is no factor. The caps bit of a factor is 1 << (factor - 1):
// kBlendSrcAlpha (5) is kBlendCapsSrcAlpha, 0x0010.
enum Blend : uint32_t {
    kBlendZero = 1,
    kBlendOne = 2,
    kBlendSrcColor = 3,
    kBlendInvSrcColor = 4,
    kBlendSrcAlpha = 5,
    kBlendInvSrcAlpha = 6,
    kBlendDestAlpha = 7,
    kBlendInvDestAlpha = 8,
    kBlendDestColor = 9,
    kBlendInvDestColor = 10,
    // The span kernels take the factors from kBlendZero to kBlendInvDestColor; from this one on
    // they decline the draw.
    kBlendSrcAlphaSat = 11,
    kBlendBothSrcAlpha = 12,
    kBlendBothInvSrcAlpha = 13,
    kBlendBlendFactor = 14,
    kBlendInvBlendFactor = 15,
};

// The kernels take add, subtract and reverse subtract; min and max make them decline.
enum BlendOp : uint32_t {
    kBlendOpAdd = 1,
    kBlendOpSubtract = 2,
    kBlendOpRevSubtract = 3,
    kBlendOpMin = 4,
    kBlendOpMax = 5,
};

// The caps bit of a function is 1 << (function - 1): kCmpAlways (8) is kCmpCapsAlways, 0x80.
enum CmpFunc : uint32_t {
    kCmpNever = 1,
    kCmpLess = 2,
    kCmpEqual = 3,
    kCmpLessEqual = 4,
    kCmpGreater = 5,
    kCmpNotEqual = 6,
    kCmpGreaterEqual = 7,
    kCmpAlways = 8,
};

enum Cull : uint32_t { kCullNone = 1, kCullCw = 2, kCullCcw = 3 };
enum ShadeMode : uint32_t { kShadeFlat = 1, kShadeGouraud = 2, kShadePhong = 3 };
enum FillMode : uint32_t { kFillPoint = 1, kFillWireframe = 2, kFillSolid = 3 };
enum ZBufferType : uint32_t { kZbFalse = 0, kZbTrue = 1, kZbUseW = 2 };

// Texture stage state ids.
enum TextureStageState : uint32_t {
    // Ids index RasterState::stageStates[stage][id], so they must stay below
    // kTextureStageStateCount (33).
    kTssColorOp = 1,
    kTssColorArg1 = 2,
    kTssColorArg2 = 3,
    kTssAlphaOp = 4,
    kTssAlphaArg1 = 5,
    kTssAlphaArg2 = 6,
    kTssBumpEnvMat00 = 7,
    kTssBumpEnvMat01 = 8,
    kTssBumpEnvMat10 = 9,
    kTssBumpEnvMat11 = 10,
    kTssTexCoordIndex = 11,
    kTssBumpEnvLScale = 22,
    kTssBumpEnvLOffset = 23,
    kTssTextureTransformFlags = 24,
    kTssColorArg0 = 26,
    kTssAlphaArg0 = 27,
    kTssResultArg = 28,
    kTssConstant = 32,
    kTextureStageStateCount = 33,
};

// At stage 0 the kernels resolve only the two select ops and modulate, plus disable for alpha;
// modulate must combine the texture with the diffuse colour, not an argument with itself.
enum TextureOp : uint32_t {
    kTopDisable = 1,
    kTopSelectArg1 = 2,
    kTopSelectArg2 = 3,
    kTopModulate = 4,
    kTopModulate2x = 5,
    kTopModulate4x = 6,
    kTopAdd = 7,
    kTopAddSigned = 8,
    kTopAddSigned2x = 9,
    kTopSubtract = 10,
    kTopAddSmooth = 11,
    kTopBlendDiffuseAlpha = 12,
    kTopBlendTextureAlpha = 13,
    kTopBlendFactorAlpha = 14,
};

// Texture argument selectors.
constexpr uint32_t kTaSelectMask = 0x0000000f;
constexpr uint32_t kTaDiffuse = 0x00000000;
// At stage 0 the kernels read the current value as the diffuse colour, since no earlier stage
// exists.
constexpr uint32_t kTaCurrent = 0x00000001;
constexpr uint32_t kTaTexture = 0x00000002;
constexpr uint32_t kTaTFactor = 0x00000003;
constexpr uint32_t kTaSpecular = 0x00000004;
constexpr uint32_t kTaTemp = 0x00000005;
constexpr uint32_t kTaConstant = 0x00000006;
constexpr uint32_t kTaComplement = 0x00000010;
constexpr uint32_t kTaAlphaReplicate = 0x00000020;

// Sampler state ids.
enum SamplerState : uint32_t {
    // Ids index RasterState::samplerStates[sampler][id], so they stay below kSamplerStateCount
    // (14).
    kSampAddressU = 1,
    kSampAddressV = 2,
    kSampAddressW = 3,
    kSampBorderColor = 4,
    kSampMagFilter = 5,
    kSampMinFilter = 6,
    kSampMipFilter = 7,
    kSampMipMapLodBias = 8,
    kSampMaxMipLevel = 9,
    kSampMaxAnisotropy = 10,
    kSampSrgbTexture = 11,
    kSampElementIndex = 12,
    kSampDMapOffset = 13,
    kSamplerStateCount = 14,
};

// The kernels take clamp at any size and wrap only when the texture side is a power of two; any
// other mode makes them decline.
enum TextureAddress : uint32_t {
    kTaddressWrap = 1,
    kTaddressMirror = 2,
    kTaddressClamp = 3,
    kTaddressBorder = 4,
    kTaddressMirrorOnce = 5,
};

// The kernels filter bilinearly only for kTexfLinear and sample the nearest texel for every other
// filter, anisotropic included.
enum TextureFilter : uint32_t {
    kTexfNone = 0,
    kTexfPoint = 1,
    kTexfLinear = 2,
    kTexfAnisotropic = 3,
};

// The ids are far apart, world being 256, so they cannot index a small dense array.
enum TransformState : uint32_t {
    kTsView = 2,
    kTsProjection = 3,
    kTsTexture0 = 16,
    kTsWorld = 256,
};

// Clear flags.
constexpr uint32_t kClearTarget = 0x1;
constexpr uint32_t kClearZBuffer = 0x2;
constexpr uint32_t kClearStencil = 0x4;

// Colour write mask bits.
constexpr uint32_t kColorWriteRed = 1;
constexpr uint32_t kColorWriteGreen = 2;
constexpr uint32_t kColorWriteBlue = 4;
constexpr uint32_t kColorWriteAlpha = 8;

// Point size, point scale and tessellation states, whose defaults are not zero.
constexpr uint32_t kRsPointScaleA = 158;
constexpr uint32_t kRsPointScaleB = 159;
constexpr uint32_t kRsPointScaleC = 160;
constexpr uint32_t kRsPatchEdgeStyle = 163;
constexpr uint32_t kRsDebugMonitorToken = 165;
constexpr uint32_t kRsPositionDegree = 172;
constexpr uint32_t kRsNormalDegree = 173;
constexpr uint32_t kRsMinTessellationLevel = 178;
constexpr uint32_t kRsMaxTessellationLevel = 179;
constexpr uint32_t kRsAdaptiveTessX = 180;
constexpr uint32_t kRsAdaptiveTessY = 181;
constexpr uint32_t kRsAdaptiveTessZ = 182;
constexpr uint32_t kRsAdaptiveTessW = 183;
constexpr uint32_t kRsEnableAdaptiveTessellation = 184;
constexpr uint32_t kRsCcwStencilFail = 186;
constexpr uint32_t kRsCcwStencilZFail = 187;
constexpr uint32_t kRsCcwStencilPass = 188;
constexpr uint32_t kRsCcwStencilFunc = 189;
constexpr uint32_t kRsWrap8 = 198;

enum StencilOp : uint32_t { kStencilOpKeep = 1 };
enum MaterialColorSource : uint32_t { kMcsMaterial = 0, kMcsColor1 = 1, kMcsColor2 = 2 };
enum DegreeType : uint32_t { kDegreeLinear = 1, kDegreeCubic = 3 };

// Device types and creation behaviour.
enum DeviceType : uint32_t { kDevTypeHal = 1, kDevTypeRef = 2, kDevTypeSw = 3 };
// Bits ORed into DeviceCreationParameters::behaviorFlags: hardware vertex processing with
// multithreading is 0x44.
constexpr uint32_t kCreateMultithreaded = 0x00000004;
constexpr uint32_t kCreateSoftwareVertexProcessing = 0x00000020;
constexpr uint32_t kCreateHardwareVertexProcessing = 0x00000040;
constexpr uint32_t kCreateMixedVertexProcessing = 0x00000080;
constexpr uint32_t kAdapterDefault = 0;
constexpr uint32_t kSdkVersion = 32;

// Resource usage, pools, types and lock flags.
constexpr uint32_t kUsageRenderTarget = 0x00000001;
constexpr uint32_t kUsageDepthStencil = 0x00000002;
constexpr uint32_t kUsageWriteOnly = 0x00000008;
constexpr uint32_t kUsageDynamic = 0x00000200;
constexpr uint32_t kUsageAutoGenMipmap = 0x00000400;
enum Pool : uint32_t { kPoolDefault = 0, kPoolManaged = 1, kPoolSystemMem = 2, kPoolScratch = 3 };
enum ResourceType : uint32_t {
    kRtypeSurface = 1,
    kRtypeVolume = 2,
    kRtypeTexture = 3,
    kRtypeVolumeTexture = 4,
    kRtypeCubeTexture = 5,
    kRtypeVertexBuffer = 6,
    kRtypeIndexBuffer = 7,
};
// Bits ORed into a lock call's flags; discard and no-overwrite are separate bits, 0x2000 and
// 0x1000.
constexpr uint32_t kLockReadOnly = 0x00000010;
constexpr uint32_t kLockDiscard = 0x00002000;
constexpr uint32_t kLockNoOverwrite = 0x00001000;
constexpr uint32_t kLockNoSysLock = 0x00000800;

// Presentation.
enum SwapEffect : uint32_t { kSwapEffectDiscard = 1, kSwapEffectFlip = 2, kSwapEffectCopy = 3 };
enum MultisampleType : uint32_t { kMultisampleNone = 0 };
constexpr uint32_t kPresentFlagLockableBackBuffer = 0x00000001;
constexpr uint32_t kPresentIntervalDefault = 0;
enum BackBufferType : uint32_t { kBackBufferTypeMono = 0 };

// Device capability bits.
constexpr uint32_t kCaps2CanAutoGenMipmap = 0x40000000;
constexpr uint32_t kDevCapsHwTransformAndLight = 0x00010000;
constexpr uint32_t kDevCapsHwRasterization = 0x00080000;
constexpr uint32_t kDevCapsPureDevice = 0x00100000;
constexpr uint32_t kRasterCapsDither = 0x00000001;
constexpr uint32_t kRasterCapsZTest = 0x00000010;
constexpr uint32_t kRasterCapsAnisotropy = 0x00020000;
constexpr uint32_t kRasterCapsWBuffer = 0x00040000;
constexpr uint32_t kRasterCapsScissorTest = 0x01000000;
constexpr uint32_t kRasterCapsDepthBias = 0x04000000;
// Laid out as 1 << (CmpFunc - 1), so a function can be tested against a caps word directly.
constexpr uint32_t kCmpCapsNever = 0x01;
constexpr uint32_t kCmpCapsLess = 0x02;
constexpr uint32_t kCmpCapsEqual = 0x04;
constexpr uint32_t kCmpCapsLessEqual = 0x08;
constexpr uint32_t kCmpCapsGreater = 0x10;
constexpr uint32_t kCmpCapsNotEqual = 0x20;
constexpr uint32_t kCmpCapsGreaterEqual = 0x40;
constexpr uint32_t kCmpCapsAlways = 0x80;
constexpr uint32_t kBlendCapsZero = 0x0001;
constexpr uint32_t kBlendCapsOne = 0x0002;
constexpr uint32_t kBlendCapsSrcColor = 0x0004;
constexpr uint32_t kBlendCapsInvSrcColor = 0x0008;
constexpr uint32_t kBlendCapsSrcAlpha = 0x0010;
constexpr uint32_t kBlendCapsInvSrcAlpha = 0x0020;
constexpr uint32_t kBlendCapsDestAlpha = 0x0040;
constexpr uint32_t kBlendCapsInvDestAlpha = 0x0080;
constexpr uint32_t kBlendCapsDestColor = 0x0100;
constexpr uint32_t kBlendCapsInvDestColor = 0x0200;
constexpr uint32_t kBlendCapsSrcAlphaSat = 0x0400;
constexpr uint32_t kBlendCapsBothSrcAlpha = 0x0800;
constexpr uint32_t kBlendCapsBothInvSrcAlpha = 0x1000;
constexpr uint32_t kBlendCapsBlendFactor = 0x2000;
constexpr uint32_t kTextureCapsPerspective = 0x00000001;
constexpr uint32_t kTextureCapsPow2 = 0x00000002;
constexpr uint32_t kTextureCapsAlpha = 0x00000004;
constexpr uint32_t kTextureCapsSquareOnly = 0x00000020;
constexpr uint32_t kTextureCapsCubeMap = 0x00000800;
constexpr uint32_t kTextureCapsMipMap = 0x00004000;
constexpr uint32_t kFilterCapsMinAnisotropic = 0x00000400;
constexpr uint32_t kFilterCapsMagAnisotropic = 0x04000000;
// Unlike the blend and compare caps these do not follow 1 << (mode - 1): mirror once (mode 5) is
// 0x20, because 0x10 is the independent U and V bit.
constexpr uint32_t kAddressCapsWrap = 0x01;
constexpr uint32_t kAddressCapsMirror = 0x02;
constexpr uint32_t kAddressCapsClamp = 0x04;
constexpr uint32_t kAddressCapsBorder = 0x08;
constexpr uint32_t kAddressCapsIndependentUV = 0x10;
constexpr uint32_t kAddressCapsMirrorOnce = 0x20;
constexpr uint32_t kStencilCapsKeep = 0x001;
constexpr uint32_t kStencilCapsZero = 0x002;
constexpr uint32_t kStencilCapsReplace = 0x004;
constexpr uint32_t kStencilCapsIncrSat = 0x008;
constexpr uint32_t kStencilCapsDecrSat = 0x010;
constexpr uint32_t kStencilCapsInvert = 0x020;
constexpr uint32_t kStencilCapsIncr = 0x040;
constexpr uint32_t kStencilCapsDecr = 0x080;
constexpr uint32_t kStencilCapsTwoSided = 0x100;
// Version 3.0 is 0xFFFE0300. Major and minor must each fit in a byte, or they run into the bits
// above; with the prefix fixed, unsigned comparison orders versions by major, then minor.
inline constexpr uint32_t VertexShaderVersion(uint32_t major, uint32_t minor) {
    return 0xFFFE0000u | (major << 8) | minor;
}
// The prefix differs from the vertex one, so PixelShaderVersion(1, 0) is larger than any vertex
// version: compare only versions of the same kind.
inline constexpr uint32_t PixelShaderVersion(uint32_t major, uint32_t minor) {
    return 0xFFFF0000u | (major << 8) | minor;
}

// Sizes the stage arrays of RasterState, so stage numbers run from 0 to 7.
constexpr int kMaxTextureStages = 8;
// Sizes RasterState::samplerStates, so sampler numbers run from 0 to 15.
constexpr int kMaxSamplers = 16;

struct Rect {
    int32_t left, top, right, bottom;
};

// Zero in size until set; the depth range defaults to the full 0 to 1.
struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

struct Matrix {
    float m[4][4];
};

struct Point {
    int32_t x, y;
};

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refreshRate = 0;
    Format format = kFmtUnknown;
};

// The present parameters (fourteen words, in their documented order).
struct PresentParameters {
    uint32_t backBufferWidth = 0;
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = kFmtUnknown;
    uint32_t backBufferCount = 0;
    MultisampleType multiSampleType = kMultisampleNone;
    uint32_t multiSampleQuality = 0;
    SwapEffect swapEffect = kSwapEffectDiscard;
    void* deviceWindow = nullptr;  // a platform window handle
    // Only true or false here, though the documented record gives these a word each.
    bool windowed = false;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = kFmtUnknown;
    uint32_t flags = 0;
    uint32_t fullScreenRefreshRate = 0;
    uint32_t presentationInterval = 0;
};

struct AdapterIdentifier {
    // Fixed buffers: a terminated string placed here holds at most 511 characters.
    char driver[512];
    char description[512];
    char deviceName[32];
    uint32_t vendorId, deviceId, subSysId, revision;
};

struct DeviceCreationParameters {
    uint32_t adapter = 0;
    DeviceType deviceType = kDevTypeHal;
    void* focusWindow = nullptr;
    uint32_t behaviorFlags = 0;
};

// The capability words the engine reads (a subset of the documented record, same meanings).
struct Caps {
    // Every field defaults to zero, so a record left unfilled reports no capability bits and zero
    // limits.
    DeviceType deviceType = kDevTypeHal;
    uint32_t adapterOrdinal = 0;
    uint32_t caps2 = 0;
    uint32_t devCaps = 0;
    uint32_t rasterCaps = 0;
    uint32_t zCmpCaps = 0;
    uint32_t srcBlendCaps = 0;
    uint32_t destBlendCaps = 0;
    uint32_t alphaCmpCaps = 0;
    uint32_t textureCaps = 0;
    uint32_t textureFilterCaps = 0;
    uint32_t textureAddressCaps = 0;
    uint32_t stencilCaps = 0;
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxTextureRepeat = 0;
    uint32_t maxTextureAspectRatio = 0;
    uint32_t maxAnisotropy = 0;
    float maxVertexW = 0.0f;
    float guardBandLeft = 0.0f;
    float guardBandTop = 0.0f;
    float guardBandRight = 0.0f;
    float guardBandBottom = 0.0f;
    float maxPointSize = 0.0f;
    uint32_t maxPrimitiveCount = 0;
    uint32_t maxVertexIndex = 0;
    uint32_t maxTextureBlendStages = 0;
    uint32_t maxSimultaneousTextures = 0;
    uint32_t maxActiveLights = 0;
    uint32_t maxVertexBlendMatrices = 0;
    uint32_t maxVertexBlendMatrixIndex = 0;
    // Compared with VertexShaderVersion(major, minor); 0 is below every version.
    uint32_t vertexShaderVersion = 0;
    uint32_t maxVertexShaderConst = 0;
    // Compared with PixelShaderVersion(major, minor); 0 is below every version.
    uint32_t pixelShaderVersion = 0;
    uint32_t vs20DynamicFlowControlDepth = 0;
    uint32_t vs20StaticFlowControlDepth = 0;
};

struct SurfaceDesc {
    Format format = kFmtUnknown;
    ResourceType type = kRtypeSurface;
    uint32_t usage = 0;
    Pool pool = kPoolDefault;
    MultisampleType multiSampleType = kMultisampleNone;
    uint32_t multiSampleQuality = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct VertexBufferDesc {
    Format format = kFmtVertexData;
    ResourceType type = kRtypeVertexBuffer;
    uint32_t usage = 0;
    Pool pool = kPoolDefault;
    uint32_t size = 0;
    // The same flexible vertex format bits as DrawCall::fvf; 0 means the buffer declares none.
    uint32_t fvf = 0;
};

struct IndexBufferDesc {
    Format format = kFmtIndex16;
    ResourceType type = kRtypeIndexBuffer;
    uint32_t usage = 0;
    Pool pool = kPoolDefault;
    uint32_t size = 0;
};

struct LockedRect {
    // Bytes from one row to the next, signed as in RasterImage.
    int32_t pitch = 0;
    void* bits = nullptr;
};

// One mip level of a surface or texture as the rasterizer sees it: a pointer into memory that the
// device owns.
struct RasterImage {
    Format format = kFmtUnknown;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pitch = 0;  // bytes per row
    // Pixel (x, y) starts at bits + y * pitch + x * bytes per pixel. The kernels need bits and
    // pitch aligned to the pixel size: multiples of 4 for 32-bit formats, of 2 for R5G6B5.
    uint8_t* bits = nullptr;
};

// Everything the rasterizer needs to know about the device's state for one draw call, copied from the
// device's state tables (values are the render-, stage- and sampler-state values above).
struct RasterState {
    // Indexed by RenderState id, including the plain constants declared further up.
    uint32_t renderStates[kRenderStateCount];
    // Indexed as [stage][TextureStageState id].
    uint32_t stageStates[kMaxTextureStages][kTextureStageStateCount];
    // Indexed as [sampler][SamplerState id].
    uint32_t samplerStates[kMaxSamplers][kSamplerStateCount];
    const RasterImage* textures[kMaxTextureStages];  // level 0 of the bound texture, or null
    Viewport viewport;
    Rect scissor;
    Matrix world, view, projection;
};

// One draw call: vertices in the flexible vertex format `fvf` with `stride` bytes each; optional
// 16- or 32-bit indices.
struct DrawCall {
    PrimitiveType type = kPtTriangleList;
    uint32_t fvf = 0;
    uint32_t stride = 0;
    // vertexCount vertices of stride bytes each start here.
    const uint8_t* vertices = nullptr;
    uint32_t vertexCount = 0;
    const void* indices = nullptr;
    // True for four-byte entries, false for two-byte ones.
    bool indices32 = false;
    // Signed, so it can be negative.
    int32_t baseVertex = 0;
    uint32_t startIndex = 0;
    // VerticesFor(type, primitiveCount) gives the entries the call reads: a list of 10 triangles
    // reads 30.
    uint32_t primitiveCount = 0;
    // Entries in `indices` from its start; an index past them ends the draw. The largest value
    // means the caller has checked the range itself.
    uint32_t indexCount = 0xFFFFFFFFu;
};

}  // namespace plat::gpu
