// Helpers of the fuzz targets, which link test_support for them (nothing here needs GoogleTest): a
// folder for targets that must hand their input over as files, made once per process and removed at
// its exit, so an input costs one write and not a folder's creation; and the names a PACK directory
// in the input claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The folder's full path, without a trailing separator.
const std::string& FuzzFolder();

// Writes the bytes to FuzzFolder()/rel (parent folders made), replacing the file's content in place;
// returns the full path.
std::string WriteFuzzFile(const std::string& rel, const void* data, size_t size);

// The member names of the first `most` directory entries of PACK archive bytes, as far as the bytes
// hold them; names that could reach outside a folder (empty, absolute, or with "..") are left out.
std::vector<std::string> PackDirectoryNames(const uint8_t* data, size_t size, uint32_t most);

}  // namespace testsupport
