// The objects a demo area's object file places, read back from what mkdata writes for it, for the
// tests that walk the demo data without playing it.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tools/mkdata/AreaData.h"
#include "tools/mkdata/DemoWorld.h"

namespace placedobjects {

// One line of an object file: cells counted from 1.
struct Placed {
    int32_t x = 0, y = 0, kind = 0, p1 = 0;
    float p2 = 0.0f;
    int32_t p3 = 0, p4 = 0;
};

inline std::vector<Placed> ObjectsOf(const mkdata::DemoStage& stage, const mkdata::DemoArea& area) {
    std::vector<Placed> out;
    std::istringstream in(mkdata::EncodeAreaObjects(stage, area));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '\r') continue;
        std::istringstream fields(line);
        Placed p;
        if (fields >> p.x >> p.y >> p.kind >> p.p1 >> p.p2 >> p.p3 >> p.p4) out.push_back(p);
    }
    return out;
}

inline const mkdata::DemoArea* AreaOf(const mkdata::DemoStage& stage, int32_t number) {
    for (const mkdata::DemoArea& a : stage.areas) {
        if (a.number == number) return &a;
    }
    return nullptr;
}

}  // namespace placedobjects
