/*
 * Parses an X-file image into a model. LoadFromMemory registers the templates, opens an
 * enumeration over the bytes and starts a fresh model. ParseFile then walks the top-level objects
 * into frames, meshes and animation groups, while counters record how many frames and meshes were
 * made so the model can size its arrays. After parsing, the pending groups pass to the model,
 * animations and skin bones are bound to frames, and the model is posed at time zero. LoadFromFile
 * only reads the file into memory, calls LoadFromMemory and names the model after the file's path.
 */
#include "engine/models/CModelLoader.h"

#include <cstring>

#include "engine/core/CVector3.h"
#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaAnimation.h"
#include "engine/core/VelaFile.h"
#include "engine/models/AnimasionSet.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CFrame.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CModel.h"
#include "engine/models/CSkinMesh.h"
#include "engine/models/CStaticMesh.h"

namespace LibModel {

namespace {

using plat::d3dx::XFileData;

void LogRed(const char* text, plat::gpu::Result r) {
    VelaLog::PrintRed("%s [ %s ]", text, Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

void LogRed(const char* text) {
    VelaLog::PrintRed("%s", text);
    VelaLog::NewLine();
}

// The object's name cut into a buffer of `size` bytes that starts as `fallback`; only a name of at
// least one character replaces it.
template <size_t N>
void ReadName(const XFileData& object, char (&out)[N], const char* fallback) {
    // The fallback is copied first, so the buffer is terminated even when the object has no name.
    // For example, with N = 64 a 100-character name keeps its first 63 characters.
    std::strncpy(out, fallback, N - 1);
    out[N - 1] = '\0';
    const std::string& name = object.Name();
    if (name.empty()) return;
    std::strncpy(out, name.c_str(), N - 1);
    out[N - 1] = '\0';
}

// Reads little-endian words from an object's packed data without running past it.
class Words {
  public:
    // Reads move a pointer forward and shrink the count of bytes left.
    Words(const void* data, size_t size) : p_(static_cast<const uint8_t*>(data)), left_(size) {}
    bool U32(uint32_t* v) { return Take(v, 4); }
    bool F32(float* v) { return Take(v, 4); }
    size_t Left() const { return left_; }

  private:
    // A short read fails before copying, so neither the pointer nor the count moves.
    bool Take(void* v, size_t n) {
        if (left_ < n) return false;
        std::memcpy(v, p_, n);
        p_ += n;
        left_ -= n;
        return true;
    }
    const uint8_t* p_;
    size_t left_;
};

// One key as read: its time and up to 16 values, of which only the first count that the key type
// needs are stored.
struct Key {
    uint32_t time;
    float v[16];
};

// Values each key type needs: rotation (w, x, y, z), scale, position, -, matrix.
constexpr uint32_t kValuesOfType[5] = {4, 3, 3, 0, 16};

// The keys of one AnimationKey object's data; false (nothing read) for an unknown type or a record
// that is shorter than its type needs or than its key count claims.
bool ReadKeys(Words w, uint32_t* type, std::vector<Key>* keys) {
    uint32_t count = 0;
    // Type 3 needs no values and any type above 4 lies outside the table, so both are refused
    // before the table is indexed.
    if (!w.U32(type) || !w.U32(&count) || *type > 4 || *type == 3) return false;
    const uint32_t need = kValuesOfType[*type];
    // Each key takes at least two words and its values: a count past that cannot be in the data.
    if (count > w.Left() / (8 + 4 * need)) return false;
    // The count was checked against the bytes left, so this resize is bounded by the data. With
    // need 3, each key takes at least 8 + 12 = 20 bytes, so 100 remaining bytes allow at most 5
    // keys.
    keys->resize(count);
    for (Key& k : *keys) {
        uint32_t values = 0;
        // A key may carry more values than its type needs; the extra ones are read to stay in step
        // with the data and then dropped. Fewer than needed fails the whole record.
        if (!w.U32(&k.time) || !w.U32(&values) || values < need) return false;
        for (uint32_t i = 0; i < values; ++i) {
            float f = 0.0f;
            if (!w.F32(&f)) return false;
            if (i < need) k.v[i] = f;
        }
    }
    return true;
}

// A curve through (time, one value of each key).
int32_t MakeCurve(const std::vector<Key>& keys, int value) {
    // Key i becomes curve key i, placed at the key's time with the chosen value. For example,
    // value 1 of a position key gives the y curve.
    const int32_t h = VelaAnimation::Create(static_cast<uint32_t>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        VelaAnimation::SetKey(h, static_cast<uint32_t>(i), static_cast<float>(keys[i].time), keys[i].v[value], 0, 0, 0,
                              0);
    return h;
}

// The rotation curve maps a key's time to its index in the quaternion array.
int32_t MakeIndexCurve(const std::vector<Key>& keys) {
    // Keys are used in their file order, so the quaternion array paired with this curve must be
    // built in that same order.
    const int32_t h = VelaAnimation::Create(static_cast<uint32_t>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        VelaAnimation::SetKey(h, static_cast<uint32_t>(i), static_cast<float>(keys[i].time), static_cast<float>(i), 0,
                              0, 0, 0);
    return h;
}

}  // namespace

const char* TextureFileName(const char* name) {
    // Only the backslash is searched for, and the result points into the given string. For
    // example, "maps\wood.png" gives "wood.png", and a name without a backslash comes back whole.
    const char* slash = std::strrchr(name, '\\');
    return slash ? slash + 1 : name;
}

CModelLoader::~CModelLoader() {
    // The loader's own model reference goes here; a caller who wants the model must first take a
    // reference through GetModel.
    if (model_) model_->Release();
    // Groups that never reached a model are ours to let go.
    for (CAnimationGroup* g : animationGroups_) g->Release();
}

bool CModelLoader::GetModel(CModel** out) {
    if (!model_ || !out) return false;
    // The reference added here belongs to the caller; the loader keeps its own until it is
    // destroyed.
    model_->AddRef();
    *out = model_;
    return true;
}

bool CModelLoader::LoadFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor, CBaseManager* manager) {
    FileRecord* f = VelaFile::FileOpen(fileName, true);
    if (!f) {
        VelaLog::Print("} : ");
        LogRed("ファイルが読み込めませんでした");
        return false;
    }
    // The buffer is sized to the reported file size, then cut to the bytes actually read before
    // parsing.
    std::vector<uint8_t> bytes(VelaFile::FileGetSize(f));
    const uint32_t read = VelaFile::FileRead(f, static_cast<uint32_t>(bytes.size()), bytes.data());
    VelaFile::FileClose(f);
    bytes.resize(read);
    const bool ok = LoadFromMemory(bytes.data(), static_cast<uint32_t>(bytes.size()), vsMajor, vsMinor, manager);
    if (model_) {
        // The model is named with the path GetFilePath derives from the file name, written into a
        // zeroed buffer of kMaxPath bytes.
        char path[VelaFile::kMaxPath] = {};
        VelaFile::GetFilePath(path, fileName, sizeof path);
        model_->SetName(path);
    }
    return ok;
}

bool CModelLoader::LoadFromMemory(const void* data, uint32_t size, uint16_t vsMajor, uint16_t vsMinor,
                                  CBaseManager* manager) {
    // The shader version is kept for LoadMesh, which gives it to every mesh it creates.
    vsMajor_ = vsMajor;
    vsMinor_ = vsMinor;
    plat::d3dx::XFile xfile;
    // One template block holds the standard and the skinned-mesh templates.
    plat::gpu::Result r = xfile.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize());
    if (plat::gpu::Failed(r)) {
        LogRed("D3DRMテンプレートの登録に失敗", r);
        return false;
    }
    std::unique_ptr<plat::d3dx::XFileEnumObject> file;
    r = xfile.CreateEnumObject(data, size, &file);
    if (plat::gpu::Failed(r)) {
        LogRed("列挙オブジェクトの作成に失敗 / ファイルがないか無効な可能性があります", r);
        return false;
    }
    // The previous model and any pending groups are dropped only once the enumeration exists, so a
    // failure above leaves an earlier load in place.
    if (model_) model_->Release();
    for (CAnimationGroup* g : animationGroups_) g->Release();
    animationGroups_.clear();
    model_ = new CModel(manager);
    // The counters restart here. ParseFile and LoadFrame add one for each frame they create,
    // LoadMesh adds one for each mesh a frame keeps, and the model's arrays are sized from these
    // counts.
    frameCount_ = meshCount_ = 0;

    ParseFile(*file);
    CFrame* root = model_->GetRootFrame();
    if (root) {
        root->Dump();
        // The arrays are built only when a root frame exists; a file with neither frames nor
        // meshes gives a model without them.
        model_->BuildFrameArray(frameCount_);
        model_->BuildMeshArray(meshCount_);
    }
    // The groups now belong to the model, and clearing the list keeps the destructor from
    // releasing them a second time.
    model_->SetAnimationSets(animationGroups_);
    animationGroups_.clear();
    model_->BindAnimations();
    // Skins are bound after the frame and mesh arrays exist, because BindSkins reads both from the
    // model.
    BindSkins();
    if (root) {
        // Posing at time zero, then pushing an identity root through the tree, gives every frame
        // and mesh a world matrix before the first draw.
        model_->UpdateAnimation(0.0f, 0.0f, 1);
        CMatrix identity;
        identity.Identity();
        model_->UpdateTransform(identity);
    }
    // Success from here on does not depend on what ParseFile found.
    return true;
}

bool CModelLoader::ParseFile(const plat::d3dx::XFileEnumObject& file) {
    // haveRoot tracks whether a root frame exists yet, which decides whether a top-level mesh
    // needs one made for it.
    bool haveRoot = false;
    for (size_t i = 0; i < file.GetChildren(); ++i) {
        const XFileData* o = file.GetChild(i);
        if (o->GetType() == plat::d3dx::kTidFrame) {
            auto* frame = new CFrame();
            ++frameCount_;
            if (LoadFrame(*o, frame)) {
                model_->AddFrame(frame);
                haveRoot = true;
            } else {
                frame->Release();
            }
        } else if (o->GetType() == plat::d3dx::kTidMesh) {
            // A mesh written before any top-level frame gets a root frame named FRAME_ROOT to hang
            // from. Later top-level meshes go to whatever GetRootFrame returns.
            if (!haveRoot) {
                auto* frame = new CFrame();
                ++frameCount_;
                model_->AddFrame(frame);
                frame->SetName("FRAME_ROOT");
                haveRoot = true;
            }
            LoadMesh(*o, model_->GetRootFrame());
        } else if (o->GetType() == plat::d3dx::kTidAnimationSet) {
            auto* group = new CAnimationGroup();
            // Each group is listed before its contents are read, so the list holds it even if
            // reading stops partway.
            animationGroups_.push_back(group);
            LoadAnimationSet(*o, group);
        }
    }
    return true;
}

bool CModelLoader::LoadFrame(const XFileData& object, CFrame* frame) {
    char name[kNameSize];
    // A frame without a name becomes NO_NAME, and longer names are cut to 63 characters. This
    // matters because bones find frames by name.
    ReadName(object, name, "NO_NAME");
    frame->SetName(name);
    for (size_t i = 0; i < object.GetChildren(); ++i) {
        // A reference stands for the object it names, as if written in place: a frame that names a
        // mesh defined elsewhere in the file carries that mesh under its own transform.
        const XFileData* c = object.GetChild(i);
        if (!c) continue;
        // A transform matrix sets this frame's own transform. Nested frames recurse and are
        // attached as children, and meshes attach through LoadMesh.
        if (c->GetType() == plat::d3dx::kTidFrameTransformMatrix) {
            LoadTransformMatrix(*c, frame);
        } else if (c->GetType() == plat::d3dx::kTidFrame) {
            auto* child = new CFrame();
            ++frameCount_;
            if (LoadFrame(*c, child))
                frame->AddChildFrame(child);
            else
                child->Release();
        } else if (c->GetType() == plat::d3dx::kTidMesh) {
            LoadMesh(*c, frame);
        }
    }
    return true;
}

void CModelLoader::LoadTransformMatrix(const XFileData& object, CFrame* frame) {
    size_t size = 0;
    const void* data = nullptr;
    object.Lock(&size, &data);
    // Only data of exactly 64 bytes (sixteen floats) is taken as the matrix; anything else leaves
    // the frame's transform as it was. Unlock runs in both cases.
    if (size == 64) {
        CMatrix m;
        std::memcpy(m.m, data, 64);
        frame->SetTransform(m);
    }
    object.Unlock();
}

void CModelLoader::LoadMesh(const XFileData& object, CFrame* frame) {
    char name[kNameSize];
    ReadName(object, name, "NO_NAME");
    VelaLog::PrintBlue("<--- メッシュのロード [ %s ]", name);
    VelaLog::NewLine();
    plat::d3dx::LoadedMesh loaded;
    // The object is loaded as a possibly skinned mesh in system memory; loaded.skin is set only
    // when skin data came with it.
    const plat::gpu::Result r = plat::d3dx::LoadSkinMeshFromXof(object, plat::d3dx::kMeshSystemMem, &loaded);
    if (plat::gpu::Failed(r)) {
        LogRed("メッシュのロードに失敗", r);
        return;
    }
    CBaseMesh* mesh = nullptr;
    const uint32_t bones = loaded.skin ? loaded.skin->GetNumBones() : 0;
    // For example, 48 bones pass and 49 are refused. A refused mesh is dropped before any mesh
    // object is made.
    if (bones > kMaxBones) {
        VelaLog::PrintRed("１つのメッシュに使えるボーン数は %d までです", static_cast<int>(kMaxBones));
        VelaLog::NewLine();
        return;
    }
    // Any bone at all makes a skinned mesh. Zero bones, or no skin, make a static mesh, and
    // CreateMesh is then given no skin.
    if (bones > 0)
        mesh = new CSkinMesh(vsMajor_, vsMinor_);
    else
        mesh = new CStaticMesh(vsMajor_, vsMinor_);
    mesh->SetName(name);
    // Materials are added first. A failure in either step releases the mesh and leaves the frame
    // without it.
    if (!LoadMaterials(mesh, loaded.materials) ||
        !mesh->CreateMesh(loaded.mesh, bones > 0 ? loaded.skin : nullptr, loaded.adjacency.data())) {
        mesh->Release();
        return;
    }
    if (frame->SetMesh(mesh) != mesh) {
        // A frame keeps its first mesh only.
        mesh->Release();
        return;
    }
    // Only a mesh the frame kept counts toward meshCount_.
    ++meshCount_;
    VelaLog::PrintGreen("Complete --->");
    VelaLog::NewLine();
}

bool CModelLoader::LoadMaterials(CBaseMesh* mesh, const std::vector<plat::d3dx::XMaterial>& materials) {
    for (const plat::d3dx::XMaterial& x : materials) {
        auto* m = new CMaterial();
        // The material is copied by value, so the changes below touch only this copy.
        plat::d3dx::Material9 c = x.material;
        if (!x.textureFilename.empty()) {
            m->SetTextureName(0, TextureFileName(x.textureFilename.c_str()));
            // A textured material has its diffuse forced to white. Ambient is then 0.3 of the
            // final diffuse for every material: diffuse (0.5, 1.0, 0.2) gives ambient (0.15, 0.3,
            // 0.06).
            c.diffuse.r = c.diffuse.g = c.diffuse.b = 1.0f;
        }
        c.ambient.r = c.diffuse.r * 0.3f;
        c.ambient.g = c.diffuse.g * 0.3f;
        c.ambient.b = c.diffuse.b * 0.3f;
        m->SetMaterial(c);
        mesh->AddChild(m);
    }
    return true;
}

bool CModelLoader::EnsureNormals(std::shared_ptr<plat::d3dx::Mesh>* mesh) {
    if (!mesh || !*mesh) return false;
    // The bit tested is the one the clone below adds, so a mesh that already has it comes back
    // unchanged.
    if ((*mesh)->GetFVF() & 0x10) return true;
    std::shared_ptr<plat::d3dx::Mesh> clone;
    const plat::gpu::Result r = (*mesh)->CloneMeshFVF((*mesh)->GetOptions(), (*mesh)->GetFVF() | 0x10, &clone);
    if (plat::gpu::Failed(r)) {
        LogRed("メッシュのコンバートに失敗", r);
        return false;
    }
    plat::d3dx::ComputeNormals(clone.get(), nullptr);
    *mesh = clone;
    return true;
}

bool CModelLoader::LoadAnimationSet(const XFileData& object, CAnimationGroup* group) {
    char name[kNameSize];
    ReadName(object, name, "");
    group->SetName(name);
    for (size_t i = 0; i < object.GetChildren(); ++i) {
        // References are skipped here; only Animation objects written inside the set are read.
        if (object.IsReference(i)) continue;
        const XFileData* c = object.GetChild(i);
        if (c->GetType() != plat::d3dx::kTidAnimation) continue;
        auto* animation = new AnimasionSet();
        // The animation joins the group before it is read. On failure it is also released, and the
        // rest of the set is abandoned.
        group->AddChild(animation);
        if (!LoadAnimation(*c, animation, group)) {
            animation->Release();
            return false;
        }
    }
    return true;
}

bool CModelLoader::LoadAnimation(const XFileData& object, AnimasionSet* animation, CAnimationGroup* group) {
    uint32_t maxTime = 0;
    for (size_t i = 0; i < object.GetChildren(); ++i) {
        const XFileData* c = object.GetChild(i);
        if (!c) continue;
        // The animated frame is named by a reference (or a frame written in place); a key object is
        // read whatever its name.
        if (object.IsReference(i) || c->GetType() == plat::d3dx::kTidFrame) {
            // Frame names get a larger buffer than kNameSize, and when several names appear, the
            // last one read wins.
            char name[kFrameReferenceSize];
            ReadName(*c, name, "");
            animation->SetName(name);
            continue;
        }
        if (c->GetType() != plat::d3dx::kTidAnimationKey) continue;
        uint32_t type = 0;
        std::vector<Key> keys;
        size_t size = 0;
        const void* data = nullptr;
        c->Lock(&size, &data);
        const bool read = ReadKeys(Words(data, size), &type, &keys);
        c->Unlock();
        // A record that failed to read or held no keys is skipped, while the other records in the
        // same animation still load.
        if (!read || keys.empty()) continue;
        for (const Key& k : keys)
            if (k.time > maxTime) maxTime = k.time;
        if (type == 0) {
            std::vector<plat::d3dx::Quaternion> q(keys.size());
            for (size_t k = 0; k < keys.size(); ++k)
                q[k] = plat::d3dx::Quaternion{-keys[k].v[1], -keys[k].v[2], -keys[k].v[3], keys[k].v[0]};
            animation->SetRotation(MakeIndexCurve(keys), q.data(), static_cast<uint32_t>(q.size()));
        } else if (type == 1) {
            // Scale and position keys each give one curve per axis, taken from values 0, 1 and 2.
            animation->SetScaleCurves(MakeCurve(keys, 0), MakeCurve(keys, 1), MakeCurve(keys, 2));
        } else if (type == 2) {
            animation->SetPositionCurves(MakeCurve(keys, 0), MakeCurve(keys, 1), MakeCurve(keys, 2));
        } else if (type == 4) {
            // Each matrix split into scale, rotation and translation, kept as those three kinds of key.
            std::vector<Key> scale(keys.size()), position(keys.size());
            std::vector<plat::d3dx::Quaternion> q(keys.size());
            for (size_t k = 0; k < keys.size(); ++k) {
                CMatrix m;
                // The 16 stored values are copied in order as the matrix's 64 bytes.
                std::memcpy(m.m, keys[k].v, 64);
                CVector3 s, t;
                CMatrix rotation;
                m.Decompose(&s, &rotation, &t);
                const plat::gpu::Matrix r = rotation.ToDevice();
                plat::d3dx::QuaternionRotationMatrix(&q[k], &r);
                scale[k] = Key{keys[k].time, {s.x, s.y, s.z}};
                position[k] = Key{keys[k].time, {t.x, t.y, t.z}};
            }
            animation->SetScaleCurves(MakeCurve(scale, 0), MakeCurve(scale, 1), MakeCurve(scale, 2));
            animation->SetPositionCurves(MakeCurve(position, 0), MakeCurve(position, 1), MakeCurve(position, 2));
            // The index curve comes from the matrix keys themselves, whose times and order match
            // the scale and position keys built above.
            animation->SetRotation(MakeIndexCurve(keys), q.data(), static_cast<uint32_t>(q.size()));
        }
    }
    // The group's last key time is the latest over all its animations.
    if (maxTime > group->GetMaxTime()) group->SetMaxTime(maxTime);
    return true;
}

void CModelLoader::BindSkins() {
    if (!model_) return;
    // The frame pointers are gathered into one array that each mesh searches when binding; meshes
    // bind in the model's mesh order.
    std::vector<CFrame*> frames(model_->GetFrameCount());
    for (uint32_t i = 0; i < frames.size(); ++i) frames[i] = model_->GetFrame(i);
    for (uint32_t i = 0; i < model_->GetMeshCount(); ++i)
        model_->GetMesh(i)->BindBones(frames.data(), static_cast<uint32_t>(frames.size()));
}

}  // namespace LibModel
