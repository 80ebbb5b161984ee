// packtool: makes, lists and unpacks the PACK archives the engine reads.
#include <iostream>

#include "tools/pack/PackTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return pack::RunPackTool(args, std::cout, std::cerr);
}
