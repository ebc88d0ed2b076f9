#include "engine/physics/CrowdSolver.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

#include <emmintrin.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <cmath>
#include <numeric>

namespace eng {

namespace {

constexpr int kGrain = 64;

// By a mask of four lanes: the lanes set, packed to the front.
const __m128i kPacked[16] = {
    _mm_setr_epi32(0, 0, 0, 0), _mm_setr_epi32(0, 0, 0, 0), _mm_setr_epi32(1, 0, 0, 0), _mm_setr_epi32(0, 1, 0, 0),
    _mm_setr_epi32(2, 0, 0, 0), _mm_setr_epi32(0, 2, 0, 0), _mm_setr_epi32(1, 2, 0, 0), _mm_setr_epi32(0, 1, 2, 0),
    _mm_setr_epi32(3, 0, 0, 0), _mm_setr_epi32(0, 3, 0, 0), _mm_setr_epi32(1, 3, 0, 0), _mm_setr_epi32(0, 1, 3, 0),
    _mm_setr_epi32(2, 3, 0, 0), _mm_setr_epi32(0, 2, 3, 0), _mm_setr_epi32(1, 2, 3, 0), _mm_setr_epi32(0, 1, 2, 3)};

// Runs f(i) for i in [0, n), on the job pool when asked.
template <class F>
void Each(bool parallel, int n, F&& f) {
    if (!parallel) {
        for (int i = 0; i < n; ++i) f(i);
        return;
    }
    tbb::parallel_for(tbb::blocked_range<int>(0, n, kGrain), [&](const tbb::blocked_range<int>& r) {
        for (int i = r.begin(); i != r.end(); ++i) f(i);
    });
}

// Adds a push along `normal` (from the body towards the other one) to what
// movable others push the body by, shared by inverse mass, or to what fixed
// ones do, in full.
inline void Take(Vec2 normal, float depth, float w, float other, Vec2& sum, Vec2& fixed) {
    if (other == 0) {
        fixed -= normal * depth;
    } else {
        sum -= normal * (depth * w / (w + other));
    }
}

float Project(Vec2 half, Vec2 ax, Vec2 u) {
    return half.x * std::abs(glm::dot(ax, u)) + half.y * std::abs(glm::dot(Vec2(-ax.y, ax.x), u));
}

}  // namespace

void CrowdSolver::Solve(std::vector<CrowdBody>& bodies) {
    const int n = int(bodies.size());
    lastSubsteps_ = 0;
    lastContacts_ = 0;
    if (n == 0) return;

    // The loops over every body below are each split on the job pool by a
    // grain of their own; what they work out of one body is its own, and the
    // sub-step count is a largest value (found in any order).
    start_.resize(std::size_t(n));
    std::atomic<float> most{1};
    Split(loops_[kStart], n, [&](int from, int to) {
        float steps = 1;
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            CrowdBody& b = bodies[i];
            start_[i] = b.position;
            // Half the thickness per sub-step leaves a margin for what the passes leave unresolved.
            const float thin = std::min(b.halfSize.x, b.halfSize.y);
            if (thin > 1e-6f) steps = std::max(steps, std::ceil(glm::length(b.motion) / (0.5f * thin)));
            if (b.inverseMass > 0) {
                // The carry pushes out of contacts; kept below the sweep limit it needs no sub-steps.
                Vec2 carried = b.carry * settings_.warmStart;
                const float length = glm::length(carried);
                if (length > 0.5f * thin) carried *= 0.5f * thin / length;
                b.position += carried;
                b.motion += carried;
            }
        }
        float seen = most.load(std::memory_order_relaxed);
        while (steps > seen && !most.compare_exchange_weak(seen, steps, std::memory_order_relaxed)) {
        }
    });
    const float steps = most.load(std::memory_order_relaxed);
    const int substeps = std::clamp(int(steps), 1, std::max(1, settings_.maxSubsteps));
    lastSubsteps_ = substeps;

    // Walk back to where each body was after the last step, then forward again in sub-steps.
    PrepareShapes(bodies);
    const float share = 1.0f / float(substeps);
    Split(loops_[kBack], n, [&](int from, int to) {
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            bodies[i].position -= bodies[i].motion;
            bodyShape_[i].from = bodies[i].position;
        }
    });
    bool pairs = false;
    for (int s = 0; s < substeps; ++s) {
        BuildGrid(bodies, share);
        if (s == 0) pairs = gridded_ == n;
        if (pairs) ListNeighbours();
        for (int k = 0; k < settings_.iterations; ++k) {
            if (pairs) {
                RelaxPairs();
            } else {
                Relax();
            }
        }
        Split(loops_[kCopy], n, [&](int from, int to) {
            for (int k = from; k < to; ++k)
                bodies[std::size_t(body_[std::size_t(k)])].position =
                    Vec2(boxX_[std::size_t(k)], boxY_[std::size_t(k)]);
        });
    }
    Split(loops_[kCarry], n, [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            const auto i = std::size_t(body_[std::size_t(k)]);
            const bool touching = settings_.iterations > 0 && contacts_[std::size_t(k)] > 0;
            bodies[i].carry = touching && bodies[i].inverseMass > 0 ? bodies[i].position - start_[i] : Vec2(0);
        }
    });
}

void CrowdSolver::PrepareShapes(const std::vector<CrowdBody>& bodies) {
    const std::size_t n = bodies.size();
    bodyShape_.resize(n);
    shapeExtent_.resize(n);
    shapeSize_.resize(n);
    Split(loops_[kShapes], int(n), [&](int from, int to) {
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            const CrowdBody& b = bodies[i];
            const Vec2 axis = b.angle == 0 ? Vec2(1, 0) : Vec2(std::cos(b.angle), std::sin(b.angle));
            const float c = std::abs(axis.x), s = std::abs(axis.y);
            Shape& shape = bodyShape_[i];
            shape.half = b.halfSize;
            shape.axis = axis;
            shape.angle = b.angle;
            shape.inverseMass = std::max(b.inverseMass, 0.0f);
            shapeExtent_[i] = Vec2(c * b.halfSize.x + s * b.halfSize.y, s * b.halfSize.x + c * b.halfSize.y);
            shapeSize_[i] = std::max(shapeExtent_[i].x, shapeExtent_[i].y);
        }
    });
    // Bodies far above the typical size go in a short list tested against all,
    // so one boss does not blow up the cells of a crowd.
    sorted_ = shapeSize_;
    std::nth_element(sorted_.begin(), sorted_.begin() + std::ptrdiff_t(n / 2), sorted_.end());
    limit_ = std::max(sorted_[n / 2] * 3.0f, 1e-4f);
    reach_ = 0;
    for (const float size : shapeSize_)
        if (size <= limit_) reach_ = std::max(reach_, size);
}

void CrowdSolver::BuildGrid(std::vector<CrowdBody>& bodies, float share) {
    const int n = int(bodies.size());
    // The grid's bounds are a least and a largest value, found in any order.
    Vec2 lo(1e30f), hi(-1e30f);
    std::mutex bounds;
    Split(loops_[kAdvance], n, [&](int from, int to) {
        Vec2 least(1e30f), most(-1e30f);
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            CrowdBody& b = bodies[i];
            b.position += b.motion * share;
            if (shapeSize_[i] > limit_) continue;
            least = glm::min(least, b.position);
            most = glm::max(most, b.position);
        }
        const std::lock_guard<std::mutex> hold(bounds);
        lo = glm::min(lo, least);
        hi = glm::max(hi, most);
    });
    // Two overlapping gridded bodies are less than a cell apart on each axis.
    cell_ = std::max(reach_, 1e-3f);
    const Vec2 span = glm::max(hi - lo, Vec2(0));
    // Keep the grid small when a few bodies stray far from the crowd.
    const double maxCells = std::max(4.0 * n, 4096.0);
    if (double(span.x / cell_ + 1) * double(span.y / cell_ + 1) > maxCells)
        cell_ = std::max(cell_, float(std::sqrt(double(span.x + 1) * double(span.y + 1) / maxCells)));
    origin_ = lo;
    columns_ = int(span.x / cell_) + 1;
    rows_ = int(span.y / cell_) + 1;
    const int cells = columns_ * rows_;

    // Counting sort by cell; large bodies go last, in index order.
    scratch_.resize(std::size_t(n));
    cellStart_.assign(std::size_t(cells) + 2, 0);
    Split(loops_[kCells], n, [&](int from, int to) {
        for (auto i = std::size_t(from); i < std::size_t(to); ++i) {
            scratch_[i] = cells;
            if (shapeSize_[i] <= limit_) {
                const Vec2 p = (bodies[i].position - origin_) / cell_;
                const int cx = std::clamp(int(p.x), 0, columns_ - 1);
                const int cy = std::clamp(int(p.y), 0, rows_ - 1);
                scratch_[i] = cy * columns_ + cx;
            }
        }
    });
    for (int i = 0; i < n; ++i) ++cellStart_[std::size_t(scratch_[std::size_t(i)]) + 1];
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    gridded_ = cellStart_[std::size_t(cells)];

    body_.resize(std::size_t(n));
    cellOf_.resize(std::size_t(n));
    // Padded for the sift's reads of four at a time past a run's end.
    for (std::vector<float>* field : {&boxX_, &boxY_, &boxEx_, &boxEy_}) field->resize(std::size_t(n) + kLanes);
    shape_.resize(std::size_t(n));
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < n; ++i) body_[std::size_t(fill_[std::size_t(scratch_[std::size_t(i)])]++)] = i;
    Split(loops_[kFill], n, [&](int from, int to) {
        for (auto k = std::size_t(from); k < std::size_t(to); ++k) {
            const auto i = std::size_t(body_[k]);
            const Vec2 p = bodies[i].position, e = shapeExtent_[i];
            cellOf_[k] = scratch_[i];
            boxX_[k] = p.x;
            boxY_[k] = p.y;
            boxEx_[k] = e.x;
            boxEy_[k] = e.y;
            shape_[k] = bodyShape_[i];
        }
    });
}

Vec2 CrowdSolver::Gather(int k, int& contacts, Vec2& fixed) const {
    const Box own = BoxOf(k);

    // Candidates: the gridded bodies of the nearby cells, one run per row
    // (the cells of a row are contiguous in the sorted arrays), then, as one
    // more run, the large bodies.
    int range = int(std::ceil(2.0f * reach_ / cell_)), cx = 0, cy = 0;
    if (k < gridded_) {
        cx = cellOf_[std::size_t(k)] % columns_;
        cy = cellOf_[std::size_t(k)] / columns_;
    } else {
        cx = int(std::floor((own.x - origin_.x) / cell_));
        cy = int(std::floor((own.y - origin_.y) / cell_));
        range = int(std::ceil((std::max(own.ex, own.ey) + reach_) / cell_));
    }
    const int x0 = std::max(cx - range, 0), x1 = std::min(cx + range, columns_ - 1);
    const int y0 = std::max(cy - range, 0), y1 = std::min(cy + range, rows_ - 1);
    Vec2 sum(0);
    for (int y = y0; y <= y1 + 1; ++y) {
        int begin = gridded_, end = int(body_.size());
        if (y <= y1) {
            if (x0 > x1) continue;
            begin = cellStart_[std::size_t(y * columns_ + x0)];
            end = cellStart_[std::size_t(y * columns_ + x1 + 1)];
        }
        for (int j = begin; j < end; ++j) {
            if (!Overlap(own, BoxOf(j)) || j == k) continue;
            if (Contact(k, j, sum, fixed)) ++contacts;
        }
    }
    return sum;
}

inline bool CrowdSolver::Contact(int k, int j, Vec2& sum, Vec2& fixed) const {
    Push push;
    if (!PairPush(k, j, push)) return false;
    Take(push.normalK, push.depthK, shape_[std::size_t(k)].inverseMass, shape_[std::size_t(j)].inverseMass, sum, fixed);
    return true;
}

inline bool CrowdSolver::PairPush(int k, int j, Push& push) const {
    const Shape& sk = shape_[std::size_t(k)];
    const Shape& sj = shape_[std::size_t(j)];
    if (sk.angle != 0 || sj.angle != 0) {
        // Judged from the lower index's side, so both sides agree.
        if (!TurnedPair(k, j, push.depthK, push.normalK)) return false;
        push.depthJ = push.depthK;
        push.normalJ = -push.normalK;
        return true;
    }
    // Unturned boxes are their bounding rectangles. Exact ties break by
    // index, the same way from both sides; j's side sees the offsets
    // negated (exactly, in floating point).
    const Box bk = BoxOf(k);
    const Box bj = BoxOf(j);
    const float dx = bj.x - bk.x, dy = bj.y - bk.y;
    const float sx = bk.ex + bj.ex, sy = bk.ey + bj.ey;
    float ax = dx, ay = dy;  // the offset that picks the axis and the side
    if (sk.inverseMass == 0 || sj.inverseMass == 0) {
        // Against a fixed body, a body goes back out on the side it came
        // from at the step's start, however deep the crowd behind has
        // pushed it (past the middle too).
        ax = sj.from.x - sk.from.x;
        ay = sj.from.y - sk.from.y;
    }
    // The axis and the sides are picked without a branch: which way a pair
    // of a crowd goes is anyone's guess.
    const bool alongX = sx - std::abs(ax) <= sy - std::abs(ay);
    const float a = alongX ? ax : ay, d = alongX ? dx : dy, s = alongX ? sx : sy;
    const bool lower = k < j;
    const float sideK = (a > 0) | ((a == 0) & lower) ? 1.0f : -1.0f;
    const float sideJ = (a < 0) | ((a == 0) & !lower) ? 1.0f : -1.0f;
    push.depthK = s - sideK * d;
    push.depthJ = s - sideJ * -d;
    push.normalK = Vec2(alongX ? sideK : 0.0f, alongX ? 0.0f : sideK);
    push.normalJ = Vec2(alongX ? sideJ : 0.0f, alongX ? 0.0f : sideJ);
    return true;
}

bool CrowdSolver::TurnedPair(int k, int j, float& depth, Vec2& normal) const {
    // Separating axes of both boxes, judged from the lower index's side so
    // that both sides agree.
    const int lo = std::min(k, j), hi = std::max(k, j);
    const Box bl = BoxOf(lo);
    const Box bh = BoxOf(hi);
    const Shape& sl = shape_[std::size_t(lo)];
    const Shape& sh = shape_[std::size_t(hi)];
    const Vec2 d(bh.x - bl.x, bh.y - bl.y);
    const Vec2 lx = sl.axis, hx = sh.axis;
    const Vec2 axes[4] = {lx, Vec2(-lx.y, lx.x), hx, Vec2(-hx.y, hx.x)};
    const int axisCount = sl.angle == sh.angle ? 2 : 4;
    depth = 1e30f;
    for (int a = 0; a < axisCount; ++a) {
        const Vec2 u = axes[a];
        const float dist = glm::dot(d, u);
        const float pen = Project(sl.half, lx, u) + Project(sh.half, hx, u) - std::abs(dist);
        if (pen <= 0) return false;
        if (pen < depth) {
            depth = pen;
            normal = dist < 0 ? -u : u;
        }
    }
    if (k == hi) normal = -normal;
    return true;
}

void CrowdSolver::Relax() {
    const int n = int(body_.size());
    correction_.assign(std::size_t(n), Vec2(0));
    contacts_.assign(std::size_t(n), 0);
    Each(settings_.parallel, n, [&](int k) {
        if (shape_[std::size_t(k)].inverseMass <= 0) return;
        int count = 0;
        Vec2 fixed(0);
        const Vec2 c = Gather(k, count, fixed);
        correction_[std::size_t(k)] = Settle(k, c, fixed);
        contacts_[std::size_t(k)] = count;
    });
    int contacts = 0;
    for (int k = 0; k < n; ++k) {
        boxX_[std::size_t(k)] += correction_[std::size_t(k)].x;
        boxY_[std::size_t(k)] += correction_[std::size_t(k)].y;
        contacts += contacts_[std::size_t(k)];
    }
    lastContacts_ = contacts / 2;
}

Vec2 CrowdSolver::Settle(int k, Vec2 c, Vec2 fixed) const {
    // What the crowd pushes a body by in one pass is held to what the
    // sweep allows a sub-step, so a squeezed crowd cannot throw one clean
    // past a thin fixed body; fixed bodies push out in full.
    const Vec2 half = shape_[std::size_t(k)].half;
    const float limit = 0.5f * std::min(half.x, half.y);
    // Chosen without a branch: scaling by 1 leaves c as it is.
    const float length = glm::length(c);
    const float scale = length > limit ? limit / length : 1.0f;
    c *= scale;
    return (c + fixed) * settings_.relaxation;
}

void CrowdSolver::ListNeighbours() {
    // The cells a body is tested against stay those of the grid for all the
    // passes of a sub-step, so its candidates are listed once: its higher
    // neighbours (the rows below hold only lower indices; its own row from
    // it on), in ascending order, as one run of indices per row. Each body
    // gets room of its own for the pairs it finds, so bodies can be sifted
    // on any thread (packed one after another on one thread, they fit in it
    // too).
    const int n = int(body_.size());
    const int range = int(std::ceil(2.0f * reach_ / cell_));
    rowsNear_ = range + 1;
    runs_.resize(std::size_t(n) * std::size_t(rowsNear_));
    pairStart_.resize(std::size_t(n) + 1);
    auto list = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            const int cx = cellOf_[std::size_t(k)] % columns_, cy = cellOf_[std::size_t(k)] / columns_;
            const int x0 = std::max(cx - range, 0), x1 = std::min(cx + range, columns_ - 1);
            Run* const run = &runs_[std::size_t(k) * std::size_t(rowsNear_)];
            std::int32_t total = 0;
            for (int r = 0; r < rowsNear_; ++r) {
                const int y = cy + r;
                run[r] = Run{0, 0};
                if (y >= rows_) continue;
                run[r].begin = cellStart_[std::size_t(y * columns_ + x0)];
                run[r].end = cellStart_[std::size_t(y * columns_ + x1 + 1)];
                if (r == 0) run[r].begin = std::max(run[r].begin, k + 1);
                total += std::max(run[r].end - run[r].begin, 0);
            }
            // The sift writes four at a time past the last pair found.
            pairStart_[std::size_t(k) + 1] = total + kLanes;
        }
    };
    Split(listGrain_, n, list);
    pairStart_[0] = 0;
    for (std::size_t k = 0; k < std::size_t(n); ++k) pairStart_[k + 1] += pairStart_[k];
    const auto room = std::size_t(pairStart_[std::size_t(n)]);
    pairK_.resize(room);
    pairJ_.resize(room);
    contacts_.resize(std::size_t(n));
}

__attribute__((always_inline)) inline int CrowdSolver::SiftRuns(int k, const Run* run, int rows, std::int32_t* outJ,
                                                                  std::int32_t* outK) const {
    // Most candidates' rectangles miss. Four are tested at once, and those
    // that overlap are packed to the front of four slots written whole, so
    // neither the tests nor the packing branch; a run's loop mostly ends
    // after one round.
    const float* const xs = boxX_.data();
    const float* const ys = boxY_.data();
    const float* const exs = boxEx_.data();
    const float* const eys = boxEy_.data();
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    int found = 0;
    const __m128 x = _mm_set1_ps(xs[k]), y = _mm_set1_ps(ys[k]);
    const __m128 ex = _mm_set1_ps(exs[k]), ey = _mm_set1_ps(eys[k]);
    const __m128i own = _mm_set1_epi32(k);
    for (int r = 0; r < rows; ++r) {
        const int end = run[r].end;
        int j = run[r].begin;
        do {
            // The same tests as Overlap's, lane by lane.
            const __m128 dx = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(xs + j), x), magnitude);
            const __m128 dy = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(ys + j), y), magnitude);
            const __m128 inX = _mm_cmplt_ps(dx, _mm_add_ps(ex, _mm_loadu_ps(exs + j)));
            const __m128 inY = _mm_cmplt_ps(dy, _mm_add_ps(ey, _mm_loadu_ps(eys + j)));
            const int lanes = std::clamp(end - j, 0, kLanes);
            const int hit = _mm_movemask_ps(_mm_and_ps(inX, inY)) & ((1 << lanes) - 1);
            if (outK) _mm_storeu_si128(reinterpret_cast<__m128i*>(outK + found), own);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(outJ + found), _mm_add_epi32(_mm_set1_epi32(j), kPacked[hit]));
            // Counted in place: a table's load would stand in the way of the next write.
            found += (hit & 1) + ((hit >> 1) & 1) + ((hit >> 2) & 1) + (hit >> 3);
            j += kLanes;
        } while (j < end);
    }
    return found;
}

void CrowdSolver::RelaxPairs() {
    // Each pair of gridded bodies is tested once, by the lower index, which
    // works out both bodies' shares. Taken in ascending order of the lower
    // index, then of the higher, every body's sums take its lower
    // neighbours in ascending order and then its higher ones, so every sum
    // runs in the order Gather's does and comes out the same. Every pair
    // reads the positions the pass started with (a body is moved only once
    // no pair reads it any more). On one thread the pairs are sifted and
    // their pushes go into the sums in that one order; on the job pool each
    // body gathers its own (below), and the corrections are applied after.
    const int n = int(body_.size());
    low_.assign(std::size_t(n), Low{});
    std::atomic<int> contacts{0};
    auto settle = [&](int from, int to) {
        int counted = 0;
        for (int k = from; k < to; ++k) {
            const Low& own = low_[std::size_t(k)];
            const bool movable = shape_[std::size_t(k)].inverseMass > 0;
            const Vec2 c = movable ? Settle(k, own.sum, own.fixed) : Vec2(0);
            boxX_[std::size_t(k)] += c.x;
            boxY_[std::size_t(k)] += c.y;
            contacts_[std::size_t(k)] = movable ? own.count : 0;
            counted += contacts_[std::size_t(k)];
        }
        contacts.fetch_add(counted, std::memory_order_relaxed);
    };
    if (!settings_.parallel || siftGrain_.Serial(n) || rowsNear_ > kMaxRowsNear) {
        // On this thread alone the pairs are sifted packed, one body's after
        // the last's, and then their pushes go straight into the sums, in
        // that order: two short sweeps run faster than one that does both
        // (each pair read back just after the sift's wide write of it, and
        // spread over the room each body has for the job pool).
        {
            const JobGrain::Stopwatch watch(settings_.parallel ? &siftGrain_ : nullptr);
            std::int32_t found = 0;
            for (int k = 0; k < n; ++k)
                found += SiftRuns(k, &runs_[std::size_t(k) * std::size_t(rowsNear_)], rowsNear_,
                                  pairJ_.data() + found, pairK_.data() + found);
            for (std::int32_t p = 0; p < found; ++p) {
                const int k = pairK_[std::size_t(p)], j = pairJ_[std::size_t(p)];
                const float wk = shape_[std::size_t(k)].inverseMass;
                const float wj = shape_[std::size_t(j)].inverseMass;
                Push push;
                if (!PairPush(k, j, push)) continue;  // both sides agree on a contact
                if (wk > 0) {
                    Low& own = low_[std::size_t(k)];
                    Take(push.normalK, push.depthK, wk, wj, own.sum, own.fixed);
                    ++own.count;
                }
                if (wj > 0) {
                    Low& other = low_[std::size_t(j)];
                    Take(push.normalJ, push.depthJ, wj, wk, other.sum, other.fixed);
                    ++other.count;
                }
            }
        }
        settle(0, n);
        lastContacts_ = contacts.load() / 2;
        if (settings_.parallel) siftGrain_.Learn(n);
        return;
    }
    // On the job pool each body works out its own sum from every pair it is
    // in: its lower neighbours' pairs sifted from its own side and pushed as
    // the lower body would (the same arguments, so the same bits), then its
    // higher ones, in the one order. Each pair's push is worked out twice,
    // but no thread waits on another, and nothing is summed on this thread.
    correction_.resize(std::size_t(n));
    const int range = rowsNear_ - 1;
    auto gather = [&](int from, int to) {
        int counted = 0;
        std::vector<std::int32_t> found;
        for (int b = from; b < to; ++b) {
            const float wb = shape_[std::size_t(b)].inverseMass;
            if (wb <= 0) {
                correction_[std::size_t(b)] = Vec2(0);
                contacts_[std::size_t(b)] = 0;
                continue;
            }
            const int cx = cellOf_[std::size_t(b)] % columns_, cy = cellOf_[std::size_t(b)] / columns_;
            const int x0 = std::max(cx - range, 0), x1 = std::min(cx + range, columns_ - 1);
            Run lower[kMaxRowsNear];
            int rows = 0;
            std::int32_t total = 0;
            for (int y = std::max(cy - range, 0); y <= cy; ++y) {
                const std::int32_t begin = cellStart_[std::size_t(y * columns_ + x0)];
                const std::int32_t end = y == cy ? b : cellStart_[std::size_t(y * columns_ + x1 + 1)];
                lower[rows++] = Run{begin, end};
                total += std::max(end - begin, 0);
            }
            const Run* const higher = &runs_[std::size_t(b) * std::size_t(rowsNear_)];
            for (int r = 0; r < rowsNear_; ++r) total += std::max(higher[r].end - higher[r].begin, 0);
            if (found.size() < std::size_t(total) + 2 * kLanes) found.resize(std::size_t(total) + 2 * kLanes);
            const int below = SiftRuns(b, lower, rows, found.data());
            const int all = below + SiftRuns(b, higher, rowsNear_, found.data() + below);
            Vec2 sum(0), fixed(0);
            int count = 0;
            for (int p = 0; p < all; ++p) {
                const int j = found[std::size_t(p)];
                const float wj = shape_[std::size_t(j)].inverseMass;
                Push push;
                if (p < below) {
                    if (!PairPush(j, b, push)) continue;
                    Take(push.normalJ, push.depthJ, wb, wj, sum, fixed);
                } else {
                    if (!PairPush(b, j, push)) continue;
                    Take(push.normalK, push.depthK, wb, wj, sum, fixed);
                }
                ++count;
            }
            correction_[std::size_t(b)] = Settle(b, sum, fixed);
            contacts_[std::size_t(b)] = count;
            counted += count;
        }
        contacts.fetch_add(counted, std::memory_order_relaxed);
    };
    Split(siftGrain_, n, gather);
    // Moved once every pair has read the positions the pass started with.
    Split(settleGrain_, n, [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            boxX_[std::size_t(k)] += correction_[std::size_t(k)].x;
            boxY_[std::size_t(k)] += correction_[std::size_t(k)].y;
        }
    });
    lastContacts_ = contacts.load() / 2;
}

template <class J>
void CrowdSolver::Split(JobGrain& grain, int n, J&& job) {
    if (!settings_.parallel) {
        job(0, n);
        return;
    }
    grain.Split(n, [&](std::int32_t from, std::int32_t to) { job(int(from), int(to)); });
}

}  // namespace eng
