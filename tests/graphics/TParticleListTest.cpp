// Passes over a particle list while particles kill themselves and each
// other, are added and the list is emptied: every particle still in the
// list is visited once, killed ones leave at once and are freed when the
// pass is over, and nothing is used after it is gone. The generators that
// feed lists emit on their schedule.
#include "graphics/TParticleList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/TParticleGenerator.h"
#include "graphics/TParticleGeneratorList.h"

namespace {

using gfxtest::EffectsTest;

// What the particles' movement hook sees and does during one pass.
struct PassScript {
    // The Data1 numbers of the particles in the order the pass reached them.
    std::vector<int> visits;
    // The particle whose visit sets off the action; -1 matches none of the ids used here.
    int trigger = -1;
    std::function<void()> action;
};
// The hook receives nothing but the particle, so it reaches the running test through this shared
// object.
PassScript script;

int RecordMove(TParticle& particle) {
    // Recorded before the action runs, so a particle that kills itself still counts as visited.
    script.visits.push_back(particle.Data1);
    if (particle.Data1 == script.trigger && script.action) {
        // Moved out and cleared before the call, so the action runs once even when a second pass
        // reaches the trigger again. A moved-from std::function is not guaranteed to be empty,
        // hence the explicit null.
        auto action = std::move(script.action);
        script.action = nullptr;
        action();
    }
    return 0;
}

class TParticleListTest : public EffectsTest {
public:
    void SetUp() override {
        EffectsTest::SetUp();
        Fill();
    }
    void TearDown() override {
        // The action may hold references to the test and to one of its cases, so it must not
        // outlive them.
        script = PassScript{};
        EffectsTest::TearDown();
    }

    // A fresh list of particles 1 to 5 and an empty script.
    void Fill() {
        script = PassScript{};
        // Forgets ids added by an earlier case, such as 0 or 6, so that the ownership check covers
        // only the current list.
        parts_.clear();
        list_ = TParticleList::Create();
        for (int id = 1; id <= 5; ++id) Add(id, 0);
    }

    // Only the list owns its particles; the test keeps weak references, so
    // a particle freed too early shows up under the sanitizers.
    void Add(int id, int front) {
        // The local pointer goes away when Add returns, which leaves the list as the only owner. A
        // non-zero front puts the particle at the start of the list instead of the end.
        auto particle = list_->AddNew(100 + id, 100, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, front);
        particle->Data1 = id;
        particle->UserMove = &RecordMove;
        parts_[id] = particle;
    }
    void Kill(int id) {
        // The lock keeps the particle alive for the length of Kill; an id that is already freed is
        // passed over.
        if (auto particle = parts_[id].lock()) particle->Kill();
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& particle : list_->Items()) ids.push_back(particle->Data1);
        return ids;
    }

    std::shared_ptr<TGameImage> picture_ = Picture(8, 8, 1);
    std::shared_ptr<TParticleList> list_;
    std::map<int, std::weak_ptr<TParticle>> parts_;
};

TEST_F(TParticleListTest, KillsAndAdditionsDuringAPassKeepThePassWhole) {
    struct Case {
        const char* name;
        int trigger;
        std::function<void(TParticleListTest&)> action;
        // The ids reached in the pass that runs the action, then the ids left in the list
        // afterwards, which are also what a second pass has to visit.
        std::vector<int> visited;
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {"a particle kills itself", 3, [](TParticleListTest& t) { t.Kill(3); }, {1, 2, 3, 4, 5}, {1, 2, 4, 5}},
        {"one not yet reached is killed", 2, [](TParticleListTest& t) { t.Kill(4); }, {1, 2, 3, 5}, {1, 2, 3, 5}},
        {"one already passed is killed", 4, [](TParticleListTest& t) { t.Kill(1); }, {1, 2, 3, 4, 5}, {2, 3, 4, 5}},
        {"itself and the next one", 2,
         [](TParticleListTest& t) {
             // Runs while 2 is being visited. Particle 3 leaves the list before the pass gets to
             // it, so the visits go 1, 2, 4, 5.
             t.Kill(2);
             t.Kill(3);
         },
         {1, 2, 4, 5}, {1, 4, 5}},
        {"killed twice", 3,
         [](TParticleListTest& t) {
             // The second call has to change nothing: one particle goes and four stay.
             t.Kill(3);
             t.Kill(3);
         },
         {1, 2, 3, 4, 5}, {1, 2, 4, 5}},
        {"the last one dies and a new one is appended", 5,
         [](TParticleListTest& t) {
             t.Kill(5);
             // Particle 6 goes behind 5, which has just been killed, and is still reached in the
             // same pass. The pass must neither fix its end in advance nor lose its way when its
             // current particle leaves.
             t.Add(6, 0);
         },
         {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 6}},
        {"one added at the front waits for the next pass", 3, [](TParticleListTest& t) { t.Add(0, 1); },
         {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}},
        {"the list is emptied", 2, [](TParticleListTest& t) { t.list_->Clear(); }, {1, 2}, {}},
    };
    // Move and Manage both call the movement hook and have to keep the same rules, so each case
    // runs through both.
    const std::function<void(TParticleList&)> passes[] = {
        [](TParticleList& list) { list.Move(); },
        [](TParticleList& list) { list.Manage(); },
    };
    for (const auto& pass : passes) {
        for (const auto& c : cases) {
            // Has to come before the trigger and the action are set, because it empties the
            // script.
            Fill();
            script.trigger = c.trigger;
            script.action = [this, &c] { c.action(*this); };
            pass(*list_);
            EXPECT_EQ(script.visits, c.visited) << c.name;
            EXPECT_EQ(Ids(), c.remaining) << c.name;
            EXPECT_EQ(list_->Count(), static_cast<int>(c.remaining.size())) << c.name;
            for (auto& [id, weak] : parts_) {
                const bool kept = std::find(c.remaining.begin(), c.remaining.end(), id) != c.remaining.end();
                // Works both ways: a particle still listed must be alive, and one that has left
                // must already be freed, so a forgotten reference fails as well.
                EXPECT_EQ(!weak.expired(), kept) << c.name << ": particle " << id << " freed once out";
            }
            script.visits.clear();
            // The action is spent, so this pass shows that the list is still whole. The particle
            // added at the front, for example, is now visited first.
            pass(*list_);
            EXPECT_EQ(script.visits, c.remaining) << c.name << ": the next pass";
        }
    }
}

TEST_F(TParticleListTest, ManageKillsAnAnimatedParticleAtItsFirstWrapAndMoveDoesNot) {
    for (int managed = 0; managed <= 1; ++managed) {
        auto list = TParticleList::Create();
        auto particle = list->AddNew(100, 100, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
        particle->FramesTotal = 2;
        particle->AnimLength = 4;
        // At a Delta of 1 a counter of 4 lasts three ticks and wraps in the fourth.
        particle->AnimCounter = 4.0f;
        particle->KillAfterAnim = 1;
        std::weak_ptr<TParticle> weak = particle;
        // Gives up the test's own reference, so that the weak one shows whether leaving the list
        // freed the particle.
        particle = nullptr;
        for (int tick = 1; tick <= 3; ++tick) managed ? list->Manage() : list->Move();
        EXPECT_EQ(list->Count(), 1) << managed;
        managed ? list->Manage() : list->Move();
        EXPECT_EQ(list->Count(), managed ? 0 : 1) << managed;
        EXPECT_EQ(weak.expired(), managed == 1) << managed;
    }
}

TEST_F(TParticleListTest, DrawsFrontToBackSoAParticleAddedAtTheFrontIsBelow) {
    // Removes the five particles from SetUp, so that only the three below are recorded as drawn.
    list_->Clear();
    auto a = list_->AddNew(10, 0, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto b = list_->AddNew(20, 0, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    auto c = list_->AddNew(30, 0, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
    list_->Draw();
    std::vector<float> xs;
    for (const auto& call : Images()) xs.push_back(call.x);
    // The one at 30 was added last but at the front, so it is drawn first and the later two cover
    // it.
    EXPECT_EQ(xs, (std::vector<float>{30, 10, 20}));
}

TEST_F(TParticleListTest, AParticleOutlivingItsListOrAClearIsNoLongerTiedToIt) {
    auto held = parts_[1].lock();
    list_->Clear();
    EXPECT_EQ(held->Particles, nullptr);
    // Must work with no list to leave, since Clear has already cut the link.
    held->Kill();

    auto other = TParticleList::Create();
    auto survivor = other->AddNew(0, 0, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // Drops the only owner and so destroys the list. The particle's link does not keep its list
    // alive, so it has to be null afterwards or it would point at freed memory.
    other = nullptr;
    EXPECT_EQ(survivor->Particles, nullptr);
    survivor->Kill();

    auto first = TParticleList::Create();
    auto second = TParticleList::Create();
    auto moving = first->AddNew(0, 0, picture_, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    // No explicit removal is needed: adding to the second list takes the particle out of the
    // first.
    second->AddLast(moving);
    EXPECT_EQ(first->Count(), 0) << "a particle is in one list at a time";
    EXPECT_EQ(moving->Particles, second.get());
}

// --- Generators ---

std::vector<int> emissions;
// Stays 0 while a generator is being added, so a 0 among the emissions means it emitted before the
// first Manage.
int currentTick = 0;
int RecordEmission(TParticleGenerator&) {
    emissions.push_back(currentTick);
    return 0;
}

TEST_F(EffectsTest, GeneratorsEmitOnTheirScheduleAndLeaveTheListWhenDone) {
    struct Case {
        const char* name;
        int quantity;
        float intervalMs;
        float delta;
        int ticks;
        std::vector<int> emitted;
        int leftAtTick;   // tick after which the list is empty; 0 = never kept
    };
    // A tick is 5 ms, so 100 ms is 20 ticks, or 40 calls when Delta is 0.5. An interval of 2 ms is
    // 0.4 tick: the emissions fall due at 0, 0.4, 0.8 and 1.2 and so land in ticks 0, 1, 1 and 2.
    const Case cases[] = {
        {"three, 100 ms apart", 3, 100.0f, 1.0f, 60, {0, 20, 40}, 40},
        {"three in half ticks", 3, 100.0f, 0.5f, 100, {0, 40, 80}, 80},
        {"one: at once and never kept", 1, 100.0f, 1.0f, 30, {0}, 0},
        {"intervals shorter than a tick emit several times in it", 4, 2.0f, 1.0f, 5, {0, 1, 1, 2}, 2},
    };
    for (const auto& c : cases) {
        emissions.clear();
        currentTick = 0;
        TParticleGeneratorList generators;
        auto generator = generators.Add(10, 20, c.quantity, c.intervalMs, &RecordEmission);
        // A quantity of 1 is used up inside Add, so the list is empty already. Otherwise -1 stands
        // for not yet left.
        int leftAt = generators.Count() == 0 ? 0 : -1;
        Delta = c.delta;
        for (currentTick = 1; currentTick <= c.ticks; ++currentTick) {
            generators.Manage();
            // Keeps only the first tick at which the list is empty; later ticks find it empty too.
            if (leftAt == -1 && generators.Count() == 0) leftAt = currentTick;
        }
        EXPECT_EQ(emissions, c.emitted) << c.name;
        EXPECT_EQ(leftAt, c.leftAtTick) << c.name;
        if (c.leftAtTick > 0) {
            EXPECT_EQ(generator->Active, 0) << c.name;
            // A finished generator keeps answering -1 when it is managed again.
            EXPECT_EQ(generator->Manage(), -1) << c.name;
        }
    }
}

TEST_F(EffectsTest, AParticleRunsTheGeneratorItCarriesUntilItIsKilled) {
    emissions.clear();
    currentTick = 0;
    auto particle = TParticle::CreateSpecial(Picture(8, 8, 1), 100, 100, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0);
    // 5 ms is one tick. Made this way it does not emit on creation, unlike a generator added to a
    // list, so the first emission falls in tick 1.
    particle->ParticleGenerator = TParticleGenerator::Create(0, 0, 0, 5.0f, &RecordEmission, 0, 0, 0);
    for (currentTick = 1; currentTick <= 3; ++currentTick) particle->Move();
    EXPECT_EQ(emissions, (std::vector<int>{1, 2, 3})) << "a quantity of 0 emits at every interval";
    particle->Kill();
    // Killing the particle also lets go of its generator, so nothing is left to emit through it.
    EXPECT_EQ(particle->ParticleGenerator, nullptr);
}

}  // namespace
