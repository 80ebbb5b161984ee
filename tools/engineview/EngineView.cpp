/*
 * Implements the viewer. ParseCommandLine fills Options; Run stores them in the global run state
 * and starts the engine with the two hooks; GameMain builds one Shown object for the mode, draws
 * it every frame and then releases it. Each Shown subclass wraps one kind of engine object (a
 * sheet, a font drawn into a texture or the back buffer, a font sprite, or a lit X-file model)
 * behind Make, Draw and Release. Make runs once after the engine has started, Draw runs inside a
 * scene, and Release runs at the end or after a failed Make. Run's exit status is whatever
 * run.status holds when the engine returns.
 */
#include "tools/engineview/EngineView.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/CFont.h"
#include "engine/graphics/CFontManager.h"
#include "engine/graphics/CFontSprite2D.h"
#include "engine/graphics/CFontSprite2DManager.h"
#include "engine/graphics/CSheet.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaFont.h"
#include "engine/graphics/VelaFontSprite.h"
#include "engine/graphics/VelaSimple.h"
#include "engine/graphics/VelaTexture.h"
#include "platform/win/TextCodec.h"
#include "engine/graphics/CSheetManager.h"
#include "engine/graphics/VelaSheet.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaLight.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CFrame.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CModel.h"
#include "engine/models/ModelClassNames.h"
#include "engine/models/VelaModelEx.h"
#include "engine/runtime/VelaRun.h"
#include "platform/win/Files.h"

// The engine's hooks (below).
bool GameBoot();
void GameMain(int argc, char** argv);

namespace engineview {
namespace {

// The format kind of the game's own images: 32-bit A8R8G8B8.
constexpr uint32_t kImageKind = 14;

// One object on the screen: made once the engine stands, drawn every frame, released before the
// engine ends.
class Shown {
  public:
    virtual ~Shown() = default;
    // False with the reason.
    virtual bool Make(std::string* error) = 0;
    // Called between BeginScene and EndScene, and only after Make succeeded.
    virtual void Draw() = 0;
    // Also called after a failed Make, when only part of the object may have been made.
    virtual void Release() = 0;
};

// A picture file or a LAG archive entry made into a sheet and drawn at the top-left corner with
// colour 0xFFFFFFFF.
class ShownSheet : public Shown {
  public:
    ShownSheet(std::string file, std::string entry, bool fromLag)
        : file_(std::move(file)), entry_(std::move(entry)), fromLag_(fromLag) {}
    bool Make(std::string* error) override {
        CSheetManager* m = VelaSheet::GetManager();
        // Without a sheet manager, sheet_ stays null and Make reports the same failure as a
        // refused file.
        if (m) sheet_ = fromLag_ ? m->CreateFromLAG(file_.c_str(), entry_.c_str(), kImageKind)
                                 : m->CreateFromFile(file_.c_str(), kImageKind, 0);
        if (!sheet_) {
            *error = fromLag_ ? "cannot make a sheet of entry \"" + entry_ + "\" of LAG archive \"" + file_ + "\""
                              : "cannot make a sheet of \"" + file_ + "\"";
        }
        return sheet_ != nullptr;
    }
    // Only reached after Make succeeded, so sheet_ is set.
    void Draw() override { sheet_->DrawAt(0.0f, 0.0f, 0xFFFFFFFF); }
    void Release() override {
        if (sheet_) sheet_->Release();
        sheet_ = nullptr;
    }

  private:
    std::string file_, entry_;
    bool fromLag_;
    CSheet* sheet_ = nullptr;
};

// A font made from the face and size of the command line; the text in Shift-JIS.
class FontSource {
  public:
    FontSource(const std::string& face, uint32_t size, const std::string& text)
        : face_(plat::text::Utf8ToSjis(face)), size_(size), text_(plat::text::Utf8ToSjis(text)) {}
    bool MakeFont(std::string* error) {
        CFontManager* m = VelaFont::GetManager();
        font_ = m ? m->Create(face_.c_str(), size_, false, false) : nullptr;
        // The message shows the face converted back to UTF-8, as it was given on the command line.
        if (!font_) *error = "cannot make a font of \"" + plat::text::SjisToUtf8(face_) + "\"";
        return font_ != nullptr;
    }
    // Does nothing when no font was made, so it can follow a failed MakeFont.
    void ReleaseFont() {
        if (font_) font_->Release();
        font_ = nullptr;
    }

  protected:
    std::string face_;
    uint32_t size_;
    std::string text_;
    // Made by MakeFont and released by ReleaseFont.
    CFont* font_ = nullptr;
};

// The text drawn white at (0, 0) straight into a 1,024 x 1,024 A8R8G8B8 texture shown 1:1, or into the
// back buffer every frame.
class ShownFont : public Shown, FontSource {
  public:
    ShownFont(const std::string& face, uint32_t size, const std::string& text, bool antialias, bool backBuffer)
        : FontSource(face, size, text), antialias_(antialias), backBuffer_(backBuffer) {}
    bool Make(std::string* error) override {
        if (!MakeFont(error)) return false;
        // Back-buffer mode needs only the font, because the text is drawn anew in each Draw.
        if (backBuffer_) return true;
        texture_ = VelaTexture::Create(kSide, kSide, kImageKind);
        if (!texture_) {
            *error = "cannot make the texture to draw into";
            return false;
        }
        // In texture mode the text is drawn once, here, with the texture as the font's target; the
        // target is then cleared, and Draw only shows the texture.
        font_->SetTarget(texture_);
        font_->BeginDraw(true);
        Write();
        font_->EndDraw();
        font_->SetTarget(nullptr);
        return true;
    }
    void Draw() override {
        if (backBuffer_) {
            // Straight into the back buffer, which the scene has finished with.
            Vela3D::EndScene();
            font_->BeginDraw(false);
            Write();
            font_->EndDraw();
            // Reopens the scene because GameMain calls EndScene after Draw returns, which keeps
            // every begin and end paired.
            Vela3D::BeginScene();
            return;
        }
        // Four corners clockwise from the top-left on screen, each with texture coordinates equal
        // to its pixel position.
        VelaSimple::Vertex quad[4]{};
        const float corners[4][2] = {{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}};
        for (int i = 0; i < 4; ++i) {
            quad[i].x = corners[i][0];
            quad[i].y = corners[i][1];
            quad[i].rhw = 1.0f;
            quad[i].color = 0xFFFFFFFF;
            quad[i].uv[0][0] = corners[i][0];
            quad[i].uv[0][1] = corners[i][1];
        }
        CTexture* textures[1] = {texture_};
        VelaSimple::Draw(quad, 4, textures, 1);
    }
    void Release() override {
        // Texture, then font: the reverse of the order in which Make creates them.
        VelaTexture::Release(texture_);
        texture_ = nullptr;
        ReleaseFont();
    }

  private:
    // Side in pixels; on the 800 x 600 screen set at boot, the quad reaches past the right and
    // bottom edges.
    static constexpr uint32_t kSide = 1024;
    // Writes text_ at the origin of the font's current target, antialiased when --antialias was
    // given.
    void Write() {
        if (antialias_) {
            font_->DrawStringAntialias(0, 0, 0xFFFFFFFF, text_.c_str());
        } else {
            font_->DrawString(0, 0, 0xFFFFFFFF, text_.c_str());
        }
    }
    bool antialias_, backBuffer_;
    CTexture* texture_ = nullptr;
};

// A font sprite whose atlas is rendered from the font for the text, drawing the text at (0, 0).
class ShownFontSprite : public Shown, FontSource {
  public:
    using FontSource::FontSource;
    bool Make(std::string* error) override {
        if (!MakeFont(error)) return false;
        CFontSprite2DManager* m = VelaFontSprite::GetManager();
        // The sprite is built from the text and the font, so it must follow MakeFont; without a
        // manager the sprite stays null and Make fails.
        sprite_ = m ? m->Create(text_.c_str(), 4096, font_, false, false) : nullptr;
        if (!sprite_) *error = "cannot make a font sprite of the text";
        return sprite_ != nullptr;
    }
    void Draw() override {
        // One Begin, DrawString and End batch per frame, then Rendering issues it.
        sprite_->Begin(0);
        sprite_->DrawString(text_.c_str(), 0, 0, 32767.0f, 0xFFFFFFFF);
        sprite_->End();
        sprite_->Rendering();
    }
    void Release() override {
        // Reverse of Make: the sprite first, then the font it was made from.
        VelaFontSprite::Release(sprite_);
        sprite_ = nullptr;
        ReleaseFont();
    }

  private:
    CFontSprite2D* sprite_ = nullptr;
};

// An X-file model made through the model module, drawn depth-tested from a fixed camera and light.
class ShownModel : public Shown {
  public:
    // Keeps a reference, so the Options must outlive this object; they belong to main and last
    // through Run.
    explicit ShownModel(const Options& o) : o_(o) {}
    bool Make(std::string* error) override {
        // The first argument is the model file; Make fails with its name when the module refuses
        // it.
        model_ = VelaModelEx::CreateFromFile(o_.args[0].c_str(), 2, 0, kImageKind, 0);
        if (!model_) {
            *error = "cannot make a model of \"" + o_.args[0] + "\"";
            return false;
        }
        // Only an explicit --anim is checked against the model; the default slot 0 is applied
        // unchecked.
        if (o_.animGiven && o_.anim >= model_->GetAnimationCount()) {
            *error = "model \"" + o_.args[0] + "\" has " + std::to_string(model_->GetAnimationCount()) +
                     " animation(s); there is no animation " + std::to_string(o_.anim);
            return false;
        }
        model_->CreateEffect(o_.effectMode, -1);
        if (!GiveBareMaterialsWhite(error)) return false;
        // Every frame plays the chosen slot alone.
        for (uint32_t i = 0; i < model_->GetFrameCount(); ++i) {
            CBaseObject* frame = nullptr;
            // Objects that are not frames are skipped, and each fetched frame is released after
            // use.
            if (!model_->GetObjectByIndex(i, LibModel::kClassFrame, &frame)) continue;
            static_cast<LibModel::CFrame*>(frame)->SetAnimation(o_.anim, o_.anim, 0.0f);
            frame->Release();
        }
        camera_ = VelaCamera::Create();
        // Field of view 45 degrees, near plane 0.1, far plane 100, aspect 4:3 to match the 800 x
        // 600 screen.
        VelaCamera::CreateProjection(camera_, 45.0f * kRadians, 0.1f, 100.0f, 4.0f / 3.0f);
        const CVector3 up(0, 1, 0);
        VelaCamera::LookAt(camera_, CVector3(0, 0, -5), CVector3(0, 0, 0), &up);
        VelaCamera::Update(camera_);
        VelaLight::Light light{};
        light.type = 3;
        light.diffuse = {1, 1, 1, 1};
        // Shines along +z, the direction the camera at (0, 0, -5) looks toward the origin.
        light.direction = {0, 0, 1};
        VelaLight::SetLight(0, light, true);
        plat::gpu::Device* d = Vela3D::GetDevice();
        // The depth buffer matches the 800 x 600 screen; with no device, none is made and Make
        // still succeeds.
        if (d && plat::gpu::Failed(d->CreateDepthStencilSurface(800, 600, plat::gpu::kFmtD16, plat::gpu::kMultisampleNone,
                                                                 0, false, &depth_))) {
            *error = "cannot make a depth buffer";
            return false;
        }
        if (d) d->SetDepthStencilSurface(depth_);
        // Degrees become radians; for example, yaw 90 gives 90 × π/180 ≈ 1.5708.
        const float yaw = o_.yaw * kRadians, pitch = o_.pitch * kRadians;
        const CMatrix ry(std::cos(yaw), 0, -std::sin(yaw), 0, 0, 1, 0, 0, std::sin(yaw), 0, std::cos(yaw), 0, 0, 0, 0, 1);
        const CMatrix rx(1, 0, 0, 0, 0, std::cos(pitch), std::sin(pitch), 0, 0, -std::sin(pitch), std::cos(pitch), 0, 0,
                         0, 0, 1);
        // The product is computed once and passed to UpdateTransform every frame.
        turn_ = ry.Multiply(rx);
        return true;
    }
    void Draw() override {
        // The depth, cull, blend and texture-stage state is set every frame because GameMain
        // leaves the depth buffer off and blending type 1 on for the 2D modes.
        VelaCamera::Apply(camera_);
        Vela3D::SetZBufferEnable(true);
        Vela3D::SetRenderState(plat::gpu::kRsZWriteEnable, 1);
        Vela3D::SetRenderState(plat::gpu::kRsCullMode, plat::gpu::kCullNone);
        Vela3D::SetBlendingType(0);
        // The lit colour the programs write, times the material's texture (white for a bare one).
        using namespace plat::gpu;
        Vela3D::SetTextureStageState(0, kTssColorOp, kTopModulate);
        Vela3D::SetTextureStageState(0, kTssColorArg1, kTaTexture);
        Vela3D::SetTextureStageState(0, kTssColorArg2, kTaDiffuse);
        Vela3D::SetTextureStageState(0, kTssAlphaOp, kTopModulate);
        Vela3D::SetTextureStageState(0, kTssAlphaArg1, kTaTexture);
        Vela3D::SetTextureStageState(0, kTssAlphaArg2, kTaDiffuse);
        // Animation and transform are updated before Rendering on each frame, with the time from
        // --time.
        model_->UpdateAnimation(o_.time, o_.time, 1);
        model_->UpdateTransform(turn_);
        model_->Rendering();
    }
    void Release() override {
        if (model_) model_->Release();
        model_ = nullptr;
        // The depth surface is detached from the device before it is released, so the device is
        // not left pointing at a released surface.
        if (Vela3D::GetDevice()) Vela3D::GetDevice()->SetDepthStencilSurface(nullptr);
        if (depth_) depth_->Release();
        depth_ = nullptr;
        if (camera_ != kNoCamera) VelaCamera::Release(camera_);
        camera_ = kNoCamera;
        VelaTexture::Release(white_);
        white_ = nullptr;
    }

  private:
    // One stage set-up draws every material: those the file gives no texture get a white one, which
    // leaves their lit colour as it is.
    bool GiveBareMaterialsWhite(std::string* error) {
        for (uint32_t i = 0; i < model_->GetMeshCount(); ++i) {
            LibModel::CBaseMesh* mesh = model_->GetMesh(i);
            for (uint32_t k = 0; k < mesh->GetMaterialCount(); ++k) {
                LibModel::CMaterial* material = nullptr;
                // Entries that are not materials are skipped.
                if (!mesh->GetMaterial(k, LibModel::kClassMaterial, &material)) continue;
                if (!material->GetTexture(0)) {
                    // The white texture is made once, on the first bare material, and shared by
                    // the rest; on failure, the material in hand is released before returning.
                    if (!white_ && !MakeWhite(error)) {
                        material->Release();
                        return false;
                    }
                    material->SetTexture(0, white_);
                }
                material->Release();
            }
        }
        return true;
    }
    bool MakeWhite(std::string* error) {
        white_ = VelaTexture::Create(1, 1, kImageKind);
        void* bits = nullptr;
        uint32_t pitch = 0, width = 0, height = 0;
        // A failed create and a failed lock give the same error; Lock returns the bits, row pitch
        // and size.
        if (!white_ || !white_->Lock(nullptr, &bits, &pitch, &width, &height, nullptr)) {
            *error = "cannot make the white texture of the bare materials";
            return false;
        }
        // Fills the width and height that the lock reports, stepping rows by pitch bytes, since a
        // row may hold more bytes than width × 4.
        for (uint32_t y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * pitch);
            std::fill(row, row + width, 0xFFFFFFFFu);
        }
        white_->Unlock();
        return true;
    }

    // Degrees to radians: 180 × kRadians ≈ 3.1416.
    static constexpr float kRadians = 3.14159265f / 180.0f;
    const Options& o_;
    LibModel::CModel* model_ = nullptr;
    // kNoCamera means no camera; Release checks it before releasing.
    CameraHandle camera_ = kNoCamera;
    plat::gpu::DeviceSurface* depth_ = nullptr;
    CMatrix turn_;
    CTexture* white_ = nullptr;
};

// A mode's name and its exact count of positional arguments.
struct ModeRow {
    const char* name;
    size_t args;
};
// Only font and fontsprite take three arguments, and ParseCommandLine uses that count to decide
// when to check SIZE.
constexpr ModeRow kModes[] = {{"sheet", 1}, {"lag", 2}, {"font", 3}, {"fontsprite", 3}, {"model", 1}};

bool HasFlag(const Options& o, const char* flag) {
    for (const std::string& f : o.flags)
        if (f == flag) return true;
    return false;
}

// What the engine's hooks need of the run.
struct RunState {
    // Points at Run's options while Vela::Run is running.
    const Options* options = nullptr;
    std::string folder;  // the current folder when started
    std::string log;     // the log's full path (empty: none)
    int status = 0;
};
// Global because the hooks GameBoot and GameMain take no context; Run fills it before starting the
// engine.
RunState run;

// Expects options that have passed ParseCommandLine, so stoul sees a SIZE of 1 to 256. Any mode
// other than sheet, model, font and fontsprite falls through to the last line, which after parsing
// can only be lag.
std::unique_ptr<Shown> MakeShown(const Options& o) {
    if (o.mode == "sheet") return std::make_unique<ShownSheet>(o.args[0], "", false);
    if (o.mode == "model") return std::make_unique<ShownModel>(o);
    if (o.mode == "font" || o.mode == "fontsprite") {
        const auto size = static_cast<uint32_t>(std::stoul(o.args[1]));
        if (o.mode == "fontsprite") return std::make_unique<ShownFontSprite>(o.args[0], size, o.args[2]);
        return std::make_unique<ShownFont>(o.args[0], size, o.args[2], HasFlag(o, "--antialias"),
                                           HasFlag(o, "--backbuffer"));
    }
    return std::make_unique<ShownSheet>(o.args[0], o.args[1], true);
}

// Digits only, at most nine so stoull cannot overflow, and above zero: "12" gives 12, while "0",
// "-1" and "1e3" give false.
bool ParseCount(const std::string& text, uint64_t* out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    *out = std::stoull(text);
    return *out > 0;
}

// A plain decimal number (sign, digits, one point); false for anything else.
bool ParseNumber(const std::string& text, float* out) {
    // Examples: "-.5" gives -0.5 and "1." gives 1; "-" and "." give false (no digit), and so does
    // "1.2.3".
    if (text.empty() || text.size() > 16) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    *out = std::stof(text);
    return true;
}

}  // namespace

std::string Usage() {
    return "usage: engineview [--frames N] [--png FILE] [--log FILE] [--console] MODE ARG...\n"
           "modes:\n"
           "  sheet FILE            a picture file as a sheet\n"
           "  lag ARCHIVE ENTRY     an entry of a LAG image archive as a sheet\n"
           "  font FACE SIZE TEXT [--antialias] [--backbuffer]\n"
           "                        TEXT drawn by a font into a texture (or the back buffer)\n"
           "  fontsprite FACE SIZE TEXT\n"
           "                        TEXT drawn by a font sprite rendered from the font\n"
           "  model FILE [--anim N] [--time T] [--mode M] [--yaw DEG] [--pitch DEG]\n"
           "                        an X-file model, animated, turned and lit\n";
}

bool ParseCommandLine(int argc, char** argv, Options* o, std::string* error) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next argument as the option's value and moves i past it; returns false with
        // a message when the option is the last argument.
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = a + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        if (a == "--frames") {
            std::string n;
            if (!value(&n)) return false;
            if (!ParseCount(n, &o->frames)) {
                *error = "--frames needs a count of 1 or more";
                return false;
            }
        } else if (a == "--png") {
            // When the value is missing, this message replaces the one set by value.
            if (!value(&o->png) || o->png.empty()) {
                *error = "--png needs a file name";
                return false;
            }
        } else if (a == "--log") {
            if (!value(&o->log) || o->log.empty()) {
                *error = "--log needs a file name";
                return false;
            }
        } else if (a == "--anim" || a == "--time" || a == "--mode" || a == "--yaw" || a == "--pitch") {
            std::string v;
            if (!value(&v)) return false;
            float f = 0.0f;
            // --anim and --mode need a whole number from 0 to 65535: "2.0" passes as 2, while
            // "2.5" and "-1" fail. --time, --yaw and --pitch take any plain number.
            const bool whole = a == "--anim" || a == "--mode";
            if (!ParseNumber(v, &f) || (whole && (f < 0.0f || f > 65535.0f || f != std::floor(f)))) {
                *error = a + (whole ? " needs a whole number" : " needs a number");
                return false;
            }
            if (a == "--anim") {
                o->anim = static_cast<uint32_t>(f);
                o->animGiven = true;
            }
            if (a == "--time") o->time = f;
            if (a == "--mode") o->effectMode = static_cast<uint32_t>(f);
            if (a == "--yaw") o->yaw = f;
            if (a == "--pitch") o->pitch = f;
            // Recorded so the mode check below can refuse these options outside mode model.
            o->modelValues = true;
        } else if (a == "--console") {
            o->console = true;
        } else if (a == "--antialias" || a == "--backbuffer") {
            o->flags.push_back(a);
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            *error = "unknown option " + a;
            return false;
        } else {
            // Reached by words that do not start with "--" and by "--" alone; a longer unknown
            // "--" word was refused just above.
            positional.push_back(a);
        }
    }
    if (positional.empty()) {
        *error = "no mode";
        return false;
    }
    // The first positional word is the mode, and the rest are its arguments.
    o->mode = positional[0];
    o->args.assign(positional.begin() + 1, positional.end());
    for (const ModeRow& m : kModes) {
        if (o->mode != m.name) continue;
        if (o->args.size() != m.args) {
            *error = "mode " + o->mode + " takes " + std::to_string(m.args) + " argument(s)";
            return false;
        }
        // Only font and fontsprite take three arguments; the second is SIZE, from 1 to 256.
        if (m.args == 3) {
            uint64_t size = 0;
            if (!ParseCount(o->args[1], &size) || size > 256) {
                *error = "SIZE must be 1-256 pixels";
                return false;
            }
        }
        if (o->modelValues && o->mode != "model") {
            *error = "--anim, --time, --mode, --yaw and --pitch belong to mode model";
            return false;
        }
        // Any collected switch (--antialias, --backbuffer) is refused outside mode font.
        for (const std::string& f : o->flags) {
            if (o->mode != "font") {
                *error = f + " belongs to mode font";
                return false;
            }
        }
        return true;
    }
    *error = "unknown mode " + o->mode;
    return false;
}

int Run(const Options& options, int argc, char** argv) {
    // The frame count and the picture go to the platform's own switches for a limited run.
    if (options.frames) setenv("NURIHA_FRAMES", std::to_string(options.frames).c_str(), 1);
    if (!options.png.empty()) {
        // Made absolute so the path still holds after the engine changes its working folder.
        const std::filesystem::path png = std::filesystem::absolute(options.png);
        setenv("NURIHA_SCREENSHOT", png.c_str(), 1);
    }
    std::error_code ec;
    run.options = &options;
    // Recorded for GameBoot to return to; when current_path fails, the folder is empty.
    run.folder = std::filesystem::current_path(ec).string();
    run.log = options.log.empty() ? "" : std::filesystem::absolute(options.log).string();
    // Stays -1 until GameMain runs; GameMain then sets 1 if the engine fails to start, otherwise
    // 0, or 1 when the object cannot be made.
    run.status = -1;
    Vela::Run(argc, argv, {&GameBoot, &GameMain});
    // The engine refused to start before the viewer's main ran (no window, no device, another
    // instance): said in its message box, and a failure all the same.
    if (run.status < 0) {
        std::cerr << "engineview: the engine did not start\n";
        return 1;
    }
    return run.status;
}

}  // namespace engineview

// The engine's hooks: the settings the game makes at boot, with the viewer's own name.
bool GameBoot() {
    Vela::SetApplicationName("engineview");
    // 800 x 600, which the model's depth buffer and 4:3 projection match.
    Vela::SetScreenInfo(800, 600, true);
    Vela::SetFrameRate(60);
    Vela::EnableMouseCursor();
    // The engine works from its program's folder; the viewer reads the data of the folder it was run
    // in, so its mounts are named by their full paths.
    if (chdir(engineview::run.folder.c_str()) != 0) return false;
    const std::string here = engineview::run.folder + "/";
    VelaFile::SetPackFile(0, (here + "data2").c_str(), (here + "data2.bin").c_str());
    VelaFile::SetPackFile(1, (here + "data").c_str(), (here + "data.bin").c_str());
    Vela::SetUseOption(Vela::kOptionInput);
    // The log's dormant switches, which the game never sets; the log is named by its full path, as
    // the engine may stand in its own folder when it opens it.
    Vela::SetLogFile(engineview::run.log.c_str());
    Vela::SetConsoleEnable(engineview::run.options->console);
    return true;
}

void GameMain(int, char**) {
    using engineview::run;
    // On failure the status becomes 1, so Run returns 1 without printing its own not-started
    // message.
    if (!Vela::Start()) {
        std::cerr << "engineview: the engine did not start\n";
        run.status = 1;
        return;
    }
    // Pixels 1:1: no filtering, alpha blending over the black screen.
    Vela3D::SetFilterEnable(false);
    Vela3D::SetBlendingType(1);
    Vela3D::SetZBufferEnable(false);
    // Stays 0 from here unless Make fails.
    run.status = 0;
    // Relies on the options having passed ParseCommandLine.
    std::unique_ptr<engineview::Shown> shown = engineview::MakeShown(*run.options);
    std::string error;
    if (!shown->Make(&error)) {
        std::cerr << "engineview: " << error << '\n';
        run.status = 1;
        // Undoes whatever part of the object Make managed to create.
        shown->Release();
        // The window closes at once; no frame is drawn and no picture written.
        unsetenv("NURIHA_SCREENSHOT");
        // After Exit, messages are pumped until MessageLoop returns false.
        Vela::Exit();
        while (Vela::MessageLoop(false)) {
        }
        return;
    }
    // One frame per pass: clear to opaque black, draw inside a scene, then Refresh. The loop ends
    // when MessageLoop returns false.
    while (Vela::MessageLoop(false)) {
        Vela3D::Clear(3, 0xFF000000, 1.0f, 0);
        // Draw runs only when BeginScene succeeds, so every EndScene matches a scene that was
        // begun.
        if (Vela3D::BeginScene()) {
            shown->Draw();
            Vela3D::EndScene();
        }
        Vela3D::Refresh(nullptr);
    }
    shown->Release();
}
