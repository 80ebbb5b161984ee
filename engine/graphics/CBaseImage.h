// The common base of surfaces and textures: it reads the header of an image file held in memory and
// loads the image's pixels into a device surface, and keeps the sizes and formats of the last image
// read and of its own device resource.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObject.h"
#include "platform/d3dx/ImageTypes.h"
#include "platform/gpu/DeviceSurface.h"

class CBaseImage : public CDeviceObject {
  public:
    using CDeviceObject::CDeviceObject;

    // Loads the whole image into the rectangle (0, 0, width, height) of `surface`, stretched with the
    // triangle filter, with the colour key (0 = none). The image library's result.
    virtual int32_t LoadSurfaceFromImageInMemory(plat::gpu::DeviceSurface* surface, const void* data,
                                                 uint32_t size, uint32_t width, uint32_t height,
                                                 uint32_t colorKey);
    // Reads the image header into the image information; false (logged) when it cannot be read.
    virtual bool GetImageInfoFromMemory(const void* data, uint32_t size);
    virtual uint32_t GetImageWidth() const { return imageInfo_.width; }
    virtual uint32_t GetImageHeight() const { return imageInfo_.height; }
    virtual uint32_t GetWidth() const { return width_; }
    virtual uint32_t GetHeight() const { return height_; }
    virtual uint32_t GetFormat() const { return format_; }
    virtual bool SetRenderTarget() = 0;
    virtual bool SetDepthStencil() = 0;

    const plat::d3dx::ImageInfo& GetImageInfo() const { return imageInfo_; }
    bool IsLocked() const { return locked_ != 0; }

  protected:
    ~CBaseImage() override = default;

    plat::d3dx::ImageInfo imageInfo_{};  // width and height 0 until an image is read
    uint32_t format_ = 0;                // of the device resource
    uint32_t width_ = 0;                 // of the device resource
    uint32_t height_ = 0;
    uint32_t locked_ = 0;
};
