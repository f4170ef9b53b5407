/*
 * Checks the geometry types and the way nodes use them, with results worked out by hand. The node
 * tests set position, anchor, size, scale and rotation and compare the bounding box or converted
 * points; the others call rectangles, points and transforms directly. Node rotation is in degrees
 * and clockwise, while rotatedBy() takes radians and turns counter-clockwise, and y grows upwards.
 */
#include "engine/math/geometry.h"

#include <gtest/gtest.h>

#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Compares the lower-left corner and the size with a tolerance, since scaling and rotating in
// float rarely hit the decimal values exactly.
void expectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

RefPtr<Node> nodeWith(Point position, Point anchor, Size size, float scaleX, float scaleY,
                      float rotation) {
    RefPtr<Node> node(Node::create());
    node->setPosition(position);
    node->setAnchor(anchor);
    node->setContentSize(size);
    node->setScale(scaleX, scaleY);
    node->setRotation(rotation);
    return node;
}

TEST(Geometry, BoundingBoxesFollowAnchorScaleAndClockwiseRotation) {
    struct Case {
        const char* what;
        Point position, anchor;
        Size size;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // For "scaled by 1.5" the size becomes 84 * 1.5 = 126 by 67 * 1.5 = 100.5, and half of each is
    // taken from (100, 100), giving the corner (37, 49.75). For the turn about the corner, (20, 0)
    // goes to (0, -20) and (0, 10) goes to (10, 0), so the box spans 0 to 10 across and -20 to 0
    // upwards.
    const Case cases[] = {
        {"plain node, anchor at its origin", {10, 20}, {0, 0}, {30, 40}, 1, 1, 0, {10, 20, 30, 40}},
        {"centred anchor",
         {240, 400},
         {0.5f, 0.5f},
         {25, 27.5f},
         1,
         1,
         0,
         {227.5f, 386.25f, 25, 27.5f}},
        {"shrunk to half",
         {240, 400},
         {0.5f, 0.5f},
         {25, 27.5f},
         0.5f,
         0.5f,
         0,
         {233.75f, 393.125f, 12.5f, 13.75f}},
        {"scaled by 1.5",
         {100, 100},
         {0.5f, 0.5f},
         {84, 67},
         1.5f,
         1.5f,
         0,
         {37, 49.75f, 126, 100.5f}},
        {"per-axis scale", {0, 0}, {0, 0}, {10, 10}, 2, 0.5f, 0, {0, 0, 20, 5}},
        {"quarter turn clockwise about the centre",
         {0, 0},
         {0.5f, 0.5f},
         {20, 10},
         1,
         1,
         90,
         {-5, -10, 10, 20}},
        // Clockwise: the node's x axis points down the screen at 90 degrees.
        {"quarter turn about the corner", {0, 0}, {0, 0}, {20, 10}, 1, 1, 90, {0, -20, 10, 20}},
        {"eighth turn",
         {0, 0},
         {0.5f, 0.5f},
         {10, 10},
         1,
         1,
         45,
         {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
        {"zero size", {5, 5}, {0.5f, 0.5f}, {0, 0}, 1, 1, 30, {5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(
            nodeWith(c.position, c.anchor, c.size, c.scaleX, c.scaleY, c.rotation)->boundingBox(),
            c.box);
    }
}

TEST(Geometry, AFarAnchorSwingsThePictureAroundThePivot) {
    // An arc route: pivot at (-100, 365), anchor (-3.5, 0.5), rotation -90. The picture's
    // centre comes to (-100, 701).
    RefPtr<Node> enemy = nodeWith({-100, 365}, {-3.5f, 0.5f}, {84, 67}, 1, 1, -90);
    // The anchor lies at x = -3.5 * 84 = -294 and the picture's centre at x = 42, which is 336 to
    // the right of the pivot at the same height. Turning by -90 swings that arm straight up, so
    // the centre's y is 365 + 336 = 701.
    Rect box = enemy->boundingBox();
    EXPECT_NEAR(box.midX(), -100, 1e-3);
    EXPECT_NEAR(box.midY(), 701, 1e-3);
    // The quarter turn swaps the sides of the 84 by 67 picture.
    EXPECT_NEAR(box.size.width, 67, 1e-3);
    EXPECT_NEAR(box.size.height, 84, 1e-3);
}

TEST(Geometry, ChildrenSitInTheParentsLowerLeftCornerSpace) {
    RefPtr<Node> parent = nodeWith({240, 400}, {0.5f, 0.5f}, {25, 27.5f}, 2, 2, 0);
    RefPtr<Node> child(Node::create());
    child->setPosition(12.5f, 55);
    parent->addChild(child.get());
    // The scaled parent measures 50 by 55, so its lower-left corner is at (215, 372.5). The
    // child's position (12.5, 55) doubles to (25, 110) and lands at (240, 482.5).
    Point world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 240, 1e-3);
    EXPECT_NEAR(world.y, 400 - 27.5f + 110, 1e-3);
    Point back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    parent->setRotation(90);
    Point turned = parent->convertToWorldSpace({12.5f, 27.5f});  // top centre of the parent
    // The top centre lies 13.75 above the anchor, 27.5 after scaling. The clockwise quarter turn
    // makes that upward offset point right, hence (267.5, 400).
    EXPECT_NEAR(turned.x, 240 + 27.5f, 1e-3);
    EXPECT_NEAR(turned.y, 400, 1e-3);
    parent->removeAllChildren();
}

TEST(Geometry, LayersAndScenesArePlacedByTheirCorner) {
    RefPtr<Node> node = nodeWith({10, 10}, {0.5f, 0.5f}, {100, 100}, 1, 1, 0);
    // With the anchor respected, the corner would be at (-40, -40). The flag puts the corner
    // itself at the position, though the centred anchor stays set.
    node->setIgnoresAnchorForPosition(true);
    expectRect(node->boundingBox(), {10, 10, 100, 100});
}

TEST(Geometry, RectIntersectionHasClosedEdgesAndEmptyRectsMeetNothing) {
    const Rect base{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool meets;
    };
    // Sharing an edge or just a corner counts as meeting, as {10, 10, 1, 1} shows, while a top
    // edge at -5 + 4.9 = -0.1 misses. A rectangle with a zero side meets nothing, even when it
    // lies inside the base.
    const Case cases[] = {
        {{5, 5, 10, 10}, true},     {{10, 0, 5, 5}, true},      {{10, 10, 1, 1}, true},
        {{10.01f, 0, 5, 5}, false}, {{0, -5, 10, 4.9f}, false}, {{2, 2, 1, 1}, true},
        {{0, 0, 0, 0}, false},      {{5, 5, 0, 3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base.intersects(c.other), c.meets)
            << c.other.minX() << "," << c.other.minY() << " " << c.other.size.width << "x"
            << c.other.size.height;
        // Asks the other way round as well, because the answer must not depend on which rectangle
        // is the receiver.
        EXPECT_EQ(c.other.intersects(base), c.meets);
    }
    EXPECT_FALSE(Rect{}.intersects(Rect{}));
}

TEST(Geometry, PointHelpers) {
    EXPECT_EQ(Point(3, 4).length(), 5);
    // A zero vector has no direction and comes back unchanged, where dividing by its length would
    // give NaN.
    EXPECT_EQ(Point(0, 0).normalized(), Point(0, 0));
    Point unit = Point(3, 4).normalized();
    EXPECT_NEAR(unit.x, 0.6f, 1e-6);
    EXPECT_NEAR(unit.y, 0.8f, 1e-6);
    // Counter-clockwise in radians: a bullet's direction for rotation r is (0, 1) turned by -r.
    Point direction = Point(0, 1).rotatedBy(degreesToRadians(-30));
    // Turning (0, 1) counter-clockwise by -30 degrees gives x = -sin(-30) = 0.5 and y = cos(-30),
    // about 0.866, so the vector leans to the right.
    EXPECT_NEAR(direction.x, std::sin(degreesToRadians(30)), 1e-6);
    EXPECT_NEAR(direction.y, std::cos(degreesToRadians(30)), 1e-6);
}

TEST(Geometry, TransformsComposeAndInvert) {
    AffineTransform turn{0, -1, 1, 0, 0, 0};  // clockwise quarter turn
    AffineTransform move{1, 0, 0, 1, 5, 7};
    // The right-hand transform applies first: the turn takes (1, 0) to (0, -1), and the move takes
    // that to (5, 6). In the other order the result would be (7, -6).
    Point p = (move * turn).apply({1, 0});
    EXPECT_EQ(p, Point(5, 6));
    Point back = (move * turn).inverted().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-6);
    EXPECT_NEAR(back.y, 0, 1e-6);
    // The determinant is 0, so no inverse exists. The answer is the full identity, and the
    // translation (1, 1) is dropped as well.
    EXPECT_EQ((AffineTransform{0, 0, 0, 0, 1, 1}).inverted(), AffineTransform::identity());
}

}  // namespace
}  // namespace engine
