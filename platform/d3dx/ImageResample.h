// Resampling a rectangle of a decoded image to another size with the image library's filters, and
// its colour key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/d3dx/ImageTypes.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

// Every pixel equal to `key` (0xAARRGGBB, alpha included) becomes transparent black; 0 = no key.
void ApplyColorKey(ArgbImage* image, uint32_t key);
void ApplyColorKey(uint32_t* pixels, size_t count, uint32_t key);

// Pixels 0xAARRGGBB in memory: `stride` pixels from the start of one row to the next.
struct ArgbView {
    const uint32_t* pixels = nullptr;
    size_t stride = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Takes the resampled picture row by row, top to bottom.
class ResampleSink {
  public:
    // `pixels` holds the row's width pixels and is valid during the call only.
    virtual void Row(uint32_t y, const uint32_t* pixels) = 0;

  protected:
    ~ResampleSink() = default;
};

// Whether the filters may use the processor's vector instructions where it has them (the default);
// off, every picture takes the plain loops. Both give the same pixels; tests compare them.
void AllowResampleVectors(bool allowed);

// A source of sourceWidth x sourceHeight stretched or shrunk to width x height, fed row by row and
// handing each target row to the sink as soon as the source rows it needs have come:
// none: copied without scaling, what lies beyond the source is transparent black;
// point: the nearest source pixel to each target pixel's centre;
// linear: bilinear between the four nearest source pixels;
// triangle and box: each target pixel the area-weighted mean of the source pixels it covers, so each
// source pixel contributes equally.
// Means are exact and rounded to nearest, halves up. Any unknown filter is taken as triangle. A source
// of the target's size is copied whatever the filter. Memory: a few rows, never a whole image.
class Resampler {
  public:
    Resampler();
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // False for empty sizes, a null sink, or when the working rows cannot be allocated.
    bool Begin(uint32_t sourceWidth, uint32_t sourceHeight, uint32_t width, uint32_t height, uint32_t filter,
               ResampleSink* sink);
    // The next source row (sourceWidth pixels), top to bottom; rows beyond sourceHeight are ignored.
    void Push(const uint32_t* row);
    // After the last source row: the rows below a smaller source (filter none).
    void Finish();

  private:
    struct State;
    std::unique_ptr<State> s_;
};

// `source` (not empty) through a Resampler. False when Begin fails (nothing reaches the sink then).
bool ResampleRows(const ArgbView& source, uint32_t width, uint32_t height, uint32_t filter, ResampleSink* sink);

// The same into an image: `source` is a rectangle inside `image`, not empty. False for an empty or
// out-of-image source rectangle, or when memory runs out.
bool Resample(const ArgbImage& image, const gpu::Rect& source, uint32_t width, uint32_t height,
              uint32_t filter, ArgbImage* out);

}  // namespace plat::d3dx
