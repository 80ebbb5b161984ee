// The root of every engine graphics object: a reference count (the object deletes itself when the
// last reference goes), the links by which a manager's list chains its members, an owner with a chain
// of children, and a name.
#pragma once

#include <cstdint>

class CBaseList;

class CBaseObject {
  public:
    static constexpr uint32_t kNameSize = 260;

    CBaseObject();
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;

    // Placeholder slot that no class overrides; always false.
    virtual bool FalseFunction(void* a, void* b, void* c);

    uint32_t AddRef();
    // The new count; at 0 the object is destroyed.
    uint32_t Release();
    uint32_t GetReferenceCount() const { return refCount_; }

    // Appends `child` to the end of this object's children and makes this its owner, without adding a
    // reference; the owner releases its children when it is destroyed. A child that already had
    // another owner leaves it first.
    void AddChild(CBaseObject* child);
    uint32_t GetChildCount() const { return childCount_; }
    CBaseObject* GetFirstChild() const { return firstChild_; }
    CBaseObject* GetNextSibling() const { return nextSibling_; }
    CBaseObject* GetOwner() const { return owner_; }

    // Names longer than 259 characters are cut.
    void SetName(const char* name);
    const char* GetName() const { return name_; }

  protected:
    // Leaves the owner, then releases every child once.
    virtual ~CBaseObject();

  private:
    friend class CBaseList;
    void LeaveOwner();

    CBaseObject* prev_ = nullptr;
    CBaseObject* next_ = nullptr;
    CBaseObject* owner_ = nullptr;
    CBaseObject* firstChild_ = nullptr;
    CBaseObject* nextSibling_ = nullptr;
    uint32_t refCount_ = 1;
    uint32_t childCount_ = 0;
    char name_[kNameSize] = {};
};
