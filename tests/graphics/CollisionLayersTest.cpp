// What the particle and game-object lists write into the drawing layer's
// collision layers: each member's picture at its whole position under its
// own identity, also when members leave the list in the middle of a pass;
// and the layers emptied with every frame's flip.
#include "core/DrawingLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "EffectsFixture.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TGameObject.h"
#include "graphics/TGameObjectList.h"
#include "graphics/TParticleList.h"

namespace {

using platform::CollisionMask;

// Run by the member whose turn it is during a Move pass.
std::function<void(const void* member)> onMove;

// Does for particles what TMovingObject::Move does for game objects: both hand their own address
// to onMove, so one callback can serve either list and tell members apart by pointer alone. With
// no callback set, a turn does nothing.
int ParticleMoved(TParticle& particle) {
    if (onMove) onMove(&particle);
    return 0;
}

class TMovingObject : public TGameObject {
public:
    int Move() override {
        if (onMove) onMove(this);
        return 0;
    }
};

// The two lists behind one face: members added with a picture (or none)
// at a float position, the list's Collide and Move, and the members.
struct ListUnderTest {
    // The result shares ownership of the new member with its type erased. A test that wants the
    // list to be the sole owner has to let go of it.
    std::function<std::shared_ptr<void>(float x, float y, const std::shared_ptr<TGameImage>& picture)> add;
    std::function<void()> collide;
    std::function<void()> move;
    std::function<void(const void* member)> kill;
};

// The lambdas capture the list by value, so it lives as long as the returned struct does. Position
// and picture are assigned again after AddNew, so the fields hold exactly what the test asked for,
// fractions included.
ListUnderTest Particles(const std::shared_ptr<TParticleList>& list) {
    return {[list](float x, float y, const std::shared_ptr<TGameImage>& picture) {
                auto particle = list->AddNew(0, 0, picture, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
                particle->x = x;
                particle->y = y;
                particle->image = picture;
                particle->UserMove = &ParticleMoved;
                return std::shared_ptr<void>(particle);
            },
            [list] { list->Collide(); }, [list] { list->Move(); },
            [list](const void* member) {
                for (const auto& particle : list->Items())
                    if (particle.get() == member) particle->Kill();
            }};
}

ListUnderTest GameObjects(const std::shared_ptr<TGameObjectList>& list) {
    return {[list](float x, float y, const std::shared_ptr<TGameImage>& picture) {
                auto object = std::make_shared<TMovingObject>();
                object->image = picture;
                object->x = x;
                object->y = y;
                // The object gets its list as a raw pointer, which owns nothing; the shared
                // pointers captured by the lambdas keep the list alive behind it.
                object->GameObjects = list.get();
                list->AddLast(object);
                return std::shared_ptr<void>(object);
            },
            [list] { list->Collide(); }, [list] { list->Move(); },
            [list](const void* member) {
                for (const auto& object : list->Items())
                    if (object.get() == member) object->Kill();
            }};
}

class ListCollisionTest : public gfxtest::EffectsTest {
protected:
    // The layers are reached through a global accessor, so entries written by an earlier test
    // would otherwise be counted in this one.
    void SetUp() override {
        EffectsTest::SetUp();
        ccCollisionLayers().Clear();
    }
    void TearDown() override {
        // The callback is global and may hold references to a test's locals, so it must not
        // outlive the test.
        onMove = nullptr;
        ccCollisionLayers().Clear();
        ccRenderer().SetScale(1.0f, 1.0f);
        EffectsTest::TearDown();
    }

    // Who covers the pixel in layer 1, as indexes into the members (-1
    // for an entry whose owner is gone).
    static std::vector<int> Covering(int x, int y, const std::vector<std::shared_ptr<void>>& members) {
        // Hits are kept in the order the layers report them, so comparing the result with an
        // expected vector checks order as well as membership. A live owner that is not among the
        // members also gives -1.
        std::vector<int> found;
        for (const auto& hit : ccCollisionLayers().Test(CollisionMask::OfRect(x, y, 1, 1), platform::collisionLayer1)) {
            const auto owner = hit.lock();
            int index = -1;
            // The check on owner matters when members contains nulls, as in the mid-pass test:
            // without it, a hit whose owner has expired would match a member that has expired too.
            for (std::size_t i = 0; i < members.size(); ++i)
                if (owner && owner.get() == members[i].get()) index = static_cast<int>(i);
            found.push_back(index);
        }
        return found;
    }

    // Gives factories, not finished lists, so each case can start from an empty list of its own.
    std::vector<std::pair<const char*, std::function<ListUnderTest()>>> Lists() {
        return {{"particles", [] { return Particles(TParticleList::Create()); }},
                {"game objects", [] { return GameObjects(std::make_shared<TGameObjectList>()); }}};
    }
};

TEST_F(ListCollisionTest, EachMemberIsWrittenAtItsWholePositionUnderItsOwnIdentity) {
    struct Member {
        float x, y;
        bool picture;
    };
    struct Probe {
        int x, y;
        std::vector<int> members;
    };
    struct Case {
        const char* name;
        std::vector<Member> members;
        float scale;
        std::vector<Probe> probes;
        int entries;
    };
    // A probe asks about one pixel. The member at 10.9, 20.2 must answer at 10, 20 and not at 11,
    // 20. At -0.7 cutting toward zero gives column 0, where rounding down would give -1. At scale
    // 3 the dot at 70, 70 covers 70 to 72 both ways, so 72, 72 hits and 73, 70 misses.
    const Case cases[] = {
        {"an empty list writes nothing", {}, 1.0f, {{10, 10, {}}}, 0},
        {"each at its position cut to whole pixels",
         {{10.9f, 20.2f, true}, {30.0f, 40.0f, true}},
         1.0f,
         {{10, 20, {0}}, {11, 20, {}}, {30, 40, {1}}},
         2},
        {"cut toward zero, not down", {{-0.7f, 5.5f, true}}, 1.0f, {{0, 5, {0}}}, 1},
        {"members on one pixel answer in list order", {{50, 50, true}, {50, 50, true}}, 1.0f, {{50, 50, {0, 1}}}, 2},
        {"a member without a picture is left out", {{60, 60, false}, {61, 60, true}}, 1.0f,
         {{60, 60, {}}, {61, 60, {1}}}, 1},
        {"the drawing scale of the moment applies", {{70, 70, true}}, 3.0f, {{72, 72, {0}}, {73, 70, {}}}, 1},
    };
    // One pixel is enough: at scale 1 a position that is off by one in either direction misses its
    // probe.
    const auto dot = Picture(1, 1, 0);
    for (const auto& [kind, make] : Lists()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.name);
            ccCollisionLayers().Clear();
            ListUnderTest list = make();
            std::vector<std::shared_ptr<void>> members;
            for (const Member& m : c.members) members.push_back(list.add(m.x, m.y, m.picture ? dot : nullptr));
            // The scale is changed after the members are added and put back right after the write,
            // so only a scale read during Collide can give the expected cover.
            ccRenderer().SetScale(c.scale, c.scale);
            list.collide();
            ccRenderer().SetScale(1.0f, 1.0f);
            // Counting entries catches what probes could miss, such as a write for the member
            // without a picture: that case has two members but one entry.
            EXPECT_EQ(ccCollisionLayers().Entries(), c.entries);
            for (const Probe& p : c.probes) EXPECT_EQ(Covering(p.x, p.y, members), p.members) << p.x << ", " << p.y;
        }
    }
}

TEST_F(ListCollisionTest, MembersLeavingInTheMiddleOfAPassAreNotWritten) {
    // Four dots side by side; during a Move pass the second kills itself
    // and the third, then has the list written while its own turn runs.
    const auto dot = Picture(1, 1, 0);
    for (const auto& [kind, make] : Lists()) {
        SCOPED_TRACE(kind);
        ccCollisionLayers().Clear();
        ListUnderTest list = make();
        // Weak pointers let the test follow the members without keeping them alive; the expiry
        // checks below depend on that.
        std::vector<std::weak_ptr<void>> members;
        std::vector<std::shared_ptr<void>> held;
        for (int i = 0; i < 4; ++i) {
            auto member = list.add(10.0f + 10.0f * i, 10.0f, dot);
            members.push_back(member);
            held.push_back(member);
        }
        held.clear();   // the list holds them alone
        std::vector<const void*> moved;
        std::vector<std::vector<int>> seen;
        bool aliveDuringItsTurn = false;
        onMove = [&](const void* member) {
            moved.push_back(member);
            // Once the second member is freed, lock gives null, which equals no member, so the
            // later turns end here too.
            if (member != members[1].lock().get()) return;
            list.kill(members[1].lock().get());
            list.kill(members[2].lock().get());
            list.collide();
            // Checked after the kill but still inside the member's own turn: the pass must hold on
            // to a member whose Move is running, even when that Move removes it from the list.
            aliveDuringItsTurn = !members[1].expired();
            // These strong copies last only until the callback returns, so they do not delay the
            // freeing that is checked after the pass.
            std::vector<std::shared_ptr<void>> now;
            for (const auto& weak : members) now.push_back(weak.lock());
            for (int i = 0; i < 4; ++i) seen.push_back(Covering(10 + 10 * i, 10, now));
        };
        list.move();
        // The callback refers to locals of this loop round and has to go before they do.
        onMove = nullptr;
        // The dots stand at 10, 20, 30 and 40. The write made during the second's turn leaves 20
        // and 30 empty, so neither the member that is still running nor the one killed ahead of
        // its turn is written.
        EXPECT_EQ(seen, (std::vector<std::vector<int>>{{0}, {}, {}, {3}}));
        EXPECT_TRUE(aliveDuringItsTurn);
        EXPECT_EQ(moved.size(), 3u) << "the pass went on past the one that left, without the one killed ahead";
        EXPECT_TRUE(members[1].expired() && members[2].expired()) << "freed once the pass is over";
        // Collide ran once, from inside the callback, and wrote the first and the fourth.
        EXPECT_EQ(ccCollisionLayers().Entries(), 2);
    }
}

TEST_F(ListCollisionTest, EveryFlipEmptiesTheLayers) {
    auto list = TParticleList::Create();
    list->AddNew(5, 5, Picture(2, 2, 0), 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    list->Collide();
    // A second Collide adds to the layers instead of replacing what the first wrote, so one
    // particle now has two entries. Only emptying the layers keeps them from growing frame by
    // frame.
    list->Collide();
    EXPECT_EQ(ccCollisionLayers().Entries(), 2) << "written twice in one frame";
    ccFlip();
    EXPECT_EQ(ccCollisionLayers().Entries(), 0);
    EXPECT_TRUE(ccCollisionLayers().Test(CollisionMask::OfRect(5, 5, 1, 1), platform::allCollisionLayers).empty());
}

}  // namespace
