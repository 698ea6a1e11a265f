#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/TrackPath.h"
#include "content/ui/UiPaths.h"
#include "core/GameStateManager.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "boosters/Booster.h"
#include "boosters/BoosterButton.h"
#include "boosters/BoosterEffects.h"
#include "level/BallController.h"
#include "level/CameraFollow.h"
#include "level/JumperTrack.h"
#include "level/LevelManager.h"
#include "level/PlankLogic.h"
#include "level/SpikeWall.h"
#include "level/TurniketLogic.h"
#include "platform/Collider.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "profile/Player.h"

namespace app {
namespace {

namespace paths = content::ui_paths;
// The chest on the chest screen, tapped to open it before its get button shows.
constexpr const char* kChestOpen = "Canvas/Chest/ChestButton";

// Screens animate in and their buttons need a frame to take a press; presses are spaced by this much.
constexpr double kPressPause = 0.5;
// After "next" the following level should be playing within this long; otherwise there is none to play.
constexpr double kNextLevelWait = 10.0;
// A level lost this many times over (restarted with no lives left) is reported as one that cannot be won.
constexpr int kMaxRestarts = 3;
// Lives bought on the lose panel before the level is restarted instead: a respawn may have left the ball where
// a pick-up it needs is gone, and only a fresh start lays it out again.
constexpr int kMaxLivesBought = 2;
// A ball that has not moved on along the centre line for this long is stuck: the level cannot be won.
constexpr double kStallTime = 30.0;

// Driving: the fastest the ball is asked to roll, the slowest it keeps in turns, before gaps and over the
// finish, and how hard a difference between the wanted and the actual velocity pushes the stick.
constexpr float kCruiseSpeed = 9.0f;
constexpr float kTurnSpeed = 4.5f;
constexpr float kHopSpeed = 6.0f;
constexpr float kFinishSpeed = 3.5f;
constexpr float kVelocityGain = 0.6f;
// Keys late by a reaction time overshoot a quick correction: the newcomer corrects more gently.
constexpr float kNewcomerGain = 0.45f;
// How far ahead along the centre line the ball aims, at rest and per unit of speed.
constexpr float kAimAhead = 2.0f;
constexpr float kAimPerSpeed = 0.35f;
// How far ahead a bend or a gap starts slowing the ball.
constexpr float kBrakeAhead = 9.0f;
// A hop is pressed when the hop point is this close (plus what the ball covers in this time; the newcomer
// learns to press its reaction time earlier still).
constexpr float kHopReach = 0.6f;
constexpr float kHopLead = 0.08f;
// The newcomer's wander: the share of the safe half-width it strays by at most, how fast it drifts from side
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
// A lost ball more than this far below the centre line fell off; otherwise a hazard took it.
constexpr float kFellDrop = 1.5f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

GameObject* ShownButton(const char* path) {
  GameObject* obj = engine::FindActive(path);
  if (!obj) return nullptr;
  auto* button = obj->GetComponent<Button>();
  return button && button->interactable() && button->isActiveAndEnabled() ? obj : nullptr;
}

// The point of the centre line nearest `at`, searched near `from` when the ball is known to be there.
size_t NearestPoint(const content::TrackPath& path, Vec3 at, size_t from, bool local) {
  const size_t n = path.points.size();
  size_t begin = 0, end = n;
  if (local) {
    begin = from > 4 ? from - 4 : 0;
    end = std::min(n, from + 40);
  }
  size_t best = from < n ? from : 0;
  float bestDistance = INFINITY;
  for (size_t i = begin; i < end; ++i) {
    float d = (path.points[i].position - at).SqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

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

Autopilot::Autopilot(Pilot pilot, uint64_t seed)
    : pilot_(pilot),
      random_(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32))),
      hands_(std::uniform_real_distribution<double>(0, KeyHands::kHold)(random_)) {
  if (pilot_ == Pilot::Newcomer)
    Log::Info("Autopilot newcomer: reaction {0} s, keys only, sight {1} units", KeyHands::kReaction, kSight);
}

void Autopilot::Tick() {
  if (!engine::World::Exists() || stopped_) return;
  const double now = engine::World::Current().time();
  const GameState state = GameStateManager::State();
  LevelManager* manager = LevelManager::Instance.Get();
  if (!Player::isInit) return;

  if (state == GameState::Play && manager && phase_ != Phase::Playing)
    StartLevel(manager->level > 0 ? manager->level : 1);
  content::TrackPath* path = content::TrackPath::Current();
  if (path && path->points.empty()) path = nullptr;
  GameObject* ball = phase_ == Phase::Playing || phase_ == Phase::Lost ? TrackBall(path) : nullptr;
  if (state == GameState::Play && path && ball) {
    Steer(*path, *ball);
    if (pathIndex_ > furthestIndex_ || !headwayStarted_) {
      furthestIndex_ = std::max(furthestIndex_, pathIndex_);
      lastHeadwayAt_ = now;
      headwayStarted_ = true;
    } else if (now - lastHeadwayAt_ > kStallTime) {
      Log::Error("Autopilot: level {0} cannot be won: the ball has made no headway for {1} s near {2}", level_,
                 kStallTime, NearestPiece(*path, lastBallPosition_));
      Stop();
      return;
    }
  } else {
    LetGo();
  }
  if (state == GameState::Finish && phase_ == Phase::Playing) {
    phase_ = Phase::Won;
    wonIn_ = now - levelStart_;
    ++levelsWon_;
  }
  if (phase_ == Phase::Playing && state == GameState::Fail) phase_ = Phase::Lost;

  if (now >= nextPressAt_ && PressOverlayButton()) nextPressAt_ = now + kPressPause;
  if (phase_ == Phase::Won && nextPressedAt_ >= 0 && now - nextPressedAt_ > kNextLevelWait) {
    Log::Info("Autopilot: level {0} has no next level to play; stopping", level_);
    Stop();
  }
}

bool Autopilot::PressOverlayButton() {
  const double now = engine::World::Current().time();
  if (GameObject* b = ShownButton(paths::kEndGameExitButton)) {
    engine::PressWidget(*b);
    Log::Info("Autopilot: the game is over");
    Stop();
    return true;
  }
  // A pop-up or reward on top of a panel is answered before the panel under it.
  for (const char* path : {paths::kDailyRewardTakeButton, kChestOpen, paths::kChestGetButton})
    if (GameObject* b = ShownButton(path)) return engine::PressWidget(*b);
  if (GameObject* b = ShownButton(paths::kNextButton)) {
    if (nextPressedAt_ < 0) nextPressedAt_ = now;
    return engine::PressWidget(*b);
  }
  if (livesBought_ < kMaxLivesBought)
    if (GameObject* b = ShownButton(paths::kBuyLifeButton)) {
      ++livesBought_;
      return engine::PressWidget(*b);
    }
  if (GameObject* b = ShownButton(paths::kRestartButton)) {
    if (++restarts_ >= kMaxRestarts) {
      Log::Error("Autopilot: level {0} cannot be won: lost {1} times over; last ball lost near {2}: {3}", level_,
                 restarts_, lastLossPiece_, lastLossCause_);
      Stop();
      return true;
    }
    phase_ = Phase::Menu;
    return engine::PressWidget(*b);
  }
  if (GameObject* b = ShownButton(paths::kPauseResumeButton)) return engine::PressWidget(*b);
  if (GameStateManager::State() != GameState::Play)
    if (GameObject* b = ShownButton(paths::kPlayButton)) return engine::PressWidget(*b);
  return false;
}

void Autopilot::StartLevel(int level) {
  // A bought life plays on: the same run, the same clock.
  if (phase_ == Phase::Lost && level == level_) {
    phase_ = Phase::Playing;
    return;
  }
  if (phase_ == Phase::Won) WriteLevelLine();
  livesBought_ = 0;
  if (level != level_) {
    restarts_ = 0;
    livesLost_ = 0;
    lastLossPiece_ = "(none)";
    lastLossCause_ = "(none)";
  }
  level_ = level;
  phase_ = Phase::Playing;
  levelStart_ = engine::World::Current().time();
  nextPressedAt_ = -1;
  pathIndex_ = 0;
  furthestIndex_ = 0;
  headwayStarted_ = false;
  localSearch_ = false;
  lives_ = Player::GetLifes();
  ball_ = nullptr;
}

void Autopilot::WriteLevelLine() {
  const long coins = Player::GetCoins();
  Log::Info("Autopilot level {0}: won in {1} s, coins {2}, lives lost {3}", level_, static_cast<int>(std::lround(wonIn_)),
            coins - coinsLogged_, livesLost_);
  coinsLogged_ = coins;
  phase_ = Phase::Menu;
}

void Autopilot::Stop() {
  if (phase_ == Phase::Won) WriteLevelLine();
  LetGo();
  stopped_ = true;
  Application::Quit();
}

void Autopilot::LetGo() {
  joystick_.Release();
  hands_.Release();
  ReleaseHop();
}

void Autopilot::ReleaseHop() {
  if (hopHeld_) engine::InputFeed::KeyUp(KeyCode::Space);
  hopHeld_ = false;
}

GameObject* Autopilot::TrackBall(const content::TrackPath* path) {
  // A life is gone when the count drops; a bought or picked-up life is no loss.
  const int lives = Player::GetLifes();
  livesLost_ += std::max(0, lives_ - lives);
  lives_ = lives;
  GameObject* ball = ball_.Get();
  if (ball && ball->isBeingDestroyed()) ball = nullptr;
  if (!ball && localSearch_) {
    if (path) ReportLoss(*path, lastBallPosition_);
    localSearch_ = false;
    // The new ball starts back at a checkpoint; its headway is measured afresh.
    furthestIndex_ = 0;
    headwayStarted_ = false;
  }
  if (!ball) {
    ball = GameObject::FindWithTag("Player");
    if (ball && ball->isBeingDestroyed()) ball = nullptr;
    ball_ = ball;
  }
  return ball;
}

void Autopilot::Steer(content::TrackPath& path, GameObject& ball) {
  if (hazardsOf_.Get() != &path) FindHazards(path);
  const Vec3 at = ball.transform().position();
  lastBallPosition_ = at;
  pathIndex_ = NearestPoint(path, at, pathIndex_, localSearch_);
  localSearch_ = true;

  WatchShieldCount();
  const double now = engine::World::Current().time();
  Wander(now);
  auto* body = ball.GetComponent<Rigidbody>();
  const Vec3 velocity = body ? Flat(body->velocity()) : Vec3{};
  Drive drive = FollowLine(path, at, velocity.Magnitude(), wander_);
  const bool wantShield = MeetHazards(path, ball, at, velocity, drive);

  // A shield from the HUD takes a tap: the thumb leaves the stick for it and comes back the next frame (a
  // hand on the keys taps with the other one).
  if (wantShield && now >= nextPressAt_) {
    if (GameObject* shield = ShownButton(paths::kShieldButton)) {
      if (pilot_ == Pilot::Expert) joystick_.Release();
      engine::PressWidget(*shield);
      nextPressAt_ = now + kPressPause;
      return;
    }
  }

  // Ask for a velocity towards the aim point; the stick gives the difference. A jumper multiplies every
  // push, so the stick is eased off by as much.
  auto* control = ball.GetComponent<BallController>();
  const float multiplier = control ? std::max(control->speedMulti, 1.0f) : 1.0f;
  const Vec3 aim = drive.toAim.SqrMagnitude() > 1e-6f ? drive.toAim.Normalized() : Vec3{};
  const float gain = pilot_ == Pilot::Newcomer ? kNewcomerGain : kVelocityGain;
  const Vec3 push = (aim * drive.speed - velocity) * (gain / multiplier);

  // Hop at the edge of a gap.
  const bool grounded = control && control->IsGrounded();
  const float lead = kHopLead + (pilot_ == Pilot::Newcomer ? static_cast<float>(KeyHands::kReaction) : 0.0f);
  Act(push, grounded && drive.hopDistance <= kHopReach + lead * velocity.Magnitude());
}

void Autopilot::Wander(double now) {
  if (pilot_ != Pilot::Newcomer) return;
  if (now >= wanderAt_) {
    wanderTo_ = std::uniform_real_distribution<float>(-1, 1)(random_);
    wanderAt_ = now + std::uniform_real_distribution<double>(kWanderHoldMin, kWanderHoldMax)(random_);
  }
  wander_ = Mathf::MoveTowards(wander_, wanderTo_, kWanderRate * Time::deltaTime());
}

bool Autopilot::Sees(Vec3 p, Vec3 ball) const {
  if (pilot_ == Pilot::Expert) return true;
  if ((p - ball).SqrMagnitude() > kSight * kSight) return false;
  const Camera* camera = Camera::main();
  return !camera || Vec3::Dot(p - camera->transform().position(), camera->transform().forward()) > 0;
}

Autopilot::Drive Autopilot::FollowLine(const content::TrackPath& path, Vec3 at, float speed, float wander) const {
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

void Autopilot::WatchShieldCount() {
  const GameObject* button = engine::FindActive(paths::kShieldButton);
  const auto* count = button ? button->GetComponent<BoosterButton>() : nullptr;
  const bool counting = count && count->isCount;
  if (counting && !shieldCounting_) shieldCountEnds_ = engine::World::Current().time() + count->useTime;
  shieldCounting_ = counting;
}

void Autopilot::FindHazards(content::TrackPath& path) {
  hazards_.clear();
  hazardsOf_ = &path;
  pathAlong_.assign(path.points.size(), 0.0f);
  for (size_t i = 1; i < path.points.size(); ++i)
    pathAlong_[i] = pathAlong_[i - 1] + (path.points[i].position - path.points[i - 1].position).Magnitude();
  const Transform& root = path.transform();
  for (int i = 0; i < root.childCount(); ++i) {
    GameObject& piece = root.GetChild(i)->gameObject();
    Hazard h{Hazard::Kind::Rails, &piece};
    const Vec3 p = piece.transform().position();
    h.pathIndex = NearestPoint(path, p, 0, false);
    // Pick-ups spin; the track runs the way the pieces face.
    h.forward = Flat(piece.transform().forward()).Normalized();
    auto* box = piece.GetComponent<BoxCollider>();
    if (auto* wall = piece.GetComponent<SpikeWall>()) {
      h.kind = Hazard::Kind::Wall;
      h.reach = kWallDepth;
      h.wallHalfWidth = box ? box->size().x / 2 : 0.5f;
      h.from = wall->isStatic ? p : wall->startPos;
      h.to = wall->isStatic ? p : wall->targetPos;
      // The wall stands mid-piece on a platform of the track's full width: the one level with it, straight
      // across from it.
      const Vec3 forward = piece.transform().forward(), right = piece.transform().right();
      float best = INFINITY;
      for (int k = 0; k < root.childCount(); ++k) {
        const Transform& slab = *root.GetChild(k);
        auto* floor = slab.gameObject().GetComponent<BoxCollider>();
        if (!slab.gameObject().CompareTag("Platform") || !floor) continue;
        const Vec3 d = h.from - slab.position();
        const float misfit = std::fabs(Vec3::Dot(d, forward)) + std::fabs(d.y);
        if (misfit < best && std::fabs(Vec3::Dot(d, right)) < floor->size().x / 2) {
          best = misfit;
          h.centre = slab.position();
          h.trackHalfWidth = floor->size().x / 2;
        }
      }
      if (best == INFINITY) continue;
    } else if (piece.GetComponent<PlankLogic>()) {
      h.kind = Hazard::Kind::Plank;
      h.reach = box ? box->size().z / 2 : 0.5f;
    } else if (piece.GetComponent<TurniketLogic>()) {
      h.kind = Hazard::Kind::Turnstile;
      h.reach = 1;
    } else if (auto* booster = piece.GetComponent<::Booster>(); booster && booster->type == PickType::Shield) {
      h.kind = Hazard::Kind::ShieldBooster;
      const size_t next = std::min(h.pathIndex + 1, path.points.size() - 1), before = next > 0 ? next - 1 : 0;
      h.forward = Flat(path.points[next].position - path.points[before].position).Normalized();
    } else if (piece.GetComponent<JumperTrack>()) {
      h.kind = Hazard::Kind::Jumper;
    } else if (!piece.CompareTag("Rails")) {
      continue;
    }
    hazards_.push_back(h);
  }
}

bool Autopilot::MeetHazards(const content::TrackPath& path, GameObject& ball, Vec3 at, Vec3 velocity,
                            Drive& drive) const {
  auto* effects = ball.GetComponent<BoosterEffects>();
  auto has = [effects](PickType type) {
    if (!effects) return false;
    const auto it = effects->effectsStatus.find(type);
    return it != effects->effectsStatus.end() && it->second;
  };
  bool wantShield = false;
  const double now = engine::World::Current().time();
  // Slow hands need a long run-up to a wall's lane.
  const float wallAhead = pilot_ == Pilot::Newcomer ? kNewcomerWallAhead : kWallAhead;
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

bool Autopilot::PassWall(const Hazard& wall, Vec3 lineAtWall, Vec3 at, Vec3 velocity, Drive& drive) const {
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
      (pilot_ == Pilot::Newcomer && lineSafe) || line < low - reachOut || line > high + reachOut;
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

void Autopilot::HoldBack(float ahead, Vec3 forward, Drive& drive) {
  drive.toAim = forward * (ahead - kHoldBack);
  drive.speed = std::fabs(ahead - kHoldBack) * 2;
  drive.hopDistance = INFINITY;
}

std::string Autopilot::NearestPiece(const content::TrackPath& path, Vec3 at) const {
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
  const size_t lostIndex = NearestPoint(path, at, 0, false);
  size_t bestSteps = SIZE_MAX;
  const bool hazardNear = nearest != nullptr;
  for (int i = 0; i < root.childCount() && !hazardNear; ++i) {
    const Transform* piece = root.GetChild(i);
    if (piece->gameObject().CompareTag("Coin")) continue;
    const size_t index = NearestPoint(path, piece->position(), 0, false);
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

void Autopilot::Act(Vec3 push, bool hop) {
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
  // Keys answer each axis on its own, so the newcomer's push is not shortened first: braking hard must not
  // hide the sideways key that it needs as well.
  if (pilot_ == Pilot::Newcomer) {
    hands_.Want({stick.x, stick.z}, hop, engine::World::Current().time());
    return;
  }
  const Vec3 held = Vec3::ClampMagnitude(stick, 1.0f);
  joystick_.Hold({held.x, held.z});
  // The key is let go the frame after a hop so the next hop can be pressed.
  if (hopHeld_) {
    ReleaseHop();
  } else if (hop) {
    engine::InputFeed::KeyDown(KeyCode::Space);
    hopHeld_ = true;
  }
}

void Autopilot::ReportLoss(const content::TrackPath& path, Vec3 lostAt) {
  const size_t i = NearestPoint(path, lostAt, pathIndex_, false);
  const bool fell = lostAt.y < path.points[i].position.y - kFellDrop;
  lastLossPiece_ = NearestPiece(path, lostAt);
  lastLossCause_ = fell ? "fell off the track" : "hit by a hazard";
  Log::Info("Autopilot level {0}: ball lost at ({1}, {2}, {3}) near {4}: {5}", level_, lostAt.x, lostAt.y, lostAt.z,
            lastLossPiece_, lastLossCause_);
}

}  // namespace app
