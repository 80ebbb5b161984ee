/*
 * Finds the font file for a family through fontconfig, accepting only a match that lists Japanese
 * among its languages. Find is the entry point: it keeps one answer per family name for the life
 * of the process and calls Ask only the first time a name is seen. Ask builds a private fontconfig
 * configuration, matches a pattern asking for the family and the language "ja", checks the match,
 * and frees the configuration on every path. A failure is kept as well as a success, so a missing
 * font is reported again without asking fontconfig a second time.
 */
#include "tools/fonttool/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>

namespace fontgen {

namespace {

// The pattern asks for the family and for "ja". Configuration and default substitutions run before
// matching, and fontconfig returns its best candidate even for an unknown family, so the match is
// checked again below.
bool Ask(const std::string& family, FontLocation* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // A configuration of our own, destroyed afterwards, rather than the library's global one.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return fail("fontconfig cannot be initialised");
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        FcConfigDestroy(config);
        return fail("out of memory");
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* wanted = FcLangSetCreate();
    FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, wanted);
    FcLangSetDestroy(wanted);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    // From here on only `match` and `config` are still held; every path below destroys both.
    FcPatternDestroy(pattern);
    if (!match) {
        FcConfigDestroy(config);
        return fail("fontconfig finds no font for '" + family + "'");
    }

    bool ok = false;
    FcChar8* file = nullptr;
    FcChar8* chosen = nullptr;
    FcLangSet* langs = nullptr;
    int index = 0;
    // `file` and `chosen` point into `match`, so they are read or copied into strings before
    // `match` is destroyed at the end.
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        fail("fontconfig gives no file for '" + family + "'");
    } else if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch ||
               FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual) {
        // Only an exact "ja" entry in the match's language set counts; a match without a language
        // set fails the same way.
        fail("no Japanese font for '" + family + "' (fontconfig offers " +
             reinterpret_cast<const char*>(file) + "); install fonts-ipafont-gothic or name a font file");
    } else {
        // `index` stays 0 when the match carries no face index, and a match without a family name
        // reports the requested name instead.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &chosen);
        out->file = reinterpret_cast<const char*>(file);
        out->index = index;
        out->family = chosen ? reinterpret_cast<const char*>(chosen) : family;
        ok = true;
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    return ok;
}

}  // namespace

// The lock is held across Ask, so two threads asking for the same family at once still reach
// fontconfig only once.
bool FontLocator::Find(const std::string& family, FontLocation* out, std::string* error) {
    // The answers are kept: reading fontconfig's configuration costs milliseconds, and the data
    // builder draws labels in hundreds of pictures with the fonts the process was started with.
    struct Answer {
        bool found = false;
        FontLocation location;
        std::string error;
    };
    static std::mutex lock;
    static std::map<std::string, Answer> answers;
    std::lock_guard<std::mutex> hold(lock);
    // try_emplace inserts an empty Answer only for a new family; `added` says whether Ask must
    // fill it in.
    const auto [it, added] = answers.try_emplace(family);
    Answer& answer = it->second;
    if (added) answer.found = Ask(family, &answer.location, &answer.error);
    if (!answer.found) {
        // On failure `out` is left untouched; on success `error` is left untouched.
        if (error) *error = answer.error;
        return false;
    }
    *out = answer.location;
    return true;
}

}  // namespace fontgen
