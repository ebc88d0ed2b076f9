#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <oneapi/tbb/global_control.h>

namespace {

using eng::Entity;
using eng::QueryDesc;

struct Source {
    int value = 0;
};
struct Made {
    int value = 0;
};
struct Wide {  // too wide to travel inside a command
    double a = 0, b = 0, c = 0;
};

// A job makes, per source entity, a new entity naming its stand-in twice and
// destroys every third source; the world after playback must not depend on
// how many threads recorded or how the job was split.
std::vector<std::pair<int, double>> RunJob(int threads, int grain) {
    tbb::global_control limit(tbb::global_control::max_allowed_parallelism, std::size_t(threads));
    eng::World w("Buffers");
    auto& m = w.Manager();
    for (int i = 0; i < 3000; ++i) m.CreateWith(Source{i});
    auto writer = w.NewCommandBuffer().AsWriter();
    m.MakeQuery(QueryDesc().All<Source>())
        .ForEachParallel<const Source>(
            [&](Entity e, int index, const Source& s) {
                const Entity made = writer.Create(index);
                writer.Add(index, made, Made{s.value});
                writer.Add(index, made, Wide{double(s.value), 0, 0});
                if (s.value % 3 == 0) writer.Destroy(index, e);
            },
            grain);
    w.Update(0);
    std::vector<std::pair<int, double>> out;  // in the Made pool's order: the order of creation
    m.MakeQuery(QueryDesc().All<Made, Wide>()).ForEach<const Made, const Wide>([&](const Made& a, const Wide& b) {
        out.emplace_back(a.value, b.a);
    });
    EXPECT_EQ(m.MakeQuery(QueryDesc().All<Source>()).Count(), 2000);
    return out;
}

TEST(CommandBuffer, PlaybackIsTheSameHoweverTheJobWasSplit) {
    const auto one = RunJob(1, 64);
    ASSERT_EQ(one.size(), 3000u);
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(one[std::size_t(i)].first, i);
        ASSERT_EQ(one[std::size_t(i)].second, double(i));
    }
    EXPECT_EQ(RunJob(8, 1), one);
    EXPECT_EQ(RunJob(8, 64), one);
}

TEST(CommandBuffer, AReusedBufferForgetsItsOldStandIns) {
    eng::World w("Buffers");
    eng::CommandBuffer& first = w.NewCommandBuffer();
    const Entity old = first.Create();
    w.Update(0);
    eng::CommandBuffer& again = w.NewCommandBuffer();  // the played-back one, handed out again
    EXPECT_EQ(&again, &first);
    const Entity fresh = again.Create();
    again.Add(old, Made{1});  // last frame's stand-in: names nothing now
    again.Add(fresh, Made{2});
    w.Update(0);
    const auto made = w.Manager().MakeQuery(QueryDesc().All<Made>()).TakeSnapshot<Made>();
    ASSERT_EQ(made.Size(), 1);
    EXPECT_EQ(made.Column<Made>()[0].value, 2);
    EXPECT_EQ(w.Manager().Count(), 2);
}

}  // namespace
