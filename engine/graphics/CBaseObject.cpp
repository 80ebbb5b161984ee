/*
 * Keeps the reference count and the owner's singly linked chain of children. AddChild and
 * LeaveOwner keep a child's owner link, its place in the chain and the owner's count in step.
 * Destruction leaves the owner before it releases the children.
 */
#include "engine/graphics/CBaseObject.h"

#include <cstring>

CBaseObject::CBaseObject() = default;

CBaseObject::~CBaseObject() {
    LeaveOwner();
    // Each child is let go before its reference is dropped, so a child that survives (referenced
    // elsewhere) no longer points here.
    while (CBaseObject* child = firstChild_) {
        firstChild_ = child->nextSibling_;
        child->owner_ = nullptr;
        child->nextSibling_ = nullptr;
        --childCount_;
        child->Release();
    }
}

bool CBaseObject::FalseFunction(void*, void*, void*) { return false; }

uint32_t CBaseObject::AddRef() { return ++refCount_; }

uint32_t CBaseObject::Release() {
    const uint32_t count = --refCount_;
    if (count == 0) delete this;
    return count;
}

void CBaseObject::AddChild(CBaseObject* child) {
    if (!child || child == this) return;
    // Adding a child that this object already holds moves it to the end of the chain and leaves
    // the count unchanged.
    child->LeaveOwner();
    CBaseObject** link = &firstChild_;
    while (*link) link = &(*link)->nextSibling_;
    *link = child;
    child->nextSibling_ = nullptr;
    child->owner_ = this;
    ++childCount_;
}

void CBaseObject::LeaveOwner() {
    if (!owner_) return;
    // Walking through the link pointers unlinks the head and a middle child in the same way.
    for (CBaseObject** link = &owner_->firstChild_; *link; link = &(*link)->nextSibling_) {
        if (*link == this) {
            *link = nextSibling_;
            --owner_->childCount_;
            break;
        }
    }
    owner_ = nullptr;
    nextSibling_ = nullptr;
}

void CBaseObject::SetName(const char* name) {
    if (!name) name = "";
    std::strncpy(name_, name, kNameSize - 1);
    // strncpy leaves no terminator when the name fills all 259 bytes.
    name_[kNameSize - 1] = '\0';
}
