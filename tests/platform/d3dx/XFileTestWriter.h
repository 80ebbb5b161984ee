// Test-only writers that turn a text X file into the other encodings the reader accepts: the binary
// token form (32- or 64-bit floats) and the compressed form of either, so one text fixture exists in
// every encoding.
#pragma once

#include <string>

namespace xfiletest {

// The binary form of a text X file. Numbers in data become integer and float lists, separators in
// data are dropped, strings carry a ';' terminator. Empty on a text it cannot read.
std::string TextToBinary(const std::string& text, bool doubles);
// The compressed form of a text or binary X file ("tzip" / "bzip"), cut into blocks of at most
// `blockSize` bytes, each deflated with the output before it as its dictionary.
std::string Compress(const std::string& file, size_t blockSize = 32768);
// The fixture file's bytes from tests/platform/d3dx/data/xfile.
std::string ReadFixture(const std::string& name);

}  // namespace xfiletest
