// Pushes overlapping boxes of a crowd apart: a position solver over a uniform
// grid, parallel on the job pool.
//
// Each step moves every body from where it was after the last step along the
// motion game code gave it since, in as many sub-steps as it takes for no
// body to move more than half its thickness at once (so fast bodies meet
// instead of passing through each other), and after each sub-step runs a few
// Jacobi passes: every overlapping pair is separated along the axis of least
// penetration, shared by inverse mass (0 does not move). Each body sums its
// own corrections in a fixed order, so the result is the same on any number
// of threads. Corners count as square; the bevel only shapes the look.
//
// Fixed bodies (inverse mass 0) hold: a body overlapping one is put back out
// on the side it came from at the step's start, however deep a pile behind it
// has pushed it (for unturned pairs; a turned pair keeps the axis of least
// penetration), and what the other bodies push it by in one pass is held to
// what a sub-step may move it, so a squeezed crowd never throws one through.
//
// Warm start: a body that still touches others at the end of a step carries
// its correction into the next one (scaled by `warmStart`), applied before
// the passes run. A crowd under steady pressure (all chasing the hero) thus
// keeps its spacing instead of being squeezed anew every frame; a body that
// comes free carries nothing and stops at once. The whole correction is
// carried: with less, every frame the crowd gives way by the shortfall, and
// a few passes cannot push it back out through many layers of bodies.
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/scene/Math.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

struct CrowdBody {
    Vec2 position{0, 0};  // the collider's centre now
    Vec2 motion{0, 0};    // how far game code moved it since the last step
    Vec2 halfSize{0.5f, 0.5f};
    float angle = 0;  // radians
    float inverseMass = 1;
    Vec2 carry{0, 0};  // in: the last step's correction; out: this step's (0 once free)
};

class CrowdSolver {
public:
    struct Settings {
        int iterations = 3;       // Jacobi passes per sub-step
        int maxSubsteps = 16;     // cap for very fast bodies
        float relaxation = 1.0f;  // share of each pass's correction applied
        float warmStart = 1.0f;   // share of the last correction carried into a step
        bool parallel = true;
    };

    CrowdSolver() = default;
    explicit CrowdSolver(Settings settings) : settings_(settings) {}
    const Settings& GetSettings() const { return settings_; }

    // Replaces every position with its solved one.
    void Solve(std::vector<CrowdBody>& bodies);

    // Figures of the last Solve (tests, benchmarks).
    int LastSubsteps() const { return lastSubsteps_; }
    int LastContacts() const { return lastContacts_; }

private:
    void PrepareShapes(const std::vector<CrowdBody>& bodies);
    // Moves every body by `share` of its motion and sorts them into the grid.
    void BuildGrid(std::vector<CrowdBody>& bodies, float share);
    void Relax();
    // One pass without the job pool over gridded bodies only: the same
    // corrections as Gather's, each pair tested once.
    void RelaxPairs();
    // RelaxPairs' candidates of the current grid.
    void ListNeighbours();
    struct Run {
        std::int32_t begin, end;
    };
    // Lists body k's candidates in `rows` runs whose rectangles overlap k's,
    // in ascending order, into outJ (and k beside each into outK, if any),
    // writing four past the last; returns how many.
    int SiftRuns(int k, const Run* run, int rows, std::int32_t* outJ, std::int32_t* outK = nullptr) const;
    // Runs job(from, to) over the bodies [0, n), split by `grain` when the
    // solver may use the job pool.
    template <class J>
    void Split(JobGrain& grain, int n, J&& job);
    // Body k's correction from its pushes c (held to a sub-step's sweep) and
    // the fixed bodies' pushes.
    Vec2 Settle(int k, Vec2 c, Vec2 fixed) const;
    // The correction body k gets from the movable bodies it overlaps (returned)
    // and from the fixed ones (added to `fixed`); counts them in `contacts`.
    Vec2 Gather(int k, int& contacts, Vec2& fixed) const;
    // Adds what j's box, whose bounding rectangle overlaps k's, pushes k by
    // to `sum` (movable j) or `fixed`; false when the turned boxes miss.
    bool Contact(int k, int j, Vec2& sum, Vec2& fixed) const;
    // How far and which way k's and j's boxes, whose bounding rectangles
    // overlap, push each other apart; false when the turned boxes miss.
    struct Push {
        float depthK, depthJ;
        Vec2 normalK, normalJ;  // from k towards j; from j towards k
    };
    bool PairPush(int k, int j, Push& push) const;
    bool TurnedPair(int k, int j, float& depth, Vec2& normal) const;

    Settings settings_;
    int lastSubsteps_ = 0;
    int lastContacts_ = 0;

    // A box's centre and the half size of its bounding rectangle.
    struct Box {
        float x, y, ex, ey;
    };
    // Whether two bounding rectangles overlap.
    static bool Overlap(const Box& a, const Box& b) {
        return (std::abs(b.x - a.x) < a.ex + b.ex) & (std::abs(b.y - a.y) < a.ey + b.ey);
    }
    // The rest of what a contact reads of a body.
    struct Shape {
        Vec2 from{0, 0};  // centre at the step's start
        Vec2 half{0, 0};
        Vec2 axis{1, 0};  // the box's own x axis
        float angle = 0;
        float inverseMass = 0;
    };
    // What the lower neighbours have pushed a body by so far in a RelaxPairs pass.
    struct Low {
        Vec2 sum{0, 0}, fixed{0, 0};
        std::int32_t count = 0;
    };

    // Per body, in the caller's order: its shape, bounding half size, larger half extent.
    std::vector<Shape> bodyShape_;
    std::vector<Vec2> shapeExtent_;
    std::vector<float> shapeSize_;
    std::vector<float> sorted_;
    float limit_ = 0;  // larger than this: a large body

    // Bodies sorted by grid cell (index k below). Bodies far larger than the
    // typical one sit after the gridded ones and are tested against all, so
    // one boss does not blow up the cells of a crowd.
    float cell_ = 1;
    float reach_ = 0;  // largest half extent of the gridded bodies; also the cell size
    Vec2 origin_{0, 0};
    int columns_ = 0;
    int rows_ = 0;
    int gridded_ = 0;
    std::vector<std::int32_t> cellStart_;  // columns*rows + 1 offsets into the sorted arrays
    std::vector<std::int32_t> cellOf_;     // per sorted body
    std::vector<std::int32_t> body_;       // sorted -> body index
    // Their boxes, a field an array so that the sift reads four at a time.
    static constexpr int kLanes = 4;
    std::vector<float> boxX_, boxY_, boxEx_, boxEy_;
    Box BoxOf(int k) const {
        const auto at = std::size_t(k);
        return Box{boxX_[at], boxY_[at], boxEx_[at], boxEy_[at]};
    }
    std::vector<Shape> shape_;
    std::vector<Vec2> correction_;
    std::vector<std::int32_t> contacts_;
    std::vector<std::int32_t> scratch_;
    std::vector<std::int32_t> fill_;
    std::vector<Low> low_;
    std::vector<Run> runs_;
    static constexpr int kMaxRowsNear = 3;  // a cell is at least the reach: two rows on  // ListNeighbours: each body's candidates, a run per row
    int rowsNear_ = 0;       // rows a body's runs span
    // RelaxPairs on one thread: the candidate pairs of a pass whose
    // rectangles overlap, packed; pairStart_[n] is the room they may take.
    std::vector<std::int32_t> pairK_, pairJ_;
    std::vector<std::int32_t> pairStart_;
    JobGrain listGrain_, siftGrain_, settleGrain_;
    enum Loop { kStart, kShapes, kBack, kAdvance, kCells, kFill, kCopy, kCarry, kLoops };
    JobGrain loops_[kLoops];  // Solve's and BuildGrid's loops over every body
    std::vector<Vec2> start_;  // positions handed in, by body
};

}  // namespace eng
