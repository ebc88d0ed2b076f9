#include "engine/physics/CrowdSolver.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {

namespace {

constexpr int kGrain = 64;
constexpr int kRunBlock = 8;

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

    start_.resize(std::size_t(n));
    float steps = 1;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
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
    const int substeps = std::clamp(int(steps), 1, std::max(1, settings_.maxSubsteps));
    lastSubsteps_ = substeps;

    // Walk back to where each body was after the last step, then forward again in sub-steps.
    PrepareShapes(bodies);
    const float share = 1.0f / float(substeps);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i].position -= bodies[i].motion;
        bodyShape_[i].from = bodies[i].position;
    }
    bool pairs = false;
    for (int s = 0; s < substeps; ++s) {
        for (CrowdBody& b : bodies) b.position += b.motion * share;
        BuildGrid(bodies);
        if (s == 0) pairs = gridded_ == n && !OnJobPool();
        if (pairs) ListNeighbours();
        for (int k = 0; k < settings_.iterations; ++k) {
            if (pairs) {
                RelaxPairs();
            } else {
                Relax();
            }
        }
        for (int k = 0; k < n; ++k) {
            const Box& b = box_[std::size_t(k)];
            bodies[std::size_t(body_[std::size_t(k)])].position = Vec2(b.x, b.y);
        }
    }
    for (int k = 0; k < n; ++k) {
        const auto i = std::size_t(body_[std::size_t(k)]);
        const bool touching = settings_.iterations > 0 && contacts_[std::size_t(k)] > 0;
        bodies[i].carry = touching && bodies[i].inverseMass > 0 ? bodies[i].position - start_[i] : Vec2(0);
    }
}

void CrowdSolver::PrepareShapes(const std::vector<CrowdBody>& bodies) {
    const std::size_t n = bodies.size();
    bodyShape_.resize(n);
    shapeExtent_.resize(n);
    shapeSize_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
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
    // Bodies far above the typical size go in a short list tested against all,
    // so one boss does not blow up the cells of a crowd.
    sorted_ = shapeSize_;
    std::nth_element(sorted_.begin(), sorted_.begin() + std::ptrdiff_t(n / 2), sorted_.end());
    limit_ = std::max(sorted_[n / 2] * 3.0f, 1e-4f);
    reach_ = 0;
    for (const float size : shapeSize_)
        if (size <= limit_) reach_ = std::max(reach_, size);
}

void CrowdSolver::BuildGrid(const std::vector<CrowdBody>& bodies) {
    const int n = int(bodies.size());
    Vec2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < n; ++i) {
        if (shapeSize_[std::size_t(i)] > limit_) continue;
        lo = glm::min(lo, bodies[std::size_t(i)].position);
        hi = glm::max(hi, bodies[std::size_t(i)].position);
    }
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
    scratch_.assign(std::size_t(n), cells);
    cellStart_.assign(std::size_t(cells) + 2, 0);
    for (int i = 0; i < n; ++i) {
        if (shapeSize_[std::size_t(i)] <= limit_) {
            const Vec2 p = (bodies[std::size_t(i)].position - origin_) / cell_;
            const int cx = std::clamp(int(p.x), 0, columns_ - 1);
            const int cy = std::clamp(int(p.y), 0, rows_ - 1);
            scratch_[std::size_t(i)] = cy * columns_ + cx;
        }
        ++cellStart_[std::size_t(scratch_[std::size_t(i)]) + 1];
    }
    for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    gridded_ = cellStart_[std::size_t(cells)];

    body_.resize(std::size_t(n));
    cellOf_.resize(std::size_t(n));
    box_.resize(std::size_t(n));
    shape_.resize(std::size_t(n));
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < n; ++i) {
        const int c = scratch_[std::size_t(i)];
        const auto k = std::size_t(fill_[std::size_t(c)]++);
        const Vec2 p = bodies[std::size_t(i)].position, e = shapeExtent_[std::size_t(i)];
        body_[k] = i;
        cellOf_[k] = c;
        box_[k] = Box{p.x, p.y, e.x, e.y};
        shape_[k] = bodyShape_[std::size_t(i)];
    }
}

Vec2 CrowdSolver::Gather(int k, int& contacts, Vec2& fixed) const {
    const Box* const boxes = box_.data();
    const Box own = boxes[k];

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
        int begin = gridded_, end = int(box_.size());
        if (y <= y1) {
            if (x0 > x1) continue;
            begin = cellStart_[std::size_t(y * columns_ + x0)];
            end = cellStart_[std::size_t(y * columns_ + x1 + 1)];
        }
        for (int j = begin; j < end; ++j) {
            if (!Overlap(own, boxes[j]) || j == k) continue;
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
    const Box& bk = box_[std::size_t(k)];
    const Box& bj = box_[std::size_t(j)];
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
    if (sx - std::abs(ax) <= sy - std::abs(ay)) {
        const float sideK = ax > 0 || (ax == 0 && k < j) ? 1.0f : -1.0f;
        const float sideJ = ax < 0 || (ax == 0 && j < k) ? 1.0f : -1.0f;
        push.depthK = sx - sideK * dx;
        push.depthJ = sx - sideJ * -dx;
        push.normalK = Vec2(sideK, 0);
        push.normalJ = Vec2(sideJ, 0);
    } else {
        const float sideK = ay > 0 || (ay == 0 && k < j) ? 1.0f : -1.0f;
        const float sideJ = ay < 0 || (ay == 0 && j < k) ? 1.0f : -1.0f;
        push.depthK = sy - sideK * dy;
        push.depthJ = sy - sideJ * -dy;
        push.normalK = Vec2(0, sideK);
        push.normalJ = Vec2(0, sideJ);
    }
    return true;
}

bool CrowdSolver::TurnedPair(int k, int j, float& depth, Vec2& normal) const {
    // Separating axes of both boxes, judged from the lower index's side so
    // that both sides agree.
    const int lo = std::min(k, j), hi = std::max(k, j);
    const Box& bl = box_[std::size_t(lo)];
    const Box& bh = box_[std::size_t(hi)];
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
    const int n = int(box_.size());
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
        box_[std::size_t(k)].x += correction_[std::size_t(k)].x;
        box_[std::size_t(k)].y += correction_[std::size_t(k)].y;
        contacts += contacts_[std::size_t(k)];
    }
    lastContacts_ = contacts / 2;
}

bool CrowdSolver::OnJobPool() const {
    return settings_.parallel && tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism) > 1;
}

Vec2 CrowdSolver::Settle(int k, Vec2 c, Vec2 fixed) const {
    // What the crowd pushes a body by in one pass is held to what the
    // sweep allows a sub-step, so a squeezed crowd cannot throw one clean
    // past a thin fixed body; fixed bodies push out in full.
    const Vec2 half = shape_[std::size_t(k)].half;
    const float limit = 0.5f * std::min(half.x, half.y);
    if (const float length = glm::length(c); length > limit) c *= limit / length;
    return (c + fixed) * settings_.relaxation;
}

void CrowdSolver::ListNeighbours() {
    // The cells a body is tested against stay those of the grid for all the
    // passes of a sub-step, so the candidates are listed once: each body's
    // higher neighbours (the rows below hold only lower indices; its own row
    // from it on), in ascending order. Each row's are a run of indices; the
    // runs are measured first so that the list is sized once.
    const int n = int(box_.size());
    const int range = int(std::ceil(2.0f * reach_ / cell_));
    const auto rows = std::size_t(range) + 1;
    runs_.resize(std::size_t(n) * rows);
    nearStart_.resize(std::size_t(n) + 1);
    std::int32_t total = 0, most = 0;
    for (int k = 0; k < n; ++k) {
        nearStart_[std::size_t(k)] = total;
        const int cx = cellOf_[std::size_t(k)] % columns_, cy = cellOf_[std::size_t(k)] / columns_;
        const int x0 = std::max(cx - range, 0), x1 = std::min(cx + range, columns_ - 1);
        Run* const run = &runs_[std::size_t(k) * rows];
        for (int r = 0; r < int(rows); ++r) {
            const int y = cy + r;
            run[r] = Run{0, 0};
            if (y >= rows_) continue;
            run[r].begin = cellStart_[std::size_t(y * columns_ + x0)];
            run[r].end = cellStart_[std::size_t(y * columns_ + x1 + 1)];
            if (r == 0) run[r].begin = std::max(run[r].begin, k + 1);
            total += std::max(run[r].end - run[r].begin, 0);
        }
        most = std::max(most, total - nearStart_[std::size_t(k)]);
    }
    nearStart_[std::size_t(n)] = total;
    // Runs are short and of every length, too many loops' ends to foresee:
    // each is written eight at a time, past its end into what comes next.
    near_.resize(std::size_t(total) + kRunBlock);
    hits_.resize(std::size_t(most));
    std::int32_t* out = near_.data();
    for (const Run& run : runs_) {
        const int length = std::max(run.end - run.begin, 0);
        for (int at = 0; at < length || at == 0; at += kRunBlock)
            for (int j = 0; j < kRunBlock; ++j) out[at + j] = run.begin + at + j;
        out += length;
    }
}

void CrowdSolver::RelaxPairs() {
    // Each pair of gridded bodies is tested once, by the lower index, which
    // hands the higher one its share then: the higher one's sums have taken
    // every lower neighbour in ascending order by the time its own turn
    // comes, and it adds the higher ones in ascending order, so every sum
    // runs in the order Gather's does and comes out the same. No body is
    // read again after its turn, so its correction is applied there.
    const int n = int(box_.size());
    low_.assign(std::size_t(n), Low{});
    contacts_.resize(std::size_t(n));
    Box* const boxes = box_.data();
    std::int32_t* const hits = hits_.data();
    int contacts = 0;
    for (int k = 0; k < n; ++k) {
        const float wk = shape_[std::size_t(k)].inverseMass;
        const bool movable = wk > 0;
        Low own = low_[std::size_t(k)];
        const Box box = boxes[k];
        // Most candidates' rectangles miss: they are sifted without a branch each.
        int found = 0;
        for (std::int32_t t = nearStart_[std::size_t(k)], end = nearStart_[std::size_t(k) + 1]; t < end; ++t) {
            const int j = near_[std::size_t(t)];
            hits[found] = j;
            found += int(Overlap(box, boxes[j]));
        }
        for (int h = 0; h < found; ++h) {
            const int j = hits[h];
            const float wj = shape_[std::size_t(j)].inverseMass;
            Push push;
            if (!PairPush(k, j, push)) continue;  // both sides agree on a contact
            if (movable) {
                Take(push.normalK, push.depthK, wk, wj, own.sum, own.fixed);
                ++own.count;
            }
            if (wj > 0) {
                Low& other = low_[std::size_t(j)];
                Take(push.normalJ, push.depthJ, wj, wk, other.sum, other.fixed);
                ++other.count;
            }
        }
        const Vec2 c = movable ? Settle(k, own.sum, own.fixed) : Vec2(0);
        boxes[k].x += c.x;
        boxes[k].y += c.y;
        contacts_[std::size_t(k)] = movable ? own.count : 0;
        contacts += contacts_[std::size_t(k)];
    }
    lastContacts_ = contacts / 2;
}

}  // namespace eng
