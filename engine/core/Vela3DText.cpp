// The texts of the device module: format names and result-code texts.
#include <cstdio>
#include <cstring>

#include "engine/core/Vela3D.h"

namespace Vela3D {

namespace {

using namespace plat::gpu;

// Pairs a device format value with its printed name; GetFormatText scans kFormatNames in order and
// takes the first match.
struct FormatName {
    uint32_t format;
    const char* name;
};

// Every format of the device model from R8G8B8 to CxV8U8 except the multi-element one.
const FormatName kFormatNames[] = {
    {kFmtUnknown, "UNKNOWN"},
    {kFmtR8G8B8, "R8G8B8"},
    {kFmtA8R8G8B8, "A8R8G8B8"},
    {kFmtX8R8G8B8, "X8R8G8B8"},
    {kFmtR5G6B5, "R5G6B5"},
    {kFmtX1R5G5B5, "X1R5G5B5"},
    {kFmtA1R5G5B5, "A1R5G5B5"},
    {kFmtA4R4G4B4, "A4R4G4B4"},
    {kFmtR3G3B2, "R3G3B2"},
    {kFmtA8, "A8"},
    {kFmtA8R3G3B2, "A8R3G3B2"},
    {kFmtX4R4G4B4, "X4R4G4B4"},
    {kFmtA2B10G10R10, "A2B10G10R10"},
    {kFmtA8B8G8R8, "A8B8G8R8"},
    {kFmtX8B8G8R8, "X8B8G8R8"},
    {kFmtG16R16, "G16R16"},
    {kFmtA2R10G10B10, "A2R10G10B10"},
    {kFmtA16B16G16R16, "A16B16G16R16"},
    {kFmtA8P8, "A8P8"},
    {kFmtP8, "P8"},
    {kFmtL8, "L8"},
    {kFmtA8L8, "A8L8"},
    {kFmtA4L4, "A4L4"},
    {kFmtV8U8, "V8U8"},
    {kFmtL6V5U5, "L6V5U5"},
    {kFmtX8L8V8U8, "X8L8V8U8"},
    {kFmtQ8W8V8U8, "Q8W8V8U8"},
    {kFmtV16U16, "V16U16"},
    {kFmtA2W10V10U10, "A2W10V10U10"},
    {kFmtUYVY, "UYVY"},
    {kFmtR8G8B8G8, "R8G8_B8G8"},
    {kFmtYUY2, "YUY2"},
    {kFmtG8R8G8B8, "G8R8_G8B8"},
    {kFmtDXT1, "DXT1"},
    {kFmtDXT2, "DXT2"},
    {kFmtDXT3, "DXT3"},
    {kFmtDXT4, "DXT4"},
    {kFmtDXT5, "DXT5"},
    {kFmtD16Lockable, "D16_LOCKABLE"},
    {kFmtD32, "D32"},
    {kFmtD15S1, "D15S1"},
    {kFmtD24S8, "D24S8"},
    {kFmtD24X8, "D24X8"},
    {kFmtD24X4S4, "D24X4S4"},
    {kFmtD16, "D16"},
    {kFmtD32FLockable, "D32F_LOCKABLE"},
    {kFmtD24FS8, "D24FS8"},
    {kFmtL16, "L16"},
    {kFmtVertexData, "VERTEXDATA"},
    {kFmtIndex16, "INDEX16"},
    {kFmtIndex32, "INDEX32"},
    {kFmtQ16W16V16U16, "Q16W16V16U16"},
    {kFmtR16F, "R16F"},
    {kFmtG16R16F, "G16R16F"},
    {kFmtA16B16G16R16F, "A16B16G16R16F"},
    {kFmtR32F, "R32F"},
    {kFmtG32R32F, "G32R32F"},
    {kFmtA32B32G32R32F, "A32B32G32R32F"},
    {kFmtCxV8U8, "CxV8U8"},
};
// Pins the table at 59 entries, so adding or removing a format also requires changing this count.
static_assert(sizeof kFormatNames / sizeof kFormatNames[0] == 59);

// Pairs a device result code with its text; GetErrorText scans kErrorTexts in order and takes the
// first match.
struct ErrorTextEntry {
    int32_t result;
    const char* text;
};

// Some texts end in a blank, which belongs to the text.
const ErrorTextEntry kErrorTexts[] = {
    {kOk, "エラーは発生していない。"},
    {kErrWrongTextureFormat, "テクスチャ サーフェスのピクセル フォーマットが有効でない。"},
    {kErrUnsupportedColorOperation,
     "カラー値に対して指定されているテクスチャ ブレンディング処理を、デバイスがサポートしていない。"},
    {kErrUnsupportedColorArg,
     "カラー値に対して指定されているテクスチャ ブレンディング引数を、デバイスがサポートしていない。"},
    {kErrUnsupportedAlphaOperation,
     "アルファ チャネルに対して指定されているテクスチャ "
     "ブレンディング処理を、デバイスがサポートしていない。"},
    {kErrUnsupportedAlphaArg,
     "アルファ チャネルに対して指定されているテクスチャ "
     "ブレンディング引数を、デバイスがサポートしていない。"},
    {kErrTooManyOperations,
     "デバイスがサポートしている以上のテクスチャ フィルタリング処理を、アプリケーションが要求している。"},
    {kErrConflictingTextureFilter, "現在のテクスチャ フィルタは一緒に使用できない。"},
    {kErrUnsupportedFactorValue, "デバイスが指定されたテクスチャ係数値をサポートしていない。"},
    {kErrConflictingRenderState, "現在設定されているレンダリング ステートは一緒に使用できない。"},
    {kErrUnsupportedTextureFilter, "デバイスが指定されたテクスチャ フィルタをサポートしていない。"},
    {kErrConflictingTexturePalette,
     "現在のテクスチャは同時に使用できない。一般にマルチテクスチャ "
     "デバイスにおいて、同時に有効にされたパレット化テ"
     "クスチャで同じパレットを共有する必要がある場合に発生する。"},
    {kErrDriverInternal, "内部ドライバ エラー。"},
    {kErrNotFound, "要求された項目が見つからなかった。"},
    {kErrMoreData, "指定されたバッファ サイズに保持できる以上のデータが存在する。"},
    {kErrDeviceLost, "デバイスが失われていて、現時点では復元できないため、レンダリングは不可能である。"},
    {kErrDeviceNotReset, "デバイスはリセットできない。"},
    {kErrNotAvailable, "このデバイスは、照会されたテクニックをサポートしていない。"},
    {kErrInvalidDevice, "要求されたデバイスの種類が有効でない。"},
    {kErrInvalidCall,
     "メソッドの呼び出しが無効である。たとえば、メソッドのパラメータに無効な値が設定されている場合など。"},
    {kErrOutOfVideoMemory, "Direct3D が処理を行うのに十分なディスプレイ メモリがない。"},
    {kErrOutOfMemory, "Direct3D が呼び出しを完了するための十分なメモリを割り当てることができなかった。"},
    {kErrInvalidArg, "無効なパラメータが戻ってくる関数に渡された。"},
    {kErrFail, "Direct3D サブシステム内で原因不明のエラーが発生した。"},
    {kErrXCannotModifyIndexBuffer, "インデックス バッファを変更できない。 "},
    {kErrXInvalidMesh, "メッシュが無効である。 "},
    {kErrXCannotAttrSort,
     "最適化テクニックとして属性のソート (D3DXMESHOPT_ATTRSORT) はサポートされていない。 "},
    {kErrXSkinningNotSupported, "スキニングはサポートされていない。 "},
    {kErrXTooManyInfluences, "指定された影響が多すぎる。 "},
    {kErrXInvalidData, "データが無効である。"},
};

// Shared by every GetFormatText call, so each call overwrites the name that an earlier returned
// pointer shows. The longest names, such as A32B32G32R32F, are 13 characters, so 32 bytes always
// hold a whole name and its terminator.
char formatText[kFormatTextSize];
// Shared by every GetErrorText call and overwritten by the next one; snprintf cuts any text beyond
// 511 bytes and always writes a terminator.
char errorText[512];

}  // namespace

// Resolves the name, stores it in the shared buffer, then optionally copies it out. For example,
// out with outSize 4 and format A8R8G8B8 receives "A8R" plus a terminator, while the returned
// pointer still reads the full name.
const char* GetFormatText(uint32_t format, char* out, size_t outSize) {
    // A value outside the table reads "UNKNOWN" (not whatever the buffer held from the last call).
    const char* name = "UNKNOWN";
    for (const FormatName& f : kFormatNames) {
        if (f.format == format) {
            name = f.name;
            break;
        }
    }
    // Passing the name as an argument to "%s" keeps any character in it from being read as a
    // format directive.
    std::snprintf(formatText, sizeof formatText, "%s", name);
    // A null out or an outSize of 0 skips the copy and leaves the caller's buffer untouched.
    if (out && outSize > 0) std::snprintf(out, outSize, "%s", formatText);
    return formatText;
}

// Finds the text for a result code; a code missing from the table gets the fallback text set just
// below. The returned pointer refers to the shared buffer and stays valid only until the next
// call.
const char* GetErrorText(int32_t result) {
    const char* text = "未知のエラー。";
    for (const ErrorTextEntry& e : kErrorTexts) {
        if (e.result == result) {
            text = e.text;
            break;
        }
    }
    std::snprintf(errorText, sizeof errorText, "%s", text);
    return errorText;
}

}  // namespace Vela3D
