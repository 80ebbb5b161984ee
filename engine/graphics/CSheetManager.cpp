/*
 * Makes sheets on this manager and shares them by name. File and archive sheets are keyed by their
 * resolved path and looked up case-insensitively before anything is loaded; a hit returns the
 * existing sheet with one more reference. A new sheet is named only after it loads, so a failed
 * sheet is never found. Memory sheets get no name here, so each call makes a new sheet.
 */
#include "engine/graphics/CSheetManager.h"

#include <cstdio>
#include <new>
#include <string>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"

namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII case-insensitive comparison; the names match only when both end together, so "a.png" does
// not match "a.pngx".
bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (Fold(*a) != Fold(*b)) return false;
    return *a == *b;
}

// A new sheet on the manager through its create step; one that failed is released (leaving the list).
template <class Step>
CSheet* Make(CSheetManager* manager, Step step) {
    auto* sheet = new (std::nothrow) CSheet(manager);
    if (!sheet) return nullptr;
    if (!step(sheet)) {
        sheet->Release();
        return nullptr;
    }
    return sheet;
}

}  // namespace

CSheet* CSheetManager::Find(const char* name) {
    if (!name) return nullptr;
    // The added reference belongs to the caller, who must release it.
    for (CBaseObject* o = Top(); o; o = Next(o)) {
        if (SameName(o->GetName(), name)) {
            o->AddRef();
            return static_cast<CSheet*>(o);
        }
    }
    return nullptr;
}

CSheet* CSheetManager::CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey) {
    char path[VelaFile::kMaxPath];
    if (!fileName || !VelaFile::GetFilePath(path, fileName, sizeof path)) return nullptr;
    // Keyed by the resolved path, so different spellings that resolve to the same path share one
    // sheet.
    if (CSheet* shared = Find(path)) return shared;
    CSheet* sheet = Make(this, [&](CSheet* s) { return s->CreateFromFile(fileName, kind, colorKey); });
    if (sheet) sheet->SetName(path);
    return sheet;
}

CSheet* CSheetManager::CreateFromMemory(void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    auto* sheet = new (std::nothrow) CSheet(this);
    if (!sheet) {
        // The data is the sheet's to free, and there is no sheet to take it.
        if (data) Vela::MemoryFree(data);
        return nullptr;
    }
    // The sheet frees the data itself; a sheet that fails is released, which takes it off the
    // list.
    if (!sheet->CreateFromMemory(data, size, kind, colorKey)) {
        sheet->Release();
        return nullptr;
    }
    return sheet;
}

CSheet* CSheetManager::CreateFromLAG(const char* archive, const char* entry, uint32_t kind) {
    char path[VelaFile::kMaxPath];
    if (!archive || !entry || !VelaFile::GetFilePath(path, archive, sizeof path)) return nullptr;
    // "%s[%s]", cut as a name is cut.
    const std::string key = (std::string(path) + "[" + entry + "]").substr(0, CBaseObject::kNameSize - 1);
    if (CSheet* shared = Find(key.c_str())) return shared;
    // The sheet loads from the resolved path. The key includes the entry, so different entries in
    // one archive are separate sheets.
    CSheet* sheet = Make(this, [&](CSheet* s) { return s->CreateFromLAG(path, entry, kind); });
    if (sheet) sheet->SetName(key.c_str());
    return sheet;
}
