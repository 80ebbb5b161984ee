// mkdata FOLDER [FAMILY...]: writes the demo data set into FOLDER (the folders "data" and "data2" and
// the archives "data.bin" and "data2.bin"), from every data family or only the ones named.
#include <iostream>
#include <string>
#include <vector>

#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/Families.h"

int main(int argc, char** argv) {
    // An option in place of the folder is a request for help (or a typo), never a folder to write into.
    const std::string first = argc < 2 ? std::string() : std::string(argv[1]);
    if (argc < 2 || first.empty() || first[0] == '-') {
        std::ostream& out = (first == "--help" || first == "-h") ? std::cout : std::cerr;
        out << "usage: mkdata FOLDER [FAMILY...]\nfamilies:";
        for (const mkdata::Family& f : mkdata::Families()) out << ' ' << f.name;
        out << '\n';
        return &out == &std::cout ? 0 : 2;
    }
    const std::vector<std::string> families(argv + 2, argv + argc);
    std::string error;
    if (!mkdata::MakeDataSet(argv[1], families, &error)) {
        std::cerr << "mkdata: " << error << '\n';
        return 1;
    }
    return 0;
}
