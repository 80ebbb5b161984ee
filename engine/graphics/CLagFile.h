// The engine's archive of named raw images (LAG). An entry is found by name in an archive read
// through the engine's file system, unpacked when LZSS-packed, converted to 32-bit pixels and wrapped
// in an in-memory DDS file that the texture and sheet loaders read like any image file in memory. The
// decoded image can also be copied, with ordered dithering, into a locked 16- or 32-bit surface.
//
// Archive (little-endian): "LAG\0" and 4 unread bytes, then entries to the end of the file, each a
// 32-byte header (name[16] NUL-terminated, lower case; u32 width, height, format, stored size) and
// its data. Formats 0-3 are four 4-bit channels in a u16 (channel 0 highest), four bytes, four u16 and
// four floats; 4-7 the same LZSS-packed (a bare stream). Channels 0-3 are blue, green, red, alpha.
#pragma once

#include <cstdint>

class CLagFile {
  public:
    static constexpr uint32_t kHeadSize = 8;
    static constexpr uint32_t kEntryHeaderSize = 32;
    static constexpr uint32_t kNameSize = 16;
    static constexpr uint32_t kDdsHeaderSize = 128;
    // Wider or taller images cannot be described by the DDS header the loaders read.
    static constexpr uint32_t kMaxSide = 65535;
    // The largest unpacked image of a packed entry (8192 x 8192 at four bytes a pixel).
    static constexpr uint32_t kMaxPackedImageBytes = 256u << 20;

    CLagFile() = default;
    CLagFile(const CLagFile&) = delete;
    CLagFile& operator=(const CLagFile&) = delete;
    virtual ~CLagFile();

    // The ordered dither of an 8-bit value for 5- or 6-bit and for 4-bit targets: 0-255 either way.
    virtual uint32_t Dither8(uint32_t value, uint32_t x, uint32_t y) const;
    virtual uint32_t Dither16(uint32_t value, uint32_t x, uint32_t y) const;
    // Converts width x height pixels between formats 0-7 channel by channel (integer widths scaled by
    // the ratio of their maxima, multiplying first; floats 0.0-1.0). A format above 7 writes nothing.
    virtual void ConvertPixels(uint32_t width, uint32_t height, uint32_t sourceFormat, const void* source,
                               uint32_t targetFormat, void* target) const;
    // The image size in bytes of the named entry (0 = not found or unreadable), with its width, height
    // and format; with `data` (image-size bytes) the pixels are read into it, unpacked.
    virtual uint32_t FindEntry(const char* archive, const char* entry, uint32_t* width, uint32_t* height,
                               void* data, uint32_t* format) const;
    // width x height x bytes per pixel; 0 for a format above 7 and for a size beyond 32 bits.
    virtual uint32_t GetImageSize(uint32_t width, uint32_t height, uint32_t format) const;
    virtual bool IsCompressed(uint32_t format) const { return format >= 4 && format <= 7; }
    // Unpacks a bare LZSS stream until `imageSize` bytes are out or the stream is used up; what the
    // stream does not reach is left zero.
    virtual bool LzssDecode(const void* packed, uint32_t packedSize, void* out, uint32_t imageSize) const;

    // Reads the entry into the decoded image: null on success, else the error text (Shift-JIS, a
    // buffer of the module). An image already loaded is freed first.
    virtual const char* Load(const char* archive, const char* entry);
    virtual void Free();
    virtual void GetDataAndPitch(const void** data, uint32_t* pitch) const;
    virtual void GetSize(uint32_t* width, uint32_t* height) const;
    // width x height x 4 + 128 (0 without an image).
    virtual uint32_t GetDataSize() const;
    // The in-memory DDS file; null without an image.
    virtual const void* GetData() const { return image_; }
    // Copies a block of the decoded image into a locked surface of the Direct3D format; false for a
    // format without a conversion, without an image, or for a block outside the image.
    virtual bool CopyRect(uint32_t destX, uint32_t destY, uint32_t sourceX, uint32_t sourceY, uint32_t width,
                          uint32_t height, void* dest, uint32_t destPitch, uint32_t format) const;
    virtual bool Copy(void* dest, uint32_t destPitch, uint32_t format) const;

    // The pixels of the decoded image (after the DDS header), rows of `pitch` bytes; null without one.
    const uint8_t* Pixels() const;

  private:
    uint8_t* image_ = nullptr;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    uint32_t pitch_ = 0;
};
