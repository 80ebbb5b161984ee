// What the program's frames draw, for tests that audit the pictures a run shows: while a recorder
// lives, the sheet (the texture's file name) and the source rectangle of every textured stage that a
// sprite drawer queues are kept, each once. One recorder at a time; the sprites' observer is unset
// again when it ends.
#pragma once

#include <cmath>
#include <compare>
#include <set>
#include <string>

#include "engine/graphics/SpriteRect.h"
#include "engine/graphics/SpriteTextures.h"

namespace testsupport {

class SpriteSourceRecorder {
  public:
    // A source rectangle in whole pixels of its sheet, left and top inclusive, widths positive (a
    // mirrored quad gives its rectangle with a negative width).
    struct Source {
        std::string file;
        int x = 0, y = 0, w = 0, h = 0;
        auto operator<=>(const Source&) const = default;
    };

    SpriteSourceRecorder() {
        Current() = this;
        SpriteStages::SetSourceObserver(&Hear);
    }
    ~SpriteSourceRecorder() {
        SpriteStages::SetSourceObserver(nullptr);
        Current() = nullptr;
    }
    SpriteSourceRecorder(const SpriteSourceRecorder&) = delete;
    SpriteSourceRecorder& operator=(const SpriteSourceRecorder&) = delete;

    const std::set<Source>& Sources() const { return sources_; }
    void Clear() { sources_.clear(); }

  private:
    static SpriteSourceRecorder*& Current() {
        static SpriteSourceRecorder* current = nullptr;
        return current;
    }
    static void Hear(const char* texture, const SpriteRect& r) {
        SpriteSourceRecorder* self = Current();
        if (self == nullptr || texture == nullptr) return;
        const float left = std::floor(std::fmin(r.x, r.x + r.w)), right = std::ceil(std::fmax(r.x, r.x + r.w));
        const float top = std::floor(std::fmin(r.y, r.y + r.h)), bottom = std::ceil(std::fmax(r.y, r.y + r.h));
        self->sources_.insert(Source{texture, static_cast<int>(left), static_cast<int>(top),
                                     static_cast<int>(right - left), static_cast<int>(bottom - top)});
    }

    std::set<Source> sources_;
};

}  // namespace testsupport
