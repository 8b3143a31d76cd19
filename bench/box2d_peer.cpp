/*
 * Rebuilds the bodies of a PeerScene inside a Box2D world and steps them there. The constructor
 * walks the scene once, making each container a static loop of edges and each other body a single
 * convex polygon; the scene is not read again after that. Lengths and velocities are converted on
 * the way in, so Step only has to advance the world.
 */
#include "bench/box2d_peer.h"

#include <box2d/box2d.h>

#include <cfloat>
#include <cmath>

namespace tolv {

namespace {

// The game's field of 192 units becomes 19.2 m, inside Box2D's tuned range of sizes.
constexpr float kMetresPerUnit = 0.1f;
constexpr float kStepsPerSecond = 120.0f;  // one game substep per step
constexpr float kStepSeconds = 1.0f / kStepsPerSecond;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// Box2D needs a category bit for the wall, whose game category is 0; no rock ignores it.
constexpr uint16 kWallCategoryBit = 0x8000;

b2Vec2 Metres(Vec2 p) {
  return b2Vec2(p.x * kMetresPerUnit, p.y * kMetresPerUnit);
}

b2Filter FilterOf(const PeerBody& body) {
  b2Filter filter;
  filter.categoryBits = body.category != 0 ? static_cast<uint16>(body.category) : kWallCategoryBit;
  // Box2D's mask names what to collide with, the scene's what to ignore, hence the complement:
  // 0x0002 becomes 0xFFFD.
  filter.maskBits = static_cast<uint16>(~body.ignoreMask);
  return filter;
}

// Shoelace sum over the closed outline; the absolute value makes it hold for either winding.
float AreaOf(const b2Vec2* points, int count) {
  float twiceArea = 0.0f;
  for (int i = 0; i < count; i++) {
    const b2Vec2& a = points[i];
    const b2Vec2& b = points[(i + 1) % count];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twiceArea) * 0.5f;
}

void AddContainer(b2World* world, const PeerBody& body) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = Metres({body.x, body.y});
  def.angle = body.angle;
  b2Body* container = world->CreateBody(&def);
  for (int i = 0; i < body.count; i++) {
    b2EdgeShape edge;
    // The modulo closes the loop: with 4 corners the last edge runs from 3 back to 0. Edges have
    // no solid interior, so rocks can lie inside the outline.
    edge.SetTwoSided(Metres(body.point[i]), Metres(body.point[(i + 1) % body.count]));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.friction = body.friction;
    fixture.filter = FilterOf(body);
    container->CreateFixture(&fixture);
  }
}

void AddPolygon(b2World* world, const PeerBody& body) {
  b2Vec2 points[kPeerMaxPoints];
  for (int i = 0; i < body.count; i++) points[i] = Metres(body.point[i]);
  b2PolygonShape polygon;
  polygon.Set(points, body.count);

  b2BodyDef def;
  def.type = body.mass == FLT_MAX ? b2_staticBody : b2_dynamicBody;
  def.position = Metres({body.x, body.y});
  def.angle = body.angle;
  def.linearVelocity = kStepsPerSecond * Metres({body.vx, body.vy});
  def.angularVelocity = body.vAngle * kStepsPerSecond;
  b2Body* rock = world->CreateBody(&def);

  b2FixtureDef fixture;
  fixture.shape = &polygon;
  // Box2D derives mass as density times area, so dividing by the area in square metres gives the
  // scene's mass back: 6 over 2 square metres is density 3.
  fixture.density = body.mass == FLT_MAX ? 0.0f : body.mass / AreaOf(points, body.count);
  fixture.friction = body.friction;
  fixture.filter = FilterOf(body);
  rock->CreateFixture(&fixture);
}

}  // namespace

Box2DPeer::Box2DPeer(const PeerScene& scene) : world_(new b2World(b2Vec2(0.0f, 0.0f))) {
  world_->SetAllowSleeping(false);
  for (int i = 0; i < scene.count; i++) {
    const PeerBody& body = scene.body[i];
    if (body.container) {
      AddContainer(world_.get(), body);
    } else {
      AddPolygon(world_.get(), body);
    }
  }
}

// Defined here because unique_ptr needs the complete b2World to delete it.
Box2DPeer::~Box2DPeer() = default;

void Box2DPeer::Step() {
  world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
}

int32_t Box2DPeer::BodyCount() const {
  return world_->GetBodyCount();
}

int32_t Box2DPeer::ContactCount() const {
  return world_->GetContactCount();
}

}  // namespace tolv
