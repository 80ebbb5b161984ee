// The X-file reader on arbitrary bytes: it reads a file or refuses it, and whatever it reads can be
// walked, references followed, with every object's data and strings in reach.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/d3dx/XFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::d3dx::XFile xf;
    if (plat::gpu::Failed(xf.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize()))) {
        __builtin_trap();
    }
    std::unique_ptr<plat::d3dx::XFileEnumObject> e;
    if (plat::gpu::Failed(xf.CreateEnumObject(data, size, &e))) {
        if (e) __builtin_trap();
        return 0;
    }
    size_t visited = 0;
    std::function<void(const plat::d3dx::XFileData*)> walk = [&](const plat::d3dx::XFileData* o) {
        if (!o) __builtin_trap();
        ++visited;
        size_t n = 0;
        const void* bytes = nullptr;
        o->Lock(&n, &bytes);
        volatile uint8_t sink = 0;
        for (size_t i = 0; i < n; ++i) sink = sink ^ static_cast<const uint8_t*>(bytes)[i];
        if (o->Unlock() != plat::gpu::kOk) __builtin_trap();
        size_t nameSize = 0;
        o->GetName(nullptr, &nameSize);
        if (nameSize != o->Name().size() + 1) __builtin_trap();
        for (size_t i = 0; i < o->GetChildren(); ++i) walk(o->GetChild(i));
    };
    for (size_t i = 0; i < e->GetChildren(); ++i) walk(e->GetChild(i));
    if (visited > (1u << 20)) __builtin_trap();
    return 0;
}
