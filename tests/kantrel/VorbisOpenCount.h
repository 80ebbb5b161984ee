// The Ogg Vorbis streams a test program's music code holds open in libvorbisfile: the program that
// links VorbisOpenCount.cpp defines ov_open_callbacks and ov_clear itself, notes each stream a
// successful open leaves open and each one a clear closes, and passes every call on to the library.
// A decoder that forgets its ov_clear leaves its stream here after it is gone, whatever the leak
// checker is told to overlook inside the library.
#pragma once

#include <cstddef>

namespace vorbiscount {

// Streams opened and not cleared since the program started.
size_t StillOpen();
// Streams opened successfully since the program started.
size_t Opened();

}  // namespace vorbiscount
