#include "app/TrackSteering.h"

#include <algorithm>
#include <cmath>

#include "app/AutopilotScreens.h"
#include "boosters/Booster.h"
#include "boosters/BoosterButton.h"
#include "boosters/BoosterEffects.h"
#include "content/screens/UiPaths.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "level/BallController.h"
#include "level/CameraFollow.h"
#include "level/SpikeWall.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"

namespace app {
namespace {

namespace paths = content::ui_paths;

// Driving: the fastest the ball is asked to roll, the slowest it keeps in turns, before gaps and over the
// finish, and how hard a difference between the wanted and the actual velocity pushes the stick.
constexpr float kCruiseSpeed = 9.0f;
constexpr float kTurnSpeed = 4.5f;
constexpr float kHopSpeed = 6.0f;
constexpr float kFinishSpeed = 3.5f;
constexpr float kVelocityGain = 0.6f;
// Hands late by a reaction time overshoot a quick correction: a newcomer corrects more gently.
constexpr float kNewcomerGain = 0.45f;
// How far ahead along the centre line the ball aims, at rest and per unit of speed.
constexpr float kAimAhead = 2.0f;
constexpr float kAimPerSpeed = 0.35f;
// How far ahead a bend or a gap starts slowing the ball.
constexpr float kBrakeAhead = 9.0f;
// A hop is pressed when the hop point is this close (plus what the ball covers in this time; a newcomer
// learns to press its reaction time earlier still).
constexpr float kHopReach = 0.6f;
constexpr float kHopLead = 0.08f;
// A newcomer's wander: the share of the safe half-width it strays by at most, how fast it drifts from side
// to side, and how long it keeps to one side (seconds, at least and at most).
constexpr float kWanderShare = 0.3f;
constexpr float kWanderRate = 0.5f;
constexpr double kWanderHoldMin = 1.5;
constexpr double kWanderHoldMax = 3.5;
// Narrow stretches (rails) are taken at this speed, from this far ahead, when the safe half-width is
// under kNarrowWidth; jumpers multiply the push, so the ball rolls no faster than kJumperSpeed on them.
constexpr float kNarrowSpeed = 4.0f;
constexpr float kNarrowWidth = 0.5f;
constexpr float kNarrowAhead = 5.0f;
constexpr float kJumperSpeed = 6.0f;
// Hazards are looked at from this far ahead; a shield is switched on from kShieldAhead before a plank or a
// turnstile.
constexpr float kHazardAhead = 12.0f;
constexpr float kShieldAhead = 8.0f;
// A hazard's nearest centre-line point may lie this far from the piece along the line.
constexpr float kHazardBehind = 6.0f;
// Passing a wall: the ball's half-size plus room to spare, the wall's depth either side of its middle, and
// the slowest the pass is planned at (a waiting ball still expects to move off).
constexpr float kWallClearance = 0.5f + 0.25f;
constexpr float kWallDepth = 0.6f + 0.5f;
constexpr float kPlanSpeed = 2.0f;
// Walls are planned for from this far ahead and passed at this speed at most; a lane beside one keeps this
// far from the track's edge.
constexpr float kWallAhead = 7.0f;
constexpr float kNewcomerWallAhead = 14.0f;
constexpr float kWallSpeed = 5.5f;
constexpr float kWallEdgeMargin = 0.5f + 0.3f;
// The least room between a lane the newcomer keeps to and the furthest a wall ever slides: the ball's half-size
// and a little more.
constexpr float kNewcomerWallRoom = 0.5f + 0.1f;
// Further than this from its lane, the ball is still crossing over to it, at this speed; it aims to be in
// the lane this far before the wall's face, then this far past the wall.
constexpr float kWallOffLane = 0.3f;
constexpr float kWallCrossSpeed = 3.0f;
constexpr float kWallLaneLead = 1.0f;
// Waiting for a wall's lane to open or a running shield to end, the ball holds back this far before the
// wall or the next shield pick-up, from kBoosterWait before the pick-up.
constexpr float kHoldBack = 2.5f;
constexpr float kBoosterWait = 8.0f;
// A ball asked to roll at least kBlockedWant that gets on slower than kBlockedSpeed the way it is sent, for
// kBlockedTime on end, is held by something on the track (the boards of a broken plank pile up in front of a
// ball pushing them along): it hops over what holds it when that is loose, or low: nothing kHopClears above
// the ball's bottom within kHopLooks of its front. A fixed piece that high is no hop (and a ball hopping at a
// wall climbs it on its spin).
constexpr float kBlockedWant = 3.0f;
constexpr float kBlockedSpeed = 1.0f;
constexpr double kBlockedTime = 0.3;
constexpr float kHopClears = 0.65f;
constexpr float kHopLooks = 0.5f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The turn of the centre line over the next `ahead` units from point `i`, in degrees.
float TurnAhead(const content::TrackPath& path, size_t i, float ahead) {
  const auto& p = path.points;
  if (i + 1 >= p.size()) return 0;
  Vec3 first = Flat(p[i + 1].position - p[i].position).Normalized();
  float turn = 0, walked = 0;
  for (size_t k = i + 1; k + 1 < p.size() && walked < ahead; ++k) {
    Vec3 step = Flat(p[k + 1].position - p[k].position);
    walked += step.Magnitude();
    float cos = Mathf::Clamp(Vec3::Dot(first, step.Normalized()), -1.0f, 1.0f);
    turn = std::max(turn, std::acos(cos) * Mathf::Rad2Deg);
  }
  return turn;
}

// How far a wall moving towards `target` at `speed` and turning back at each end is from `start`, `t`
// seconds on, along the line from `start` to `end`; `at` is where it is now.
float WallTravelAt(Vec3 start, Vec3 end, Vec3 at, Vec3 target, float speed, float t) {
  const float span = (end - start).Magnitude();
  if (span < 1e-4f || speed <= 0) return 0;
  const float now = Mathf::Clamp((at - start).Magnitude(), 0.0f, span);
  const bool outward = (target - end).SqrMagnitude() < (target - start).SqrMagnitude();
  // Unfolded, the shuttle is a walk round a loop twice the span long.
  float loop = std::fmod((outward ? now : 2 * span - now) + speed * t, 2 * span);
  return loop <= span ? loop : 2 * span - loop;
}

}  // namespace

TrackSteering::TrackSteering(Pilot pilot, uint64_t seed)
    : pilot_(pilot),
      random_(static_cast<uint32_t>(seed ^ (seed >> 32))),
      hands_(random_.Uniform(0.0, KeyHands::kHold)),
      thumb_(seed) {}

void TrackSteering::NewLevel() {
  pathIndex_ = 0;
  onTrack_ = false;
  blockedSince_ = -1;
}

void TrackSteering::ReadHazards(content::TrackPath& path) {
  hazardsOf_ = &path;
  pathAlong_.assign(path.points.size(), 0.0f);
  for (size_t i = 1; i < path.points.size(); ++i)
    pathAlong_[i] = pathAlong_[i - 1] + (path.points[i].position - path.points[i - 1].position).Magnitude();
  hazards_.clear();
  for (const content::TrackHazard& noted : path.hazards) {
    Hazard& h = hazards_.emplace_back();
    static_cast<content::TrackHazard&>(h) = noted;
    if (h.kind != content::TrackHazard::Kind::Wall) continue;
    h.reach = kWallDepth;
    // A sliding wall swaps its ends each time it turns: they are taken as they stand when first seen.
    const auto* wall = h.object ? h.object->GetComponent<SpikeWall>() : nullptr;
    const Vec3 p = h.object ? h.object->transform().position() : Vec3{};
    h.from = !wall || wall->isStatic ? p : wall->startPos;
    h.to = !wall || wall->isStatic ? p : wall->targetPos;
  }
}

void TrackSteering::Steer(content::TrackPath& path, GameObject& ball, double& nextPressAt) {
  if (hazardsOf_.Get() != &path) ReadHazards(path);
  const Vec3 at = ball.transform().position();
  lastBallPosition_ = at;
  pathIndex_ = path.Nearest(at, pathIndex_, onTrack_);
  onTrack_ = true;

  WatchShieldCount();
  const double now = engine::World::InScope().time();
  Wander(now);
  auto* body = ball.GetComponent<Rigidbody>();
  const Vec3 velocity = body ? Flat(body->velocity()) : Vec3{};
  Drive drive = FollowLine(path, at, velocity.Magnitude(), wander_);
  const bool wantShield = MeetHazards(path, ball, at, velocity, drive);

  // A shield from the HUD takes a tap: the expert's thumb leaves the stick for it and comes back the next frame;
  // a newcomer taps with the other hand, the one on the screen only once the need has shown for a reaction time.
  if (!wantShield) shieldWantedAt_ = -1;
  else if (shieldWantedAt_ < 0) shieldWantedAt_ = now;
  const double tapLate = pilot_ == Pilot::Thumb ? ThumbHands::kReaction : 0;
  if (wantShield && now >= nextPressAt && now - shieldWantedAt_ >= tapLate) {
    if (GameObject* shield = AutopilotScreens::ShownButton(paths::kShieldButton)) {
      if (pilot_ == Pilot::Expert) joystick_.Release();
      engine::PressWidget(*shield);
      nextPressAt = now + AutopilotScreens::kPressPause;
      return;
    }
  }

  // Ask for a velocity towards the aim point; the stick gives the difference. A jumper multiplies every
  // push, so the stick is eased off by as much.
  auto* control = ball.GetComponent<BallController>();
  const float multiplier = control ? std::max(control->speedMulti, 1.0f) : 1.0f;
  const Vec3 aim = drive.toAim.SqrMagnitude() > 1e-6f ? drive.toAim.Normalized() : Vec3{};
  const float gain = Person() ? kNewcomerGain : kVelocityGain;
  const Vec3 push = (aim * drive.speed - velocity) * (gain / multiplier);

  // Hop at the edge of a gap.
  const bool grounded = control && control->IsGrounded();
  const double reaction = pilot_ == Pilot::Newcomer ? KeyHands::kReaction
                          : pilot_ == Pilot::Thumb  ? ThumbHands::kReaction
                                                    : 0;
  const float lead = kHopLead + static_cast<float>(reaction);
  const bool blocked = Blocked(control, drive, aim, velocity, now);
  Act(push, grounded && (blocked || drive.hopDistance <= kHopReach + lead * velocity.Magnitude()));
}

bool TrackSteering::Blocked(const BallController* control, const Drive& drive, Vec3 aim, Vec3 velocity,
                            double now) {
  const bool held = control && control->canInput && control->IsGrounded() && drive.speed >= kBlockedWant &&
                    Vec3::Dot(velocity, aim) < kBlockedSpeed;
  if (!held) {
    blockedSince_ = -1;
    return false;
  }
  if (blockedSince_ < 0) blockedSince_ = now;
  if (now - blockedSince_ < kBlockedTime) return false;
  blockedSince_ = -1;
  const float radius = control->CurrentRadius();
  const Vec3 over = control->transform().position() + Vec3::Up() * (kHopClears - radius);
  RaycastHit hit;
  if (!Physics::Raycast(over, aim, hit, radius + kHopLooks)) return true;
  const Rigidbody* loose = hit.collider ? hit.collider->attachedRigidbody() : nullptr;
  return loose && !loose->isKinematic();
}

void TrackSteering::Wander(double now) {
  if (!Person()) return;
  if (now >= wanderAt_) {
    wanderTo_ = random_.Uniform(-1.0f, 1.0f);
    wanderAt_ = now + random_.Uniform(kWanderHoldMin, kWanderHoldMax);
  }
  wander_ = Mathf::MoveTowards(wander_, wanderTo_, kWanderRate * Time::deltaTime());
}

bool TrackSteering::Sees(Vec3 p, Vec3 ball) const {
  if (pilot_ == Pilot::Expert) return true;
  if ((p - ball).SqrMagnitude() > kSight * kSight) return false;
  const Camera* camera = Camera::main();
  return !camera || Vec3::Dot(p - camera->transform().position(), camera->transform().forward()) > 0;
}

TrackSteering::Drive TrackSteering::FollowLine(const content::TrackPath& path, Vec3 at, float speed, float wander) const {
  const auto& points = path.points;
  Drive drive;
  // Aim at a point ahead on the centre line; a booster on the way is aimed at itself so the ball takes it.
  const float aimDistance = kAimAhead + kAimPerSpeed * speed;
  size_t aim = pathIndex_;
  float walked = 0;
  while (aim + 1 < points.size() && walked < aimDistance) {
    walked += Flat(points[aim + 1].position - points[aim].position).Magnitude();
    ++aim;
    if (points[aim].flags & content::TrackPoint::Booster) break;
  }
  Vec3 aimAt = points[aim].position;
  if (wander != 0 && aim + 1 < points.size()) {
    const Vec3 along = Flat(points[aim + 1].position - aimAt).Normalized();
    aimAt += Vec3{along.z, 0, -along.x} * (wander * kWanderShare * points[aim].width);
  }
  drive.toAim = Flat(aimAt - at);
  if (drive.toAim.SqrMagnitude() < 1e-4f) drive.toAim = Flat(points.back().position - at);

  // Slow down before bends, gaps, narrow stretches and the finish, and when the ball has strayed.
  const float turn = TurnAhead(path, pathIndex_, kBrakeAhead);
  drive.speed = Mathf::Lerp(kCruiseSpeed, kTurnSpeed, Mathf::Clamp01(turn / 60.0f));
  drive.hopDistance = INFINITY;
  bool finishAhead = false, narrowAhead = false;
  walked = 0;
  for (size_t k = pathIndex_; k < points.size() && walked < kBrakeAhead; ++k) {
    // How far the gap's edge is along the track: a ball off to one side is no further from the edge.
    if ((points[k].flags & content::TrackPoint::Hop) && drive.hopDistance == INFINITY && k + 1 < points.size())
      drive.hopDistance =
          std::max(Vec3::Dot(Flat(points[k].position - at),
                             Flat(points[k + 1].position - points[k].position).Normalized()),
                   0.0f);
    finishAhead |= (points[k].flags & content::TrackPoint::Finish) || k + 1 == points.size();
    narrowAhead |= walked < kNarrowAhead && points[k].width < kNarrowWidth;
    if (k + 1 < points.size()) walked += Flat(points[k + 1].position - points[k].position).Magnitude();
  }
  if (drive.hopDistance < kBrakeAhead) drive.speed = std::min(drive.speed, kHopSpeed);
  if (narrowAhead) drive.speed = std::min(drive.speed, kNarrowSpeed);
  // The stick goes dead at the finish, so the ball must cross it slowly enough to stop on the run-out.
  if (finishAhead) drive.speed = std::min(drive.speed, kFinishSpeed);
  const float width = std::max(points[pathIndex_].width, 0.5f);
  const float offCentre = Flat(at - points[pathIndex_].position).Magnitude();
  if (offCentre > 0.6f * width) drive.speed = std::min(drive.speed, kTurnSpeed);
  return drive;
}

void TrackSteering::WatchShieldCount() {
  const GameObject* button = AutopilotScreens::Find(paths::kShieldButton);
  const auto* count = button ? button->GetComponent<BoosterButton>() : nullptr;
  const bool counting = count && count->isCount;
  if (counting && !shieldCounting_) shieldCountEnds_ = engine::World::InScope().time() + count->useTime;
  shieldCounting_ = counting;
}

bool TrackSteering::MeetHazards(const content::TrackPath& path, GameObject& ball, Vec3 at, Vec3 velocity,
                            Drive& drive) const {
  auto* effects = ball.GetComponent<BoosterEffects>();
  auto has = [effects](PickType type) {
    if (!effects) return false;
    const auto it = effects->effectsStatus.find(type);
    return it != effects->effectsStatus.end() && it->second;
  };
  bool wantShield = false;
  const double now = engine::World::InScope().time();
  // Slow hands need a long run-up to a wall's lane.
  const float wallAhead = Person() ? kNewcomerWallAhead : kWallAhead;
  const Hazard* nearestWall = nullptr;
  const Hazard* holdFor = nullptr;
  float nearestWallAhead = INFINITY;
  for (const Hazard& h : hazards_) {
    GameObject* piece = h.object.Get();
    // Only the stretch of track the ball is on: a piece on a later or earlier leg may lie close by.
    const float alongLine = pathAlong_[h.pathIndex] - pathAlong_[pathIndex_];
    if (!piece || alongLine < -kHazardBehind || alongLine > kHazardAhead + kHazardBehind) continue;
    const Transform& t = piece->transform();
    if (!Sees(t.position(), at)) continue;
    const float ahead = Vec3::Dot(Flat(t.position() - at), h.forward);
    // Much further along the line than straight ahead: a turn lies between, the piece is on the next leg.
    if (ahead < -h.reach - 0.5f || ahead > kHazardAhead || alongLine > ahead + kHazardBehind / 2) continue;
    switch (h.kind) {
      case Hazard::Kind::Plank:
        // Only a shielded ball breaks through the boards.
        wantShield |= ahead < kShieldAhead && !has(PickType::Shield);
        break;
      case Hazard::Kind::Turnstile:
        if (!has(PickType::Increase) && !has(PickType::Shield)) wantShield |= ahead < kShieldAhead;
        break;
      case Hazard::Kind::ShieldBooster:
        // A countdown the HUD started for a shield runs to its end even when that shield ended early, and
        // then ends whatever shield runs: a new one is taken only once the last count has run out.
        if (now < shieldCountEnds_ && ahead > 0 && ahead < kBoosterWait && !piece->GetComponent<::Booster>()->pickUp)
          holdFor = &h;
        break;
      case Hazard::Kind::Jumper:
        drive.speed = std::min(drive.speed, kJumperSpeed);
        break;
      case Hazard::Kind::Rails:
        drive.speed = std::min(drive.speed, kNarrowSpeed);
        break;
      case Hazard::Kind::Wall:
        if (ahead > -h.reach && ahead < wallAhead && ahead < nearestWallAhead && !has(PickType::Shield)) {
          nearestWallAhead = ahead;
          nearestWall = &h;
        }
        break;
    }
  }
  // A wall with no lane open calls for a shield as much as waiting does.
  if (nearestWall)
    wantShield |= !PassWall(*nearestWall, path.points[nearestWall->pathIndex].position, at, velocity, drive);
  // Waiting comes before anything the pieces beyond would ask.
  if (holdFor) {
    const Transform& t = holdFor->object->transform();
    HoldBack(Vec3::Dot(Flat(t.position() - at), holdFor->forward), holdFor->forward, drive);
  }
  return wantShield;
}

bool TrackSteering::PassWall(const Hazard& wall, Vec3 lineAtWall, Vec3 at, Vec3 velocity, Drive& drive) const {
  const auto* spikes = wall.object->GetComponent<SpikeWall>();
  const Transform& t = wall.object->transform();
  const Vec3 forward = wall.forward, right = {forward.z, 0, -forward.x};
  const float ahead = Vec3::Dot(Flat(t.position() - at), forward);
  const float lateral = Vec3::Dot(Flat(at - wall.centre), right);
  // Where the wall will be while the ball passes it, at the speed the ball is likely to have.
  const float speed = std::max(Vec3::Dot(velocity, forward), kPlanSpeed);
  const float enter = std::max(ahead - kWallDepth, 0.0f) / speed, leave = (ahead + kWallDepth) / speed;
  const Vec3 along = wall.to - wall.from;
  const float span = along.Magnitude();
  const Vec3 unit = span > 1e-4f ? along / span : Vec3{};
  const float base = Vec3::Dot(wall.from - wall.centre, right);
  float low = INFINITY, high = -INFINITY;
  constexpr int kSamples = 6;
  for (int i = 0; i <= kSamples; ++i) {
    const float when = Mathf::Lerp(enter, leave, static_cast<float>(i) / kSamples);
    const float travel = spikes && !spikes->isStatic
                             ? WallTravelAt(wall.from, wall.to, t.position(), spikes->targetPos, spikes->speed, when)
                             : Vec3::Dot(t.position() - wall.from, unit);
    const float centre = base + travel * Vec3::Dot(unit, right);
    low = std::min(low, centre);
    high = std::max(high, centre);
  }
  // The centre line keeps to a lane that is free whatever the wall does; it is kept while the wall stays
  // clear of it. Otherwise the lane beside the wall that is open when the ball gets there is taken.
  const float edge = wall.trackHalfWidth - kWallEdgeMargin;
  const float line = Vec3::Dot(Flat(lineAtWall - wall.centre), right);
  const float reachOut = wall.wallHalfWidth + kWallClearance;
  const float leftLane[2] = {-edge, low - reachOut};
  const float rightLane[2] = {high + reachOut, edge};
  const float leftRoom = leftLane[1] - leftLane[0], rightRoom = rightLane[1] - rightLane[0];
  const bool leftOpen = leftRoom > 0, rightOpen = rightRoom > 0;
  // A newcomer cannot time a wall: it keeps to a lane the wall never reaches whenever there is one.
  const float never = wall.wallHalfWidth + kNewcomerWallRoom;
  const float fromAt = Vec3::Dot(wall.from - wall.centre, right), toAt = Vec3::Dot(wall.to - wall.centre, right);
  const bool lineSafe = line < std::min(fromAt, toAt) - never || line > std::max(fromAt, toAt) + never;
  const bool lineClear =
      (Person() && lineSafe) || line < low - reachOut || line > high + reachOut;
  float target = line;
  if (!lineClear) {
    // The open lane nearer the ball; the roomier one when both are open or both shut.
    bool goLeft = leftRoom >= rightRoom;
    if (leftOpen && rightOpen)
      goLeft = std::fabs(lateral - (leftLane[0] + leftLane[1]) / 2) <
               std::fabs(lateral - (rightLane[0] + rightLane[1]) / 2);
    const float* lane = goLeft ? leftLane : rightLane;
    target = (lane[0] + lane[1]) / 2;
  }
  // Head for the lane at the wall itself, so the ball is in it before it gets there, and slow down while
  // it still has to get across.
  const float wallAlong = Vec3::Dot(Flat(t.position() - wall.centre), forward);
  const float ballAlong = Vec3::Dot(Flat(at - wall.centre), forward);
  const float front = wallAlong - kWallDepth - kWallLaneLead;
  const float aimAlong = ballAlong < front - kWallLaneLead ? front : wallAlong + kWallDepth + kWallLaneLead;
  drive.toAim = Flat(wall.centre + right * target + forward * aimAlong - at);
  drive.speed = std::min(drive.speed, std::fabs(lateral - target) > kWallOffLane ? kWallCrossSpeed : kWallSpeed);
  // No lane open for the pass: hold back before the wall until one opens.
  const bool open = lineClear || leftOpen || rightOpen;
  if (!open && ahead > kWallDepth) HoldBack(ahead, forward, drive);
  return open;
}

void TrackSteering::HoldBack(float ahead, Vec3 forward, Drive& drive) {
  drive.toAim = forward * (ahead - kHoldBack);
  drive.speed = std::fabs(ahead - kHoldBack) * 2;
  drive.hopDistance = INFINITY;
}

std::string TrackSteering::NearestPiece(const content::TrackPath& path, Vec3 at) const {
  constexpr float kHazardNear = 3.0f;
  const Transform* nearest = nullptr;
  float best = kHazardNear;
  for (const Hazard& h : hazards_) {
    const GameObject* piece = h.object.Get();
    if (!piece) continue;
    const float d = (piece->transform().position() - at).Magnitude() - h.reach;
    if (d < best) {
      best = d;
      nearest = &piece->transform();
    }
  }
  // Otherwise the piece whose middle is nearest along the track: a long platform's middle may be far off.
  const Transform& root = path.transform();
  const size_t lostIndex = path.Nearest(at, 0, false);
  size_t bestSteps = SIZE_MAX;
  const bool hazardNear = nearest != nullptr;
  for (int i = 0; i < root.childCount() && !hazardNear; ++i) {
    const Transform* piece = root.GetChild(i);
    if (piece->gameObject().CompareTag("Coin")) continue;
    const size_t index = path.Nearest(piece->position(), 0, false);
    const size_t steps = index > lostIndex ? index - lostIndex : lostIndex - index;
    if (steps < bestSteps) {
      bestSteps = steps;
      nearest = piece;
    }
  }
  if (!nearest) return "no piece";
  const Vec3 p = nearest->position();
  return Text::Format("{0} at ({1}, {2}, {3})", nearest->gameObject().name(), p.x, p.y, p.z);
}

void TrackSteering::Act(Vec3 push, bool hop) {
  float lookAngle = 0;
  if (Camera* camera = Camera::main()) {
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) {
      lookAngle = follow->lookAngle;
    } else {
      Vec3 forward = Flat(camera->transform().forward());
      lookAngle = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
    }
  }
  const Vec3 stick = Quat::AngleAxis(-lookAngle, Vec3::Up()) * push;
  // Keys answer each axis on its own, so the push of the newcomer on the keys is not shortened first: braking
  // hard must not hide the sideways key that it needs as well.
  if (pilot_ == Pilot::Newcomer) {
    hands_.Want({stick.x, stick.z}, hop, engine::World::InScope().time());
    return;
  }
  const Vec3 held = Vec3::ClampMagnitude(stick, 1.0f);
  if (pilot_ == Pilot::Thumb) {
    thumb_.Want({held.x, held.z}, hop, engine::World::InScope().time());
    return;
  }
  joystick_.Hold({held.x, held.z});
  // The key is let go the frame after a hop so the next hop can be pressed.
  if (hopHeld_) {
    ReleaseHop();
  } else if (hop) {
    engine::InputFeed::KeyDown(KeyCode::Space);
    hopHeld_ = true;
  }
}

void TrackSteering::LetGo() {
  joystick_.Release();
  hands_.Release();
  thumb_.Release();
  ReleaseHop();
}

void TrackSteering::ReleaseHop() {
  if (hopHeld_) engine::InputFeed::KeyUp(KeyCode::Space);
  hopHeld_ = false;
}

}  // namespace app
