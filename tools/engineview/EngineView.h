// The engine viewer's command line and its run. The program starts the engine as the game does (the
// window, the device and every manager, with the data mounts of the current folder: "data2",
// "data2.bin", "data", "data.bin"; headless under the same environment variables as the game) and
// shows one object on a black screen until closed, or for a number of frames.
//
//   engineview [--frames N] [--png FILE] [--log FILE] [--console] MODE ARG...
//     sheet FILE              the picture file cut into a sheet, drawn at (0, 0)
//     lag ARCHIVE ENTRY       the LAG archive's entry as a sheet, drawn at (0, 0)
//     font FACE SIZE TEXT [--antialias] [--backbuffer]
//                             TEXT (UTF-8) drawn white at (0, 0) by a font of the face and cell height,
//                             into an A8R8G8B8 texture shown 1:1, or straight into the back buffer
//     fontsprite FACE SIZE TEXT
//                             TEXT drawn by a font sprite whose atlas is rendered from the font
//     model FILE [--anim N] [--time T] [--mode M] [--yaw DEG] [--pitch DEG]
//                             an X-file model with a generated effect of mode M (default 2), its
//                             animation N at time T, turned by yaw (about y) then pitch (about x),
//                             depth-tested, seen from (0, 0, -5) with one white light from the camera;
//                             materials draw with their textures; an animation N the model lacks is
//                             refused
//
// Exit status: 0 shown, 1 the object could not be made (the reason on standard error), 2 bad
// command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engineview {

struct Options {
    uint64_t frames = 0;  // 0: until closed
    std::string png;      // the back buffer after the last frame
    std::string log;      // the engine's HTML log (none when empty)
    bool console = false;  // the log's writes echoed to standard error
    std::string mode;
    std::vector<std::string> args;
    std::vector<std::string> flags;  // mode switches ("--antialias", ...)
    // Mode model.
    uint32_t anim = 0;
    bool animGiven = false;  // a slot the model lacks is then refused
    float time = 0.0f;
    uint32_t effectMode = 2;
    float yaw = 0.0f;    // degrees
    float pitch = 0.0f;  // degrees
    bool modelValues = false;  // one of the five was given
};

// False with a message for a command line that is not understood.
bool ParseCommandLine(int argc, char** argv, Options* options, std::string* error);

std::string Usage();

// Runs the engine with the options; the exit status.
int Run(const Options& options, int argc, char** argv);

}  // namespace engineview
