// A picture of any size shown without one oversized texture: cut into tiles of 256 x 256 pixels, each
// its own managed texture, drawn as screen-space quads through the simple polygon buffer and placed,
// tinted, scaled or turned as a whole. Made and shared by name by CSheetManager.
#pragma once

#include <cstdint>

#include "engine/graphics/CDeviceObject.h"
#include "engine/graphics/VelaSimple.h"

class CSheet : public CDeviceObject {
  public:
    static constexpr int32_t kTileSize = 256;

    struct Tile {
        int32_t x = 0, y = 0;           // top-left corner in the image
        int32_t width = 0, height = 0;  // the image part in the tile, at most 256 each
        CTexture* texture = nullptr;    // 256 x 256
        VelaSimple::Vertex vertices[4]{};  // top-left, top-right, bottom-right, bottom-left
    };

    using CDeviceObject::CDeviceObject;

    // The tiles are managed textures: nothing to drop or rebuild.
    void OnLostDevice() override {}
    void OnResetDevice() override {}

    // Places every tile's quad with its top-left corner at (x, y), in the colour.
    virtual void SetPosition(float x, float y, uint32_t color);
    // Draws the quads as placed, one call of the simple polygon buffer per tile.
    virtual void Draw();
    // Cuts an image file held in memory into tiles in the format of the kind, with the colour key.
    virtual bool Load(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    virtual bool CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey);
    // Takes the data (from Vela::MemoryAlloc) and frees it, whether the cut succeeds or not.
    virtual bool CreateFromMemory(void* data, uint32_t size, uint32_t kind, uint32_t colorKey);
    virtual bool CreateFromLAG(const char* archive, const char* entry, uint32_t kind);
    virtual int32_t GetWidth() const { return width_; }
    virtual int32_t GetHeight() const { return height_; }
    virtual void DrawAt(float x, float y, uint32_t color);
    // Scaled about the picture's centre (integer-halved sizes) plus the offset.
    virtual void DrawScale(float x, float y, float scale, uint32_t color, float centerX, float centerY);
    // Turned about the picture's top-left corner plus the offset.
    virtual void DrawRotate(float x, float y, uint16_t angle, uint32_t color, float pivotX, float pivotY);
    virtual void DrawRotateScale(float x, float y, uint16_t angle, float scale, uint32_t color, float pivotX,
                                 float pivotY);

    int32_t GetColumns() const { return columns_; }
    int32_t GetRows() const { return rows_; }
    // The tile at (column, row); null outside the grid.
    const Tile* GetTile(int32_t column, int32_t row) const;

  protected:
    ~CSheet() override;

  private:
    void FreeTiles();
    // Applies `move` to every placed corner.
    template <class Move>
    void MoveCorners(Move move);

    Tile** grid_ = nullptr;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
