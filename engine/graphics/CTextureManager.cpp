/*
 * Makes every kind of texture through one helper that allocates it on this manager, runs the
 * matching CTexture create step, logs the outcome and releases a texture whose step failed. Each
 * made texture is then named, and file and archive loads use that name to share. File and archive
 * loads resolve the path first and return an existing texture of the same case-folded name with a
 * reference added. A new texture may be marked to wait for its first use or for the open batch.
 * CloseDecodeBatch runs the three decode steps for every batched texture: BeginDecode on this
 * thread, every level's DecodeLevel spread over the device's render threads, then EndDecode.
 */
#include "engine/graphics/CTextureManager.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "platform/gpu/Device.h"

namespace {

// Folds only ASCII A to Z; every other byte, Shift-JIS bytes included, compares as it is.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The loop stops at the end of either string, and the final test holds only when both end
// together, so "a.png" does not match "a.png2".
bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        if (FoldAscii(*a) != FoldAscii(*b)) return false;
    }
    return *a == *b;
}

// The buffer is the name size, so snprintf cuts a long name to fit with its terminator; a 256 by
// 128 texture gets "OFFSCREEN [256x128] " followed by the format text.
void NameSized(CTexture* t, const char* prefix, uint32_t width, uint32_t height, uint32_t format) {
    char name[CBaseObject::kNameSize];
    std::snprintf(name, sizeof name, "%s [%ux%u] %s", prefix, width, height, Vela3D::GetFormatText(format));
    t->SetName(name);
}

// Allocates a texture on the manager, runs its create step and logs the outcome; a texture whose step
// failed is released (which takes it off the list) and null returned.
template <class Step>
CTexture* Make(CTextureManager* m, const char* title, Step step) {
    VelaLog::PrintBlue("%s", title);
    auto* t = new (std::nothrow) CTexture(m);
    if (!t) return nullptr;
    if (!step(t)) {
        VelaLog::PrintRed("Failed!");
        VelaLog::NewLine();
        t->Release();
        return nullptr;
    }
    // The sizes logged are the ones the texture holds after its step.
    VelaLog::Print(" [ %u x %u ] %s ", t->GetWidth(), t->GetHeight(), Vela3D::GetFormatText(t->GetFormat()));
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return t;
}

// A texture found by name gets the caller's reference. A caller that asks for the pixels at once gets
// them at once even when the first one let them wait: eager wins, so a sheet drawn mid-play never
// decodes in a play frame because a menu's slot happened to load the same file first.
CTexture* Share(CTexture* t, CTextureManager::Decode decode) {
    // The reference is added before DecodeSoon, so the caller owns one whatever the decode does.
    t->AddRef();
    if (decode == CTextureManager::Decode::kAtOnce) t->DecodeSoon();
    return t;
}

}  // namespace

// Only the outermost close decodes, and a close with no batch open does nothing: at depth 2 the
// first close leaves depth 1 and returns, and the second reaches 0 and decodes.
void CTextureManager::CloseDecodeBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    struct Job {
        CTexture* texture;
        CTexture::Decoding* decoding;
        size_t level;
        uint64_t pixels;
    };
    std::vector<CTexture*> textures;
    // A batched texture whose image was already decoded, for instance by a draw, is no longer
    // pending and drops out here.
    for (CBaseObject* o = Top(); o; o = Next(o)) {
        auto* t = static_cast<CTexture*>(o);
        if (t->batched_ && t->IsDecodePending()) textures.push_back(t);
    }
    if (textures.empty()) return;
    // Sized once before any job is made, because each job keeps a pointer into this vector, and
    // those pointers must stay valid while the jobs run.
    std::vector<CTexture::Decoding> decodings(textures.size());
    std::vector<Job> jobs;
    for (size_t i = 0; i < textures.size(); ++i) {
        // A texture whose BeginDecode fails adds no jobs.
        if (!textures[i]->BeginDecode(&decodings[i])) continue;
        for (size_t level = 0; level < decodings[i].levels.size(); ++level) {
            plat::gpu::SurfaceDesc desc;
            decodings[i].levels[level]->GetDesc(&desc);
            // The level's pixel count is the sort weight: a 1024 by 512 level (524288) is decoded
            // before a 256 by 256 one (65536).
            jobs.push_back({textures[i], &decodings[i], level, uint64_t{desc.width} * desc.height});
        }
    }
    // Largest first: the threads take jobs in turn, so the big backgrounds do not end the run alone.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.pixels > b.pixels; });
    // Without captures the lambda converts to the plain function the device calls; the context is
    // the job vector and the index picks the job.
    auto run = [](void* context, int index) {
        const Job& job = (*static_cast<std::vector<Job>*>(context))[static_cast<size_t>(index)];
        job.texture->DecodeLevel(job.decoding, job.level);
    };
    // With no device, or a single job, the jobs run here in sorted order.
    if (plat::gpu::Device* device = Vela3D::GetDevice(); device && jobs.size() > 1) {
        device->RunOnRenderThreads(static_cast<int>(jobs.size()), run, &jobs);
    } else {
        for (size_t i = 0; i < jobs.size(); ++i) run(&jobs, static_cast<int>(i));
    }
    for (size_t i = 0; i < textures.size(); ++i) {
        // A texture whose BeginDecode left no levels gets no EndDecode.
        if (!decodings[i].levels.empty()) textures[i]->EndDecode(&decodings[i]);
    }
}

// Null finds nothing; the list is searched from Top, and the first match wins.
CTexture* CTextureManager::Find(const char* name) const {
    if (!name) return nullptr;
    for (CBaseObject* o = Top(); o; o = Next(o)) {
        if (SameName(o->GetName(), name)) return static_cast<CTexture*>(o);
    }
    return nullptr;
}

CTexture* CTextureManager::Create(uint32_t width, uint32_t height, uint32_t kind) {
    CTexture* t = Make(this, "CTexture::Create", [&](CTexture* x) { return x->Create(width, height, kind); });
    // Named by the size asked and the kind's format, not the rounded texture size.
    if (t) NameSized(t, "OFFSCREEN", width, height, Vela3D::GetFormat(kind, 0));
    return t;
}

CTexture* CTextureManager::CreateEx(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                    uint32_t format, uint32_t pool) {
    CTexture* t = Make(this, "CTexture::CreateEx",
                       [&](CTexture* x) { return x->CreateEx(width, height, levels, usage, format, pool); });
    if (t) NameSized(t, "OFFSCREEN_EX", width, height, format);
    return t;
}

CTexture* CTextureManager::CreateRenderTarget(uint32_t width, uint32_t height, uint32_t kind) {
    CTexture* t = Make(this, "CTexture::CreateRenderTarget",
                       [&](CTexture* x) { return x->CreateRenderTarget(width, height, kind); });
    if (t) NameSized(t, "RENDER_TARGET", width, height, Vela3D::GetFormat(kind, 0));
    return t;
}

CTexture* CTextureManager::CreateFromTexture(CTexture* source) {
    if (!source) return nullptr;
    CTexture* t =
        Make(this, "CTexture::CreateFromTexture", [&](CTexture* x) { return x->CreateFromTexture(source); });
    if (t) NameSized(t, "RENDER_TARGET", source->GetWidth(), source->GetHeight(), source->GetFormat());
    return t;
}

CTexture* CTextureManager::CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey, Decode decode) {
    char path[VelaFile::kMaxPath];
    // A path that cannot be resolved gives null before anything is made; sharing keys on the
    // resolved path, so different spellings of one file share.
    if (!fileName || !VelaFile::GetFilePath(path, fileName, sizeof path)) return nullptr;
    // The kind and colour key asked are ignored for a shared texture.
    if (CTexture* shared = Find(path)) return Share(shared, decode);
    CTexture* t = Make(this, "CTexture::CreateFromFile",
                       [&](CTexture* x) {
                           // The flags must be set before the step, because the load reads them.
                           // kAtOnce joins the batch only while one is open; otherwise it decodes
                           // during the load.
                           if (decode == Decode::kOnFirstUse) x->DecodeOnFirstUse();
                           if (decode == Decode::kAtOnce && DecodeBatchOpen()) x->decodeInBatch_ = true;
                           return x->CreateFromFile(fileName, kind, colorKey);
                       });
    // Only a texture that loaded gets a name; a failed one was already released.
    if (t) t->SetName(path);
    return t;
}

CTexture* CTextureManager::CreateFromLAG(const char* archive, const char* entry, uint32_t kind, Decode decode) {
    char path[VelaFile::kMaxPath];
    if (!archive || !entry || !VelaFile::GetFilePath(path, archive, sizeof path)) return nullptr;
    // "%s[%s]", cut as a name is cut.
    const std::string key = (std::string(path) + "[" + entry + "]").substr(0, CBaseObject::kNameSize - 1);
    if (CTexture* shared = Find(key.c_str())) return Share(shared, decode);
    CTexture* t = Make(this, "CTexture::CreateFromLAG",
                       [&](CTexture* x) {
                           if (decode == Decode::kOnFirstUse) x->DecodeOnFirstUse();
                           if (decode == Decode::kAtOnce && DecodeBatchOpen()) x->decodeInBatch_ = true;
                           // The archive is given as the resolved path, not the caller's spelling.
                           return x->CreateFromLAG(path, entry, kind);
                       });
    if (t) t->SetName(key.c_str());
    return t;
}

CTexture* CTextureManager::CreateFromMemory(const void* data, uint32_t size, uint32_t kind,
                                            uint32_t colorKey) {
    // No lookup and no name, so every call makes a new texture.
    return Make(this, "CTexture::CreateFromMemory",
                [&](CTexture* x) { return x->CreateFromMemory(data, size, kind, colorKey); });
}
