// LZSS as the engine's files carry it. A wrapped file is the letters "LZSS", the u32 decoded size
// (little-endian) and the stream. The stream decodes through a 4096-byte ring, zero-filled, written
// from 4080 on; each flag byte announces eight items, least significant bit first: 1 a literal byte,
// 0 a two-byte reference (12-bit ring position, length 3-18).
#pragma once

#include <cstdint>

namespace VelaLzss {

constexpr uint32_t kHeaderSize = 8;
constexpr uint32_t kNotWrapped = 0xFFFFFFFFu;

// Whether the buffer begins with the letters (a shorter buffer does not).
bool IsWrapped(const void* data, uint32_t size);

// The decoded size of a wrapped buffer; kNotWrapped without the letters or a whole header.
uint32_t GetDecodedSize(const void* data, uint32_t size);

// The most bytes a stream of this length can decode to; a header claiming more is damaged.
uint64_t MaxDecodedSize(uint32_t streamSize);

// Decodes a wrapped buffer into out, which holds GetDecodedSize bytes. False when the buffer is not
// wrapped or its stream ends before the decoded size is reached; never reads past `size` nor writes
// past the decoded size.
bool Decode(const void* data, uint32_t size, void* out);

// Decodes a bare stream until outSize bytes are out or the stream is used up; returns the bytes out.
uint32_t DecodeStream(const uint8_t* src, uint32_t srcSize, uint8_t* out, uint32_t outSize);

}  // namespace VelaLzss
