// The untextured world-space batches of points and lines: items of one or two vertices, pushed as
// they come and drawn as one list under the batch's world transform. CPoint3D and CLine3D are its
// two instances.
#pragma once

#include <cstdint>

#include "engine/graphics/CBasePrimitive3D.h"

// The untextured world-space batch of items of `kItemVertices` vertices (1: points, 2: lines), drawn
// as one list; `title` names the class in the log of its creation.
template <uint32_t kItemVertices>
class ListBatch3D : public CBasePrimitive3D {
  public:
    ListBatch3D(CBaseManager* manager, const char* title) : CBasePrimitive3D(manager), title_(title) {}

    // Room for `capacity` vertices.
    virtual bool Create(uint32_t capacity) { return CreateBatch(title_, capacity, 0); }

    // Pushes `count` items. The test refuses one that would reach the capacity, so a batch of
    // capacity N holds (N - 1) / kItemVertices items.
    bool Push(const PrimitiveVertex3D* vertices, uint32_t count) override;
    // Empties the batch; the requested count keeps counting from creation.
    void Begin() override;
    // Copies the batch into the vertex buffer (also when it is empty).
    void End() override;
    void Rendering() override;

  protected:
    ~ListBatch3D() override = default;

  private:
    const char* title_;
};

extern template class ListBatch3D<1>;
extern template class ListBatch3D<2>;
