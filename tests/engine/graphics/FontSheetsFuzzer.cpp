// LFD font data together with its TGA sheet images, loaded as the game loads its fonts (the file
// system, the sheet textures, one sprite per sheet) and drawn with. Input: a 16-bit little-endian
// length, that many bytes of font data, then the sheet image, written as both sheets of the seed
// fonts ("fix_0.tga", "fix_1.tga"). The last bytes double as the text drawn. Whatever is made is
// released whole: no sprite or texture is left behind.
#include <cstdint>
#include <string>

#include "engine/graphics/CFontSprite2DManager.h"
#include "engine/graphics/CSprite2DManager.h"
#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || !fuzzengine::Started()) return 0;
    size_t lfdSize = data[0] | static_cast<size_t>(data[1]) << 8;
    if (lfdSize > size - 2) lfdSize = size - 2;
    const uint8_t* lfd = data + 2;
    const uint8_t* sheet = lfd + lfdSize;
    const size_t sheetSize = size - 2 - lfdSize;
    testsupport::WriteFuzzFile("fix.lfd", lfd, lfdSize);
    testsupport::WriteFuzzFile("fix_0.tga", sheet, sheetSize);
    testsupport::WriteFuzzFile("fix_1.tga", sheet, sheetSize);

    CFontSprite2D* font = VelaFontSprite::CreateFromFile("fix.lfd", ".tga", 1, 256, false, 14);
    if (font) {
        const size_t tail = size < 24 ? size : 24;
        const std::string text(reinterpret_cast<const char*>(data + size - tail), tail);
        uint32_t left = 0, width = 0, right = 0;
        VelaFontSprite::GetGlyph(font, text.c_str(), &left, &width, &right);
        VelaFontSprite::Begin(font, 2);
        VelaFontSprite::DrawString(font, text.c_str(), 10, 20, 0.5f, 0xFFFFFFFF);
        VelaFontSprite::DrawString(font, "\x82\xA0 A", -5, 590, 0.5f, 0x80FFFFFF);
        VelaFontSprite::End(font);
        if (Vela3D::BeginScene()) {
            VelaFontSprite::Rendering(font);
            Vela3D::EndScene();
        }
        VelaFontSprite::Release(font);
    }
    if (VelaFontSprite::GetManager()->GetCount() != 0 || VelaSprite::GetManager()->GetCount() != 0 ||
        VelaTexture::GetManager()->GetCount() != 0) {
        __builtin_trap();
    }
    return 0;
}
