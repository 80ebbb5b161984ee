// A text file's lines, for tests that read back what the program wrote (a save slot's lines).
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The file's lines without their ends; none when it cannot be read.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
