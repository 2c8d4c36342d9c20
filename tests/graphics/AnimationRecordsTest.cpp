// Animation and sine-counter states written to and read from binary
// streams, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/AnimationRecords.h"
#include "graphics/TAnimation.h"
#include "graphics/TSineCounter.h"
#include "platform/Exceptions.h"
#include "platform/Stream.h"

namespace {

// The record as the reader sees it: little-endian int32 and float32.
std::vector<uint8_t> Record(std::initializer_list<double> fields, std::initializer_list<bool> isFloat) {
    std::vector<uint8_t> bytes;
    auto kind = isFloat.begin();
    for (double field : fields) {
        uint32_t word = 0;
        // Flags pair with fields by position. Fields beyond the end of isFloat are written as
        // integers, so an empty list makes the whole record int32.
        if (kind != isFloat.end() && *kind) {
            const auto f = static_cast<float>(field);
            std::memcpy(&word, &f, 4);
        } else {
            // The step through int32 keeps negative values defined: -10 becomes 0xFFFFFFF6,
            // whereas converting a negative double straight to unsigned is undefined.
            word = static_cast<uint32_t>(static_cast<int32_t>(field));
        }
        if (kind != isFloat.end()) ++kind;
        // Shifting puts the low byte first whatever the host's byte order, so 1 becomes 01 00 00
        // 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    }
    return bytes;
}

TEST(AnimationRecordsTest, AnAnimationWritesItsFieldsInOrder) {
    TAnimation timer;
    timer.Active = 1;
    timer.Counter = 12.5f;
    timer.CurrentPhase = 2;
    timer.Cycle = 1;
    timer.Finished = 0;
    timer.LeaveActive = 1;
    timer.Reverse = 1;
    timer.TotalPhases = 3;
    timer.Length[0] = 100.0f;
    timer.Length[1] = 40.0f;
    timer.Length[2] = 0.5f;
    timer.Length[3] = 77.0f;  // past the last phase: not written
    // LoopTotal and PingPong get values other than a new timer's, so the zeros after loading show
    // that the record leaves them out.
    timer.LoopTotal = 4;
    timer.PingPong = 1;

    platform::MemoryStream stream;
    vqSaveTAnimation(&stream, &timer);
    // The leading 1 says a timer is present. Active, Counter, CurrentPhase, Cycle, Finished,
    // LeaveActive, Reverse and TotalPhases follow, then one length per phase: 9 + 3 words of 4
    // bytes make 48.
    const auto expected = Record({1, 1, 12.5, 2, 1, 0, 1, 1, 3, 100, 40, 0.5},
                                 {false, false, true, false, false, false, false, false, false, true, true, true});
    EXPECT_EQ(stream.Data().size(), 48u);
    EXPECT_EQ(stream.Data(), expected);

    stream.Seek(0);
    auto back = vqLoadTAnimation(&stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Active, 1);
    EXPECT_FLOAT_EQ(back->Counter, 12.5f);
    EXPECT_EQ(back->CurrentPhase, 2);
    EXPECT_EQ(back->Cycle, 1);
    EXPECT_EQ(back->LeaveActive, 1);
    EXPECT_EQ(back->Reverse, 1);
    EXPECT_EQ(back->TotalPhases, 3);
    EXPECT_FLOAT_EQ(back->Length[2], 0.5f);
    // The 77 set before saving is gone, because only the first TotalPhases lengths are stored.
    EXPECT_FLOAT_EQ(back->Length[3], 0.0f);
    // Not in the record: a new timer's defaults.
    EXPECT_EQ(back->LoopTotal, 0);
    EXPECT_EQ(back->PingPong, 0);
    EXPECT_EQ(back->Direction, 1);
    EXPECT_TRUE(stream.Eof());
}

TEST(AnimationRecordsTest, EmptyAndAbsentRecords) {
    TAnimation noPhases;
    noPhases.TotalPhases = 0;
    platform::MemoryStream stream;
    vqSaveTAnimation(&stream, &noPhases);
    // The nine leading words alone, with no lengths after them.
    EXPECT_EQ(stream.Data().size(), 36u);
    vqSaveTAnimation(&stream, nullptr);
    vqSaveTSineCounter(&stream, nullptr);
    EXPECT_EQ(stream.Data().size(), 44u) << "an absent timer or counter is the single int 0";
    // With no stream there is nothing to compare; the call just has to return.
    vqSaveTAnimation(nullptr, &noPhases);

    stream.Seek(0);
    auto back = vqLoadTAnimation(&stream);
    // A timer with zero phases still has the flag 1, so it loads as an object, unlike the two
    // absent records after it.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TotalPhases, 0);
    EXPECT_EQ(vqLoadTAnimation(&stream), nullptr);
    EXPECT_EQ(vqLoadTSineCounter(&stream), nullptr);
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(vqLoadTAnimation(nullptr), nullptr);
    EXPECT_EQ(vqLoadTSineCounter(nullptr), nullptr);
}

TEST(AnimationRecordsTest, PhaseCountsOutsideTheTableStayInIt) {
    // A record of 52 phases: the lengths past the table are read and
    // dropped, so the next record is still found.
    std::vector<uint8_t> bytes = Record({1, 0, 0, 0, 0, 0, 0, 0, 52}, {});
    for (int i = 0; i < 52; ++i) {
        const auto more = Record({static_cast<double>(i + 1)}, {true});
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    // A lone 0 is an absent timer. It is found below only if all 52 lengths were consumed; a
    // reader that stopped at the table's end would take a leftover length for the flag.
    const auto next = Record({0}, {});
    bytes.insert(bytes.end(), next.begin(), next.end());
    platform::MemoryStream stream(bytes);
    auto back = vqLoadTAnimation(&stream);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->TotalPhases, TAnimation::MAX_PHASES);
    // Length i was written as i + 1, so slot 49 holds 50.
    EXPECT_FLOAT_EQ(back->Length[49], 50.0f);
    EXPECT_EQ(vqLoadTAnimation(&stream), nullptr);
    EXPECT_TRUE(stream.Eof());

    TAnimation overfull;
    overfull.TotalPhases = 60;
    platform::MemoryStream written;
    vqSaveTAnimation(&written, &overfull);
    // The writer applies the same limit: the lengths stop at MAX_PHASES, where 60 of them would
    // have made 36 + 240 = 276 bytes.
    EXPECT_EQ(written.Data().size(), 36u + 4u * TAnimation::MAX_PHASES);
}

TEST(AnimationRecordsTest, SineCounterKeepsWholeNumbers) {
    TSineCounter counter;
    counter.Counter = 45.7f;
    counter.EndPoint = 180.0f;
    counter.ratio = 0.71f;
    counter.Speed = 2.5f;
    counter.StartPoint = -10.9f;
    counter.Active = 0;
    counter.RunOnce = 1;

    platform::MemoryStream stream;
    vqSaveTSineCounter(&stream, &counter);
    // After the flag come Counter, EndPoint, ratio, Speed and StartPoint, each cut towards zero:
    // 45.7 gives 45, and -10.9 gives -10, not -11. A ratio of 0.71 is lost entirely and loads as
    // 0.
    EXPECT_EQ(stream.Data(), Record({1, 45, 180, 0, 2, -10}, {}));

    stream.Seek(0);
    auto back = vqLoadTSineCounter(&stream);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->Counter, 45.0f);
    EXPECT_FLOAT_EQ(back->EndPoint, 180.0f);
    EXPECT_FLOAT_EQ(back->ratio, 0.0f);
    EXPECT_FLOAT_EQ(back->Speed, 2.0f);
    EXPECT_FLOAT_EQ(back->StartPoint, -10.0f);
    EXPECT_EQ(back->Active, 1) << "not in the record";
    EXPECT_EQ(back->RunOnce, 0);

    platform::MemoryStream flagTwo(Record({2, 1, 2, 3, 4, 5}, {}));
    EXPECT_EQ(vqLoadTSineCounter(&flagTwo), nullptr) << "only a flag of exactly 1 holds a counter";
    // The reader stops right after the 4-byte flag and leaves the other five words unread.
    EXPECT_EQ(flagTwo.Pos(), 4);
}

TEST(AnimationRecordsTest, ARecordCutShortIsAReadError) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        // A plain function pointer lets both loaders share one table; the lambdas can convert to
        // it because they capture nothing.
        void (*read)(platform::Stream*);
    };
    // The animation announces 2 phases but carries one length, so it runs out inside the lengths.
    // The sine counter has 3 of its 6 words.
    const Case cases[] = {
        {"animation", Record({1, 1, 0, 0, 0, 0, 0, 0, 2, 10}, {}),
         [](platform::Stream* s) { vqLoadTAnimation(s); }},
        {"sine counter", Record({1, 45, 180}, {}), [](platform::Stream* s) { vqLoadTSineCounter(s); }},
    };
    for (const Case& c : cases) {
        platform::MemoryStream stream(c.bytes);
        try {
            c.read(&stream);
            // Reached only when the loader returns normally. The failure is not fatal, so the
            // remaining case still runs.
            ADD_FAILURE() << c.name << ": the record ended early without an error";
        } catch (const TException& e) {
            EXPECT_EQ(platform::ToUtf8(e.Message()), "Error reading from stream") << c.name;
        }
    }
}

}  // namespace
