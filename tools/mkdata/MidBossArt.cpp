#include "tools/mkdata/MidBossArt.h"

#include <cmath>

namespace mkdata {
namespace {

constexpr uint32_t kInk = Rgb(30, 20, 40);

void Frame(Picture& p, int x, int y, int w, int h, uint32_t fill, uint32_t rim) {
    p.Fill(x, y, w, h, rim);
    p.Fill(x + 2, y + 2, w - 4, h - 4, fill);
}

// The fill's colour at a place of its strip: red to orange across, brighter toward the top, and a
// soft band of light once a period.
uint32_t FillColour(int along, int row) {
    const double t = static_cast<double>(along % kGaugeShinePeriod) / kGaugeShinePeriod;
    const double band = std::exp(-std::pow((t - 0.5) * 14.0, 2.0));
    const double lift = 1.0 - static_cast<double>(row) / 16.0;
    const int r = static_cast<int>(210 + 45 * band);
    const int g = static_cast<int>(60 + 60 * lift + 150 * band);
    const int b = static_cast<int>(40 + 20 * lift + 150 * band);
    return Rgb(r, g, b);
}

}  // namespace

void PaintMidBossGauge(Picture& p) {
    // The panel, with a horned head on the left and the bar's recess along its lower right.
    Frame(p, 0, 0, 269, 72, Rgb(60, 40, 70, 230), Rgb(200, 170, 90));
    Frame(p, 12, 10, 50, 50, Rgb(120, 50, 60), kInk);
    p.Fill(24, 26, 8, 8, Rgb(255, 230, 120));
    p.Fill(42, 26, 8, 8, Rgb(255, 230, 120));
    p.Fill(28, 44, 18, 4, kInk);
    p.Fill(14, 4, 6, 10, Rgb(230, 220, 200));
    p.Fill(54, 4, 6, 10, Rgb(230, 220, 200));
    p.Fill(70, 46, 193, 24, Rgb(25, 15, 30));
    // The bar's frame: left cap, body, right cap.
    p.Fill(269, 16, 4, 20, Rgb(200, 170, 90));
    p.Fill(273, 16, 16, 20, Rgb(20, 10, 25));
    p.Fill(273, 16, 16, 2, Rgb(200, 170, 90));
    p.Fill(273, 34, 16, 2, Rgb(200, 170, 90));
    p.Fill(289, 16, 4, 20, Rgb(200, 170, 90));
    // The fill strip to the sheet's edge.
    for (uint32_t x = 269; x < p.width; ++x) {
        for (uint32_t y = 0; y < 16 && y < p.height; ++y)
            p.At(x, y) = FillColour(static_cast<int>(x) - 269, static_cast<int>(y));
    }
}

}  // namespace mkdata
