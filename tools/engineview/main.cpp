/*
 * Parses the command line, printing the reason and usage with status 2 on failure, then runs the
 * viewer.
 */
#include <iostream>

#include "tools/engineview/EngineView.h"

int main(int argc, char** argv) {
    engineview::Options options;
    std::string error;
    if (!engineview::ParseCommandLine(argc, argv, &options, &error)) {
        std::cerr << "engineview: " << error << '\n' << engineview::Usage();
        return 2;
    }
    return engineview::Run(options, argc, argv);
}
