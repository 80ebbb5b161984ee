// The create step that every batch and font-sprite manager shares: allocate the object on the manager
// (which lists it), run its own create operation, and log the outcome under the class's title. An
// object whose create failed is released, which takes it off the list again.
#pragma once

#include <new>

#include "engine/core/Vela.h"

class CBaseManager;

template <class Batch, class Step>
Batch* MakeBatch(CBaseManager* manager, const char* title, Step step) {
    VelaLog::PrintBlue("%s", title);
    auto* batch = new (std::nothrow) Batch(manager);
    if (batch && step(batch)) {
        VelaLog::PrintGreen("Success!");
        VelaLog::NewLine();
        return batch;
    }
    VelaLog::PrintRed("Failed!");
    VelaLog::NewLine();
    if (batch) batch->Release();
    return nullptr;
}
