/*
 * Cuts a decoded image into a grid of 256 x 256 textures and draws them as screen-space quads.
 * Load builds the grid row by row and copies each tile's part of the image into its texture. The
 * three Create methods get the bytes from a file, a caller's buffer or an archive entry, run Load
 * and log the outcome. Drawing takes two steps: SetPosition writes every tile's corners, the scale
 * and rotate variants move those corners through MoveCorners, and Draw adds texture coordinates to
 * a copy and submits each tile.
 */
#include "engine/graphics/CSheet.h"

#include <algorithm>
#include <new>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "engine/core/VelaMath.h"
#include "engine/graphics/CLagFile.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"
#include "platform/d3dx/ImageFile.h"

CSheet::~CSheet() { FreeTiles(); }

// Also handles a partly built grid: rows not yet allocated are null because the row array is
// zero-filled, and tiles not yet given a texture hold null from Tile's defaults. Afterwards the
// sheet is empty with all sizes zero.
void CSheet::FreeTiles() {
    if (grid_) {
        for (int32_t r = 0; r < rows_; ++r) {
            if (!grid_[r]) continue;
            for (int32_t c = 0; c < columns_; ++c) VelaTexture::Release(grid_[r][c].texture);
            delete[] grid_[r];
        }
        delete[] grid_;
    }
    grid_ = nullptr;
    columns_ = rows_ = width_ = height_ = 0;
}

const CSheet::Tile* CSheet::GetTile(int32_t column, int32_t row) const {
    // An empty sheet returns null for every cell.
    if (!grid_ || column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &grid_[row][column];
}

bool CSheet::Load(const void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    // Reloading drops the old tiles first, so a failed reload leaves the sheet empty rather than
    // still holding the old picture.
    FreeTiles();
    plat::d3dx::ImageInfo info;
    // Only the image header is read here, for the width and height; the full decode follows.
    const int32_t r = plat::d3dx::GetImageInfoFromFileInMemory(data, size, &info);
    if (plat::gpu::Failed(r)) {
        VelaLog::PrintRed("ファイルの読み込みに失敗しました [ %s ]", GetErrorText(r));
        VelaLog::NewLine();
        return false;
    }
    // The picture is decoded once for the whole sheet; every tile takes its square of it.
    plat::d3dx::ArgbImage image;
    if (!plat::d3dx::DecodeImage(data, size, &image)) {
        VelaLog::PrintRed("画像の読み込みに失敗しました [ %s ]", GetErrorText(plat::gpu::kErrXInvalidData));
        VelaLog::NewLine();
        return false;
    }
    width_ = static_cast<int32_t>(info.width);
    height_ = static_cast<int32_t>(info.height);
    // Rounds up so that a partial tile covers the edge: a 600 x 300 image gives 3 columns and 2
    // rows.
    const int32_t columns = (width_ + kTileSize - 1) / kTileSize;
    const int32_t rows = (height_ + kTileSize - 1) / kTileSize;
    // The () zero-fills the row pointers, which FreeTiles relies on if a later row allocation
    // fails.
    grid_ = new (std::nothrow) Tile*[rows]();
    if (!grid_) {
        FreeTiles();
        return false;
    }
    // The counts are set before the rows exist, so FreeTiles walks the right bounds after any
    // later failure.
    rows_ = rows;
    columns_ = columns;
    int32_t number = 0;
    for (int32_t row = 0; row < rows; ++row) {
        grid_[row] = new (std::nothrow) Tile[columns]();
        if (!grid_[row]) {
            FreeTiles();
            return false;
        }
        for (int32_t column = 0; column < columns; ++column) {
            Tile& tile = grid_[row][column];
            // A tile without its texture cannot be cut or drawn: the cut fails and gives back the
            // tiles already made.
            tile.texture = VelaTexture::Create(kTileSize, kTileSize, kind);
            if (!tile.texture) {
                FreeTiles();
                return false;
            }
            tile.x = column * kTileSize;
            tile.y = row * kTileSize;
            // Edge tiles hold less: in a 600-wide image the third column starts at 512 and is 88
            // wide.
            tile.width = std::min(width_ - tile.x, kTileSize);
            tile.height = std::min(height_ - tile.y, kTileSize);
            plat::gpu::DeviceSurface* surface = nullptr;
            tile.texture->GetBaseSurface(&surface);
            // Copies the tile's rectangle of the image to the texture's top-left corner, with
            // triangle filtering and the colour key; the rest of the texture is left as created.
            const plat::gpu::Rect source{tile.x, tile.y, tile.x + tile.width, tile.y + tile.height};
            const plat::gpu::Rect dest{0, 0, tile.width, tile.height};
            const int32_t loaded =
                surface ? plat::d3dx::LoadSurfaceFromImage(surface, &dest, image, &source, plat::d3dx::kFilterTriangle,
                                                           colorKey)
                        : plat::gpu::kErrInvalidCall;
            // The surface reference is released whether or not the copy succeeded.
            if (surface) surface->Release();
            if (plat::gpu::Failed(loaded)) {
                VelaLog::PrintRed("画像の読み込みに失敗しました [ %s ]", GetErrorText(loaded));
                VelaLog::NewLine();
                FreeTiles();
                return false;
            }
            tile.texture->UpdateTexture();
            // The running number counts tiles across all rows in order.
            VelaLog::Print("　SheetNo.%02d : (%4d, %4d) - (%4d, %4d)", number++, tile.x, tile.y, tile.width,
                           tile.height);
            VelaLog::NewLine();
        }
    }
    return true;
}

bool CSheet::CreateFromFile(const char* fileName, uint32_t kind, uint32_t colorKey) {
    VelaLog::PrintTitle("CSheet::CreateFromFile");
    void* data = nullptr;
    uint32_t size = 0;
    // A null name or missing file fails before Load runs, so the sheet keeps whatever tiles it
    // had.
    if (!fileName || !VelaFile::Load(fileName, &data, &size)) {
        VelaLog::PrintRed("ファイルがみつかりません");
        VelaLog::NewLine();
        return false;
    }
    const bool ok = Load(data, size, kind, colorKey);
    // The file bytes are needed only while cutting, so they are freed either way.
    Vela::MemoryFree(data);
    if (!ok) {
        VelaLog::PrintRed("データの展開に失敗しました");
        VelaLog::NewLine();
        return false;
    }
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

bool CSheet::CreateFromMemory(void* data, uint32_t size, uint32_t kind, uint32_t colorKey) {
    VelaLog::PrintTitle("CSheet::CreateFromMemory");
    // A null buffer fails without calling Load, so the old tiles stay.
    const bool ok = data && Load(data, size, kind, colorKey);
    if (data) Vela::MemoryFree(data);
    if (!ok) {
        VelaLog::PrintRed("データの展開に失敗しました");
        VelaLog::NewLine();
        return false;
    }
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

bool CSheet::CreateFromLAG(const char* archive, const char* entry, uint32_t kind) {
    VelaLog::PrintTitle("CSheet::CreateFromLAG");
    CLagFile lag;
    if (const char* error = lag.Load(archive, entry)) {
        VelaLog::PrintRed("ファイルの読み込みに失敗しました [ %s ]", error);
        VelaLog::NewLine();
        return false;
    }
    // Archive entries are always cut with colour key 0; Load only reads the data, which stays with
    // lag.
    if (!Load(lag.GetData(), lag.GetDataSize(), kind, 0)) {
        VelaLog::PrintRed("データの展開に失敗しました");
        VelaLog::NewLine();
        return false;
    }
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return true;
}

// Each vertex is cleared before it is filled, so texture coordinates and other fields start at
// zero; rhw 1 marks pretransformed screen-space positions. An empty sheet does nothing.
void CSheet::SetPosition(float x, float y, uint32_t color) {
    for (int32_t r = 0; r < rows_; ++r) {
        for (int32_t c = 0; c < columns_; ++c) {
            Tile& t = grid_[r][c];
            const float left = static_cast<float>(t.x) + x, top = static_cast<float>(t.y) + y;
            const float right = left + static_cast<float>(t.width), bottom = top + static_cast<float>(t.height);
            const float xs[4] = {left, right, right, left};
            const float ys[4] = {top, top, bottom, bottom};
            for (int i = 0; i < 4; ++i) {
                t.vertices[i] = VelaSimple::Vertex{};
                t.vertices[i].x = xs[i];
                t.vertices[i].y = ys[i];
                t.vertices[i].rhw = 1.0f;
                t.vertices[i].color = color;
            }
        }
    }
}

template <class Move>
void CSheet::MoveCorners(Move move) {
    for (int32_t r = 0; r < rows_; ++r)
        for (int32_t c = 0; c < columns_; ++c)
            for (VelaSimple::Vertex& v : grid_[r][c].vertices) move(v);
}

void CSheet::Draw() {
    // Texture coordinates run from the texel offset t to the part's width or height less t: a tile
    // 88 wide with t = 0.5 gets u from 0.5 to 87.5.
    const float t = VelaTexture::GetTexelOffset();
    for (int32_t r = 0; r < rows_; ++r) {
        for (int32_t c = 0; c < columns_; ++c) {
            const Tile& tile = grid_[r][c];
            // The buffer changes the vertices it is given: the placed quad is kept for the next draw.
            VelaSimple::Vertex quad[4];
            const float w = static_cast<float>(tile.width), h = static_cast<float>(tile.height);
            const float us[4] = {t, w - t, w - t, t};
            const float vs[4] = {t, t, h - t, h - t};
            for (int i = 0; i < 4; ++i) {
                quad[i] = tile.vertices[i];
                quad[i].uv[0][0] = us[i];
                quad[i].uv[0][1] = vs[i];
            }
            CTexture* textures[1] = {tile.texture};
            VelaSimple::Draw(quad, 4, textures, 1);
        }
    }
}

void CSheet::DrawAt(float x, float y, uint32_t color) {
    SetPosition(x, y, color);
    Draw();
}

void CSheet::DrawScale(float x, float y, float scale, uint32_t color, float centerX, float centerY) {
    SetPosition(x, y, color);
    // Uses integer halving, so a 601-wide picture puts its centre 300 to the right. Each corner's
    // distance from that centre is multiplied by scale: with scale 2, a corner 10 to the right
    // moves to 20.
    const float px = x + static_cast<float>(width_ / 2) + centerX;
    const float py = y + static_cast<float>(height_ / 2) + centerY;
    MoveCorners([&](VelaSimple::Vertex& v) {
        v.x = px + (v.x - px) * scale;
        v.y = py + (v.y - py) * scale;
    });
    Draw();
}

void CSheet::DrawRotate(float x, float y, uint16_t angle, uint32_t color, float pivotX, float pivotY) {
    // Rotation at unit scale.
    DrawRotateScale(x, y, angle, 1.0f, color, pivotX, pivotY);
}

void CSheet::DrawRotateScale(float x, float y, uint16_t angle, float scale, uint32_t color, float pivotX,
                             float pivotY) {
    SetPosition(x, y, color);
    // The pivot is relative to (x, y), the picture's top-left corner, not its centre.
    const float px = x + pivotX, py = y + pivotY;
    MoveCorners([&](VelaSimple::Vertex& v) {
        // Each corner is turned about the pivot by the angle and then has its distance scaled, so
        // rotation and scale share one centre.
        float xy[2] = {v.x - px, v.y - py};
        VelaMath::RotateXY(xy, angle);
        v.x = px + xy[0] * scale;
        v.y = py + xy[1] * scale;
    });
    Draw();
}
