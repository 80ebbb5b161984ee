// The X-file reader the model loader is written against: templates (built in, registered from a
// template file, or declared in the file being read) and the file's data objects as a tree, in text
// or binary form with 32- or 64-bit floats, plain or compressed. Every object's data is handed out as
// the packed little-endian bytes of its template, whatever the encoding: integers at their width,
// FLOAT members as 32-bit floats, DOUBLE as 64-bit, arrays sized by earlier members, nested records
// inline; a string member is a u32 index into the object's own string list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

struct Guid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
    bool operator==(const Guid& o) const;
    bool operator!=(const Guid& o) const { return !(*this == o); }
};

// The template identifiers of the standard and skinned-mesh templates (the format's own numbers).
extern const Guid kTidHeader;
extern const Guid kTidVector;
extern const Guid kTidCoords2d;
extern const Guid kTidMatrix4x4;
extern const Guid kTidColorRGBA;
extern const Guid kTidColorRGB;
extern const Guid kTidIndexedColor;
extern const Guid kTidTextureFilename;
extern const Guid kTidMaterial;
extern const Guid kTidMeshFace;
extern const Guid kTidMesh;
extern const Guid kTidMeshNormals;
extern const Guid kTidMeshTextureCoords;
extern const Guid kTidMeshVertexColors;
extern const Guid kTidMeshMaterialList;
extern const Guid kTidFrame;
extern const Guid kTidFrameTransformMatrix;
extern const Guid kTidFloatKeys;
extern const Guid kTidTimedFloatKeys;
extern const Guid kTidAnimationKey;
extern const Guid kTidAnimationOptions;
extern const Guid kTidAnimation;
extern const Guid kTidAnimationSet;
extern const Guid kTidXSkinMeshHeader;
extern const Guid kTidVertexDuplicationIndices;
extern const Guid kTidSkinWeights;

// The standard templates and the skinned-mesh templates, as a text template file of our own.
const char* StandardTemplates();
size_t StandardTemplatesSize();

enum class XType : uint8_t { Word, Dword, Float, Double, Char, Uchar, Sword, Sdword, String, Record };

struct XTemplate;

struct XMember {
    XType type = XType::Dword;
    std::shared_ptr<const XTemplate> record;  // the nested template of a Record member
    std::string name;
    // Array dimensions, outermost first: a literal size, or (sizeMember >= 0) the value of an earlier
    // integer member of the same template.
    struct Dim {
        uint32_t size = 0;
        int sizeMember = -1;
    };
    std::vector<Dim> dims;
};

struct XTemplate {
    std::string name;
    Guid guid{};
    std::vector<XMember> members;
    bool open = false;                      // [...]: any child
    std::vector<std::string> restrictions;  // [A, B]: these children
};

class XFileData {
  public:
    const std::string& Name() const { return name_; }
    // The name as a C string: `size` gives the room (terminator included); with `out` null only the
    // size is reported (1 for an unnamed object). Too small a room fails.
    gpu::Result GetName(char* out, size_t* size) const;
    const Guid& GetType() const { return tmpl_->guid; }
    const XTemplate& Template() const { return *tmpl_; }
    size_t GetChildren() const { return children_.size(); }
    // The child at `i`; a reference child gives the object it names. Null past the end.
    const XFileData* GetChild(size_t i) const;
    bool IsReference(size_t i) const { return i < children_.size() && children_[i].reference; }
    // The packed bytes of the object's data, for reading until the matching Unlock. Locks nest: the
    // object stays locked until every Lock has had its Unlock.
    void Lock(size_t* size, const void** data) const {
        *size = data_.size();
        *data = data_.data();
        ++locks_;
    }
    // Ends one Lock; an object that is not locked refuses (kErrInvalidCall).
    gpu::Result Unlock() const;
    bool IsLocked() const { return locks_ > 0; }
    const std::vector<uint8_t>& Data() const { return data_; }
    // A string member's text by the index stored in the data; empty for a bad index.
    const std::string& String(uint32_t index) const;

  private:
    friend class XParser;
    struct Child {
        std::unique_ptr<XFileData> owned;
        const XFileData* target = nullptr;
        bool reference = false;
        std::string refName;
        bool refHasGuid = false;
        Guid refGuid{};
    };
    std::string name_;
    const XTemplate* tmpl_ = nullptr;
    bool hasGuid_ = false;
    Guid guid_{};
    std::vector<uint8_t> data_;
    std::vector<std::string> strings_;
    std::vector<Child> children_;
    mutable uint32_t locks_ = 0;
};

class XFileEnumObject {
  public:
    size_t GetChildren() const { return objects_.size(); }
    const XFileData* GetChild(size_t i) const { return i < objects_.size() ? objects_[i].get() : nullptr; }

  private:
    friend class XParser;
    friend class XFile;
    std::vector<std::shared_ptr<XTemplate>> templates_;  // keeps every template the objects use alive
    std::vector<std::unique_ptr<XFileData>> objects_;
};

class XFile {
  public:
    XFile();
    ~XFile();
    // Reads the templates of an X file (its data objects, if any, are refused). A failed file
    // registers nothing.
    gpu::Result RegisterTemplates(const void* data, size_t size);
    // Reads a whole X file over the templates registered so far and those it declares itself.
    gpu::Result CreateEnumObject(const void* data, size_t size, std::unique_ptr<XFileEnumObject>* out);
    const XTemplate* FindTemplate(const std::string& name) const;

  private:
    std::map<std::string, std::shared_ptr<XTemplate>> templates_;  // by name
};

// An X file made by the reader's own rules: the result, the byte offset in the (decompressed) text
// or token stream where reading stopped, and why. For messages and tests.
struct XParseError {
    gpu::Result result = gpu::kOk;
    size_t offset = 0;
    std::string reason;
};
// The reason of the last failed parse on this thread.
const XParseError& LastXParseError();

}  // namespace plat::d3dx
