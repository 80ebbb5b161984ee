#include "platform/gpu/RasterSpans.h"

#include <algorithm>
#include <vector>

#include "platform/gpu/RasterReference.h"

namespace plat::gpu::raster {

namespace {

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// One edge's bound on the pixels of each row, stepped row by row without division. The row test
// E >= bias of the reference reads R(py) - D * px >= 0 with D = 256 * dy; R grows by 256 * dx a row.
struct EdgeWalk {
    enum Kind { kLower, kUpper, kFlat } kind;
    int64_t q = 0, r = 0, d = 1, qs = 0, rs = 0;  // floor(R / D) and its remainder, and the step's
    int64_t R = 0, step = 0;                      // for a horizontal edge

    void Init(const Triangle& t, int i, int py) {
        const int64_t R0 = t.dx[i] * ((int64_t(py) << kSubPixelBits) - t.y[i]) + t.dy[i] * t.x[i] - t.bias[i];
        const int64_t S = t.dx[i] << kSubPixelBits;
        if (t.dy[i] == 0) {
            kind = kFlat;
            R = R0;
            step = S;
            return;
        }
        // dy < 0: R + D' px >= 0 with D' = -256 dy, so px >= -floor(R / D').
        // dy > 0: R - D px >= 0, so px <= floor(R / D).
        kind = t.dy[i] < 0 ? kLower : kUpper;
        d = (t.dy[i] < 0 ? -t.dy[i] : t.dy[i]) << kSubPixelBits;
        q = FloorDiv(R0, d);
        r = R0 - q * d;
        qs = FloorDiv(S, d);
        rs = S - qs * d;
    }
    void StepSloped() {  // kLower or kUpper
        q += qs;
        r += rs;
        const bool carry = r >= d;
        r -= carry ? d : 0;
        q += carry;
    }
};

}  // namespace

SpanRenderer::SpanRenderer(const Pipeline& p) : p_(p), plan_(PlanKernels(p)) {}

void SpanRenderer::Draw(const Triangle& t) {
    KernelTriangle kt;
    SpanKernel kernel = SelectKernel(plan_, t, &kt);
    const int rows = t.by1 - t.by0;
    if (rows <= 0) return;
    // One list a thread, kept from draw to draw: band threads draw side by side.
    static thread_local std::vector<Span> spanStore;
    if (spanStore.size() < static_cast<size_t>(rows)) spanStore.resize(static_cast<size_t>(rows));
    Span* const spans = spanStore.data();
    if (t.rect) {
        for (int r = 0; r < rows; ++r) spans[r] = Span{t.bx0, t.bx1};
    } else {
        // Sorted by kind, so that the row loop asks no question of an edge: which bound an edge
        // sets is the same in every row, and the carry of a step is taken without a branch.
        EdgeWalk lower[3], upper[3], flat[3];
        int lowers = 0, uppers = 0, flats = 0;
        for (int i = 0; i < 3; ++i) {
            EdgeWalk e;
            e.Init(t, i, t.by0);
            (e.kind == EdgeWalk::kLower ? lower[lowers++] : e.kind == EdgeWalk::kUpper ? upper[uppers++]
                                                                                      : flat[flats++]) = e;
        }
        for (int r = 0; r < rows; ++r) {
            int64_t lo = t.bx0, hi = t.bx1;
            bool empty = false;
            for (int i = 0; i < lowers; ++i) {
                lo = std::max(lo, -lower[i].q);
                lower[i].StepSloped();
            }
            for (int i = 0; i < uppers; ++i) {
                hi = std::min(hi, upper[i].q + 1);
                upper[i].StepSloped();
            }
            for (int i = 0; i < flats; ++i) {
                empty |= flat[i].R < 0;
                flat[i].R += flat[i].step;
            }
            spans[r] = (empty || lo >= hi) ? Span{0, 0} : Span{static_cast<int>(lo), static_cast<int>(hi)};
        }
    }
    if (kernel) {
        kernel(plan_, kt, t.by0, rows, spans);
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int px = spans[r].x0; px < spans[r].x1; ++px)
            ShadeFragment(p_, t.filter, px, t.by0 + r, FragmentAt(p_, t, px, t.by0 + r));
}

}  // namespace plat::gpu::raster
