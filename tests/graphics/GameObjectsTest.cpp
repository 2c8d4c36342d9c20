// Game objects leave their list once off screen and explosions once their
// life is over, also in the middle of a pass over the list: the pass goes
// on with the next member and the one leaving stays usable until its own
// turn is done. Explosions play their frames once over their life.
#include "graphics/TGameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "core/Globals.h"
#include "graphics/TExplosion.h"
#include "graphics/TExplosionList.h"
#include "graphics/TGameObjectList.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

namespace {

using platform::DrawCall;

// Runs passes over TGameObjectList and TExplosionList while their members remove themselves, and
// checks who is still listed, in what order they were reached and whether their pointers back to
// the list were cleared. Traced objects add a Visit to one shared vector on each move, which the
// first test compares with its table. Explosions are instead ticked with Manage and then drawn, so
// the recorded images show the frame of each tick. Shared pointers held by a test keep members
// readable after they have left.
struct Visit {
    int id;
    bool listed;   // still in a list after its own move
    float x;       // read after the move, when it may have left
};
// Shared by every traced object, so it has to be emptied before each case and after each test, or
// old entries would shift the indexes.
std::vector<Visit> visits;

// Notes what it sees of itself after moving, which it may do only while
// it is still alive.
class TTracedObject : public TGameObject {
public:
    explicit TTracedObject(int number) : id(number) {}
    // The base move may take the object off its list, which can hold the only reference to it. The
    // members read afterwards are valid only because the pass keeps the object alive until Move
    // returns.
    int Move() override {
        TGameObject::Move();
        visits.push_back({id, GameObjects != nullptr, x});
        return 0;
    }
    int id;
};

class GameObjectsTest : public gfxtest::EffectsTest {
protected:
    void TearDown() override {
        visits.clear();
        EffectsTest::TearDown();
    }
    // Objects held by the list alone, moving right by their own speed.
    static void Fill(TGameObjectList& list, const std::vector<float>& xs, float speed) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            auto object = std::make_shared<TTracedObject>(static_cast<int>(i));
            object->SetImage(Picture(10, 10, 1));
            object->SetPosition(xs[i], 300.0f);
            object->dx = speed;
            object->GameObjects = &list;
            list.AddLast(std::move(object));
        }
    }
    // Builds one row of 8 by 8 cells, so four frames make a pixmap 32 by 8.
    static std::shared_ptr<TGameImage> Strip(int frames) {
        auto strip = platform::Image::AnimFromPixmap(platform::Pixmap(8 * frames, 8, 0xFFFFFFFFu), 8, 8, 0, frames);
        return TGameImage::CreateFromImage(strip, u"STRIP", 1);
    }
};

TEST_F(GameObjectsTest, ObjectsThatLeaveTheScreenDropOutWhileThePassGoesOn) {
    struct Case {
        const char* name;
        std::vector<float> xs;
        float speed;
        std::vector<bool> listed;   // per object, after the pass
    };
    // The position after the move decides. 799 + 10 = 809 counts as off screen although the object
    // began inside, while 400 + 10 = 410 stays.
    const Case cases[] = {
        {"the middle one leaves", {100.0f, 800.0f, 400.0f}, 10.0f, {true, false, true}},
        {"the first and the last leave", {802.0f, 300.0f, 799.0f}, 10.0f, {false, true, false}},
        {"all leave", {801.0f, 803.0f}, 10.0f, {false, false}},
        {"none leave", {10.0f, 20.0f}, 1.0f, {true, true}},
    };
    for (const auto& c : cases) {
        visits.clear();
        TGameObjectList list;
        Fill(list, c.xs, c.speed);
        list.Move();
        // Stops the test on a mismatch, because the loop below uses the visit index to read xs and
        // listed.
        ASSERT_EQ(visits.size(), c.xs.size()) << c.name << ": every member moved once";
        // Counts the members that remain in the list, not those that have gone.
        int left = 0;
        for (std::size_t i = 0; i < visits.size(); ++i) {
            EXPECT_EQ(visits[i].id, static_cast<int>(i)) << c.name;
            EXPECT_EQ(visits[i].listed, c.listed[i]) << c.name << " object " << i;
            EXPECT_FLOAT_EQ(visits[i].x, c.xs[i] + c.speed) << c.name << ": still itself after leaving";
            left += c.listed[i] ? 1 : 0;
        }
        EXPECT_EQ(list.Count(), left) << c.name;
    }
}

TEST_F(GameObjectsTest, KillingTheListEmptiesItAndLooseObjectsKillHarmlessly) {
    TGameObjectList list;
    auto picture = Picture(10, 10, 0);
    auto first = list.AddNew(5, 6, picture);
    auto second = list.AddNew(7, 8, picture);
    EXPECT_FLOAT_EQ(first->x, 5.0f);
    EXPECT_EQ(first->w, 10) << "takes the picture's size";
    EXPECT_EQ(first->GameObjects, &list);
    list.Draw();
    EXPECT_EQ(Images().size(), 2u);
    // The result is 0 even though the two 10 by 10 pictures, at (5, 6) and (7, 8), overlap.
    EXPECT_EQ(list.Collide(), 0);
    // Both members are still held here, so their cleared back pointers can be read after the list
    // has let go of them.
    list.Kill();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(first->GameObjects, nullptr);
    EXPECT_EQ(second->GameObjects, nullptr);

    // An object that was never listed has no list to leave, so Kill has to cope with an empty back
    // pointer.
    auto loose = TGameObject::Create(picture, 1.0f, 2.0f);
    EXPECT_EQ(loose->Kill(), 0);
    auto looseBang = TExplosion::Create(picture, 1.0f, 2.0f);
    EXPECT_EQ(looseBang->Kill(), 0);
    EXPECT_FLOAT_EQ(looseBang->y, 2.0f);
}

// Both lists die at the inner brace while their members live on. The back pointers are plain
// pointers, so the lists must clear them on the way out.
TEST_F(GameObjectsTest, MembersOutliveTheirListWithoutPointingAtIt) {
    std::shared_ptr<TGameObject> object;
    std::shared_ptr<TExplosion> explosion;
    {
        TGameObjectList objects;
        TExplosionList explosions;
        object = objects.AddNew(1, 1, Picture(4, 4, 1));
        explosion = explosions.AddNew(1, 1, Picture(4, 4, 1));
    }
    EXPECT_EQ(object->GameObjects, nullptr);
    EXPECT_EQ(explosion->Explosions, nullptr);
    // Puts the object far off screen so that Move takes the leaving path, which would reach into
    // the destroyed list if the pointer had survived.
    object->x = 5000.0f;
    object->Move();
    explosion->Kill();
}

TEST_F(GameObjectsTest, ExplosionsPlayTheirFramesOnceAndLeaveWhenTheirLifeEnds) {
    struct Case {
        const char* name;
        int lengthMs;
        float delta;
        std::string frames;   // drawn after each tick; '-' once it has left
    };
    // A tick is 5 ms, so 100 ms last 20 ticks and each of the four frames gets 5. Manage runs
    // before the first draw, so frame 0 shows only four times, and tick 20 removes the explosion
    // before it is drawn. 20 ms are four ticks, or eight calls at a Delta of 0.5.
    const Case cases[] = {
        {"four frames over 20 ticks", 100, 1.0f, "0000111112222233333-"},
        {"the same life in half ticks", 20, 0.5f, "0112233-"},
        {"a life below one tick ends at the first", 3, 1.0f, "-"},
    };
    for (const auto& c : cases) {
        TExplosionList list;
        auto explosion = list.AddNew(100, 100, Strip(4));
        explosion->StartAnim(c.lengthMs, 4);
        // Delta is a global giving the share of a tick that each Manage call advances.
        Delta = c.delta;
        std::string frames;
        for (std::size_t tick = 0; tick < c.frames.size(); ++tick) {
            list.Manage();
            Gfx().Clear();
            list.Draw();
            const auto drawn = Images();
            // One character a tick works only for frame numbers below 10.
            frames += drawn.empty() ? '-' : static_cast<char>('0' + drawn[0].frame);
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(list.Count(), 0) << c.name;
        EXPECT_EQ(explosion->Explosions, nullptr) << c.name;
    }
}

TEST_F(GameObjectsTest, ExplosionsMoveScaleAndTurnEveryTickWhileOthersLeave) {
    TExplosionList list;
    auto picture = Picture(4, 4, 1);
    std::vector<std::shared_ptr<TExplosion>> members;
    // 50 ms last 10 ticks and 10 ms last 2. The short life sits in the middle, so a pass that lost
    // its place on a removal would skip the third member and leave its values behind.
    for (int life : {50, 10, 50}) {
        auto explosion = list.AddNew(0, 0, picture);
        explosion->StartAnim(life, 1);
        explosion->dx = 1.0f;
        explosion->SetupScale(0.1f, 0.1f, 1000);
        explosion->SetupRotation(2.0f, 1000, 0, 0);
        members.push_back(explosion);
    }
    for (int tick = 0; tick < 5; ++tick) list.Manage();
    EXPECT_EQ(list.Count(), 2) << "the short one left on tick 2";
    EXPECT_FALSE(list.Contains(members[1].get()));
    // Five ticks give x = 5 * 1, a scale of 1 + 5 * 0.1 = 1.5 and a rotation of 5 * 2 = 10
    // degrees.
    for (int i : {0, 2}) {
        EXPECT_FLOAT_EQ(members[i]->x, 5.0f) << i << ": managed on every tick";
        EXPECT_NEAR(members[i]->ScaleX, 1.5f, 1e-5) << i;
        EXPECT_FLOAT_EQ(members[i]->Rotation, 10.0f) << i;
    }
    // It moved on its last tick as well, and not again after leaving.
    EXPECT_FLOAT_EQ(members[1]->x, 2.0f);
}

}  // namespace
