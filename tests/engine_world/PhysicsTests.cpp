/*
 * Checks when colliders report that they have met, what point and line probes find, and the shape
 * geometry beneath both. The scene tests make their bodies, activate the scene and run frames; a
 * physics step compares the colliders and calls the trigger handlers, and a log on each body keeps
 * the names it heard. The shape tests at the end of the geometry part need no scene and call the
 * overlap functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace engine {
namespace {

// Records the trigger entries its object hears, and can react to them.
class EntryLog : public Component {
public:
    std::vector<std::string> entries;
    std::function<void(Collider2D&)> react;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        // The name is noted before react runs, so the entry is logged even when react switches the
        // other object off.
        entries.push_back(other.GetGameObject().Name());
        if (react) {
            react(other);
        }
    }
};

// The scene tests make their bodies before they activate the scene, and the order of making them
// decides the order of entries and probe results they expect. Body only points at things made in
// the world, so it must not outlive the fixture.
class PhysicsTest : public ::testing::Test {
protected:
    struct Body {
        GameObject* object;
        Collider2D* collider;
        EntryLog* log;
    };

    // Without further settings the colliders are triggers, and two circles of the default radius
    // meet when their centres are less than 0.4 apart.
    Body Circle(const std::string& name, Vector3 position, float radius = 0.2f,
                GameObject* parent = nullptr) {
        GameObject& object = world.Make(name, position, parent);
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetRadius(radius);
        return {&object, &collider, &object.AddComponent<EntryLog>()};
    }

    Body Diamond(const std::string& name, Vector3 position) {
        GameObject& object = world.Make(name, position);
        auto& collider = object.AddComponent<PolygonCollider2D>();
        collider.SetDiamond();
        return {&object, &collider, &object.AddComponent<EntryLog>()};
    }

    Physics2D& Physics() { return world.scene->System<Physics2D>(); }

    testing::WorldTestScene world;
};

using Names = std::vector<std::string>;

TEST_F(PhysicsTest, EntryIsReportedOnceToBothObjects) {
    Body shopper = Circle("shopper", {-2.0f, 0.0f});
    Body item = Circle("item", {0.0f, 0.0f});
    world.scene->Activate();
    world.Frames(2);
    EXPECT_TRUE(shopper.log->entries.empty());
    shopper.object->GetTransform().SetPosition({0.1f, 0.0f});
    // The centres are 0.1 apart for five frames, yet each side hears one entry: the start of an
    // overlap is reported, not its lasting.
    world.Frames(5);
    EXPECT_EQ(shopper.log->entries, Names{"item"});
    EXPECT_EQ(item.log->entries, Names{"shopper"});
    // Leaving and coming back is a new entry.
    shopper.object->GetTransform().SetPosition({2.0f, 0.0f});
    // This frame lets a physics step see the two apart. Moved away and back between two steps,
    // they would look as if they had never parted.
    world.Frame();
    shopper.object->GetTransform().SetPosition({0.0f, 0.1f});
    world.Frame();
    EXPECT_EQ(shopper.log->entries, (Names{"item", "item"}));
}

TEST_F(PhysicsTest, SwitchingOffLeavesTheOverlapAndSwitchingOnEntersAgain) {
    Body shopper = Circle("shopper", {0.0f, 0.0f});
    Body item = Circle("item", {0.1f, 0.0f});
    world.scene->Activate();
    world.Frame();
    ASSERT_EQ(item.log->entries.size(), 1u);
    item.object->SetActive(false);
    // The overlap is gone as soon as the object is switched off, before another step runs.
    EXPECT_FALSE(Physics().AreOverlapping(*shopper.collider, *item.collider));
    world.Frame();
    item.object->SetActive(true);
    world.Frame();
    EXPECT_EQ(shopper.log->entries, (Names{"item", "item"}));
    // Disabling just the collider does the same.
    item.collider->SetEnabled(false);
    world.Frame();
    item.collider->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(shopper.log->entries.size(), 3u);
}

TEST_F(PhysicsTest, NothingEntersWhileTimeIsFrozen) {
    Body shopper = Circle("shopper", {0.0f, 0.0f});
    Body item = Circle("item", {5.0f, 0.0f});
    world.scene->Activate();
    world.Frame();
    world.context.time.SetTimeScale(0.0f);
    // The circles still overlap when time runs again, so the entry comes late but is not lost.
    item.object->GetTransform().SetPosition({0.1f, 0.0f});
    world.Frames(3);
    EXPECT_TRUE(shopper.log->entries.empty());
    world.context.time.SetTimeScale(1.0f);
    world.Frame();
    EXPECT_EQ(shopper.log->entries, Names{"item"});
}

TEST_F(PhysicsTest, PartsOfOneFigureDoNotMeet) {
    Body shopper = Circle("shopper", {0.0f, 0.0f});
    // Two kinds of belonging together are covered: the trolley is a child object, and the second
    // circle sits on the shopper itself. The three circles overlap, so only the kinship keeps them
    // quiet.
    Body trolley = Circle("trolley", {0.1f, 0.0f}, 0.2f, shopper.object);
    auto& second = shopper.object->AddComponent<CircleCollider2D>();
    second.SetRadius(0.3f);
    world.scene->Activate();
    world.Frames(2);
    EXPECT_TRUE(shopper.log->entries.empty());
    EXPECT_TRUE(trolley.log->entries.empty());
}

TEST_F(PhysicsTest, NonTriggerPairsDoNotReportButMeetTriggers) {
    Body a = Circle("a", {0.0f, 0.0f});
    Body b = Circle("b", {0.1f, 0.0f});
    Body c = Circle("c", {0.0f, 0.1f});
    // One trigger in a pair is enough for both sides to hear of it. a and b overlap, but neither
    // is a trigger, so they miss each other and both meet c.
    a.collider->SetIsTrigger(false);
    b.collider->SetIsTrigger(false);
    world.scene->Activate();
    world.Frame();
    EXPECT_EQ(a.log->entries, Names{"c"});
    EXPECT_EQ(b.log->entries, Names{"c"});
    EXPECT_EQ(c.log->entries, (Names{"a", "b"}));
}

// The shopper collects an item: the item is switched off by the first
// handler, so it hears nothing more, and later pairs of it are not reported.
TEST_F(PhysicsTest, AHandlerThatSwitchesAColliderOffStopsItsPendingEntries) {
    Body shopper = Circle("shopper", {0.0f, 0.0f});
    Body item = Circle("item", {0.1f, 0.0f});
    Body till = Circle("till", {0.0f, 0.1f});
    // This runs inside the shopper's own handler, in the middle of the pair of shopper and item:
    // the item's turn has not come yet when it is switched off.
    shopper.log->react = [](Collider2D& other) {
        if (other.CompareTag("I")) {
            other.GetGameObject().SetActive(false);
        }
    };
    item.object->SetTag("I");
    world.scene->Activate();
    world.Frame();
    EXPECT_EQ(shopper.log->entries, (Names{"item", "till"}));
    EXPECT_TRUE(item.log->entries.empty());
    // The item and the till are about 0.14 apart and would meet as well; that the till hears just
    // the shopper shows that the later pair was dropped.
    EXPECT_EQ(till.log->entries, Names{"shopper"});
}

TEST_F(PhysicsTest, ProbesReturnTheFirstColliderInActivationOrder) {
    Body spillage = Diamond("spillage", {0.0f, 0.25f});
    Body item = Circle("item", {0.0f, 0.25f});
    world.scene->Activate();
    const Vector2 point{0.0f, 0.25f};
    // No frame has run yet: probes work from activation on. The linecast below has no length and
    // acts as a point probe.
    EXPECT_EQ(Physics().OverlapPoint(point), spillage.collider);
    EXPECT_EQ(Physics().Linecast(point, point).collider, spillage.collider);
    EXPECT_EQ(Physics().OverlapPointAll(point),
              (std::vector<Collider2D*>{spillage.collider, item.collider}));
    // Enabled again, a collider goes to the back of the order.
    spillage.collider->SetEnabled(false);
    spillage.collider->SetEnabled(true);
    EXPECT_EQ(Physics().OverlapPoint(point), item.collider);
    EXPECT_EQ(Physics().OverlapPoint({3.0f, 3.0f}), nullptr);
    EXPECT_FALSE(Physics().Linecast({3.0f, 3.0f}, {3.0f, 3.0f}));
}

TEST_F(PhysicsTest, IgnoreProbesLayerKeepsAColliderOutOfProbesButNotEntries) {
    Body shopper = Circle("shopper", {0.0f, 0.25f});
    shopper.collider->SetLayer(Physics2D::kIgnoreProbesLayer);
    Body person = Diamond("person", {0.0f, 0.25f});
    world.scene->Activate();
    EXPECT_EQ(Physics().OverlapPoint({0.0f, 0.25f}), person.collider);
    // With the wider mask the shopper is no longer skipped and, activated first, it is found
    // first.
    EXPECT_EQ(Physics().OverlapPoint({0.0f, 0.25f}, Physics2D::kAllLayers), shopper.collider);
    world.Frame();
    EXPECT_EQ(shopper.log->entries, Names{"person"});
}

TEST_F(PhysicsTest, LinecastFindsTheNearestEntry) {
    // Made first, so an answer by activation order would be this circle. The nearer one spans x
    // from 1 to 2, and the line of length 4 enters it at x = 1, a fraction of 0.25.
    Circle("far", {3.0f, 0.0f}, 0.5f);
    Body near = Circle("near", {1.5f, 0.0f}, 0.5f);
    world.scene->Activate();
    const RaycastHit2D hit = Physics().Linecast({0.0f, 0.0f}, {4.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near.collider);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);
    EXPECT_FALSE(Physics().Linecast({0.0f, 2.0f}, {4.0f, 2.0f}));
}

TEST_F(PhysicsTest, ShapesFollowTransformAndOffset) {
    GameObject& parent = world.Make("parent", {2.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // Make takes a world position even with a parent, so the box is centred on (2, 0); read as a
    // local position it would end up at (6, 0).
    GameObject& child = world.Make("box", {2.0f, 0.0f, 0.0f}, &parent);
    child.GetTransform().SetLocalRotation(45.0f);
    auto& box = child.AddComponent<BoxCollider2D>();
    box.SetSize({1.0f, 1.0f});
    auto& circle = child.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.25f);
    circle.SetOffset({1.0f, 0.0f});
    world.scene->Activate();
    // The box is a diamond of half-diagonal sqrt(2)/2 * 2 around (2, 0).
    EXPECT_TRUE(box.OverlapPoint({2.0f, 1.35f}));
    EXPECT_FALSE(box.OverlapPoint({2.0f, 1.5f}));
    // This point is 0.95 from the centre on both axes: inside an unturned square of half side 1,
    // but outside the diamond, as 0.95 + 0.95 is more than 1.414.
    EXPECT_FALSE(box.OverlapPoint({2.95f, 0.95f}));
    // The offset turns and grows with the object: centre (2 + 2cos45, 2sin45), radius 0.5.
    EXPECT_TRUE(circle.OverlapPoint({3.414f, 1.414f + 0.45f}));
    EXPECT_FALSE(circle.OverlapPoint({3.414f, 1.414f + 0.55f}));
}

struct OverlapCase {
    const char* name;
    WorldShape2D a;
    WorldShape2D b;
    bool overlaps;
};

WorldShape2D CircleShape(Vector2 center, float radius) {
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    // No collider fills in this shape, so the bounds have to be worked out here, once the fields
    // are set.
    shape.UpdateBounds();
    return shape;
}

WorldShape2D PolygonShape(std::vector<Vector2> points) {
    WorldShape2D shape;
    shape.kind = WorldShape2D::Kind::Polygon;
    shape.points = std::move(points);
    shape.UpdateBounds();
    return shape;
}

// A diamond one unit wide and half a unit high, like a cell of the isometric grid, centred on (x,
// y) and listed anticlockwise from its bottom vertex.
WorldShape2D Cell(float x, float y) {
    return PolygonShape({{x, y - 0.25f}, {x + 0.5f, y}, {x, y + 0.25f}, {x - 0.5f, y}});
}

TEST(WorldShape2D, OverlapIsStrict) {
    // The circle at x = 0.6 with radius 0.1 just reaches the vertex at 0.5, which does not count;
    // the one at 0.55 goes on to 0.45. The nested squares have no crossing edges, so containment
    // matters too. The L holds the square in its notch, where the bounds overlap but the shapes do
    // not.
    const OverlapCase cases[] = {
        {"neighbouring cells share an edge", Cell(0, 0), Cell(0.5f, 0.25f), false},
        {"cells touching at a vertex", Cell(0, 0), Cell(1.0f, 0.0f), false},
        {"the same cell twice", Cell(0, 0), Cell(0, 0), true},
        {"half a cell over", Cell(0, 0), Cell(0.25f, 0.125f), true},
        {"circles touching", CircleShape({0, 0}, 0.5f), CircleShape({1, 0}, 0.5f), false},
        {"circles overlapping", CircleShape({0, 0}, 0.5f), CircleShape({0.9f, 0}, 0.5f), true},
        {"circle inside a cell", Cell(0, 0), CircleShape({0, 0}, 0.05f), true},
        {"circle touching a vertex", Cell(0, 0), CircleShape({0.6f, 0}, 0.1f), false},
        {"circle over a vertex", Cell(0, 0), CircleShape({0.55f, 0}, 0.1f), true},
        {"small square inside a big one", PolygonShape({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}),
         PolygonShape({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}), true},
        {"boxes sharing part of an edge", PolygonShape({{0, 0}, {2, 0}, {2, 1}, {0, 1}}),
         PolygonShape({{1, 0}, {3, 0}, {3, 1}, {1, 1}}), true},
        {"concave L around a square it does not hold",
         PolygonShape({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}),
         PolygonShape({{1.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 2.5f}, {1.5f, 2.5f}}), false},
        {"a polygon of two points meets nothing", PolygonShape({{0, 0}, {1, 1}}),
         CircleShape({0.5f, 0.5f}, 1.0f), false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps) << c.name;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(WorldShape2D, PointsOnTheOutlineAreInside) {
    // On the cell's edge |x| / 0.5 + |y| / 0.25 is 1, as for (0.25, 0.125), and that still counts
    // as inside, unlike in Overlaps(). (0.26, 0.13) gives 1.04 and is out.
    const WorldShape2D cell = Cell(0, 0);
    EXPECT_TRUE(cell.ContainsPoint({0.0f, 0.0f}));
    EXPECT_TRUE(cell.ContainsPoint({0.5f, 0.0f}));
    EXPECT_TRUE(cell.ContainsPoint({0.25f, 0.125f}));
    EXPECT_FALSE(cell.ContainsPoint({0.26f, 0.13f}));
    const WorldShape2D circle = CircleShape({1, 1}, 0.5f);
    EXPECT_TRUE(circle.ContainsPoint({1.5f, 1.0f}));
    EXPECT_FALSE(circle.ContainsPoint({1.51f, 1.0f}));
}

// A trigger mask works like a collision matrix: a pair meets only when each
// side's mask holds the other's layer, whichever of the two was enabled first.
TEST_F(PhysicsTest, TriggerMasksKeepLayersApart) {
    Body till = Circle("till", {0.0f, 0.0f});
    Body shopper = Circle("shopper", {-3.0f, 0.0f});
    Body passerBy = Circle("passer-by", {3.0f, 0.0f});
    Body nosy = Circle("nosy", {0.0f, 3.0f});
    shopper.collider->SetLayer(2);
    passerBy.collider->SetLayer(3);
    // Only bit 2 is set, so the till's mask keeps out the passer-by on layer 3. Nosy's layer 2
    // would pass, but nosy's own mask leaves out the till's layer 0.
    till.collider->SetTriggerMask(1u << 2);
    nosy.collider->SetLayer(2);
    nosy.collider->SetTriggerMask(~(1u << 0));  // it does not meet the till's layer
    world.scene->Activate();
    world.Frame();
    for (Body* body : {&shopper, &passerBy, &nosy}) {
        // The three land on one point, about 0.07 from the till, so the four circles all overlap
        // and the masks alone decide who meets.
        body->object->GetTransform().SetPosition({0.05f, 0.05f});
    }
    world.Frames(2);
    EXPECT_EQ(till.log->entries, Names{"shopper"});
    EXPECT_EQ(passerBy.log->entries, (Names{"shopper", "nosy"})) << "its own mask is open";
    EXPECT_EQ(nosy.log->entries, (Names{"shopper", "passer-by"})) << "but not the till";
    EXPECT_FALSE(Physics().AreOverlapping(*till.collider, *passerBy.collider));

    // Opening the mask lets the overlap begin at the next step.
    till.collider->SetTriggerMask(Physics2D::kAllLayers);
    world.Frame();
    // The passer-by enters without having moved. Nosy stays out because of its own mask, and the
    // shopper's lasting overlap is not reported again.
    EXPECT_EQ(till.log->entries, (Names{"shopper", "passer-by"}));
}

}  // namespace
}  // namespace engine
