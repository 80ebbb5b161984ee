// A folder for fuzz targets that must hand their input over as files: made once per process and
// removed at its exit, so an input costs one write and not a folder's creation. Fuzz targets link
// test_support for it (nothing here needs GoogleTest).
#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// The folder's full path, without a trailing separator.
const std::string& FuzzFolder();

// Writes the bytes to FuzzFolder()/rel (parent folders made), replacing the file's content in place;
// returns the full path.
std::string WriteFuzzFile(const std::string& rel, const void* data, size_t size);

}  // namespace testsupport
