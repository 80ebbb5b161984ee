#include "tools/fonttool/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace fontgen {

bool FontLocator::Find(const std::string& family, FontLocation* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!FcInit()) return fail("fontconfig cannot be initialised");
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return fail("out of memory");
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcLangSet* wanted = FcLangSetCreate();
    FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, wanted);
    FcLangSetDestroy(wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return fail("fontconfig finds no font for '" + family + "'");

    bool ok = false;
    FcChar8* file = nullptr;
    FcChar8* chosen = nullptr;
    FcLangSet* langs = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
        fail("fontconfig gives no file for '" + family + "'");
    } else if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) != FcResultMatch ||
               FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual) {
        fail("no Japanese font for '" + family + "' (fontconfig offers " +
             reinterpret_cast<const char*>(file) + "); install fonts-ipafont-gothic or name a font file");
    } else {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &chosen);
        out->file = reinterpret_cast<const char*>(file);
        out->index = index;
        out->family = chosen ? reinterpret_cast<const char*>(chosen) : family;
        ok = true;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace fontgen
