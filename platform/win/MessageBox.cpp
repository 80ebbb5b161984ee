/*
 * Shows a message by the first route that applies: a test's sink, standard error when headless, or
 * an SDL dialog that falls back to standard error if it fails. Caption and text are converted from
 * Shift-JIS first, so every route receives UTF-8.
 */
#include "platform/win/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/win/Headless.h"
#include "platform/win/SdlOnDemand.h"
#include "platform/win/TextCodec.h"
#include "platform/win/Window.h"

namespace plat::win {

namespace {
MessageBoxSink& Sink() {
    // A function-local static, so the sink exists before the first caller reaches it.
    static MessageBoxSink sink;
    return sink;
}
}  // namespace

void SetMessageBoxSink(MessageBoxSink sink) { Sink() = std::move(sink); }

void ShowMessageBox(WindowHandle owner, const char* captionSjis, const char* textSjis, uint32_t flags) {
    std::string caption = text::SjisToUtf8(captionSjis ? captionSjis : "");
    std::string body = text::SjisToUtf8(textSjis ? textSjis : "");
    if (Sink()) {
        Sink()(caption, body);
        return;
    }
    if (IsHeadless()) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), body.c_str());
        return;
    }
    // Only MB_ICONERROR is told apart; any other flags give an information box.
    uint32_t sdlFlags = (flags & MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    auto* parent = static_cast<SDL_Window*>(GetNativeWindow(owner));
    if (NURIHA_SDL(SDL_ShowSimpleMessageBox)(sdlFlags, caption.c_str(), body.c_str(), parent) != 0) {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), body.c_str());
    }
}

}  // namespace plat::win
