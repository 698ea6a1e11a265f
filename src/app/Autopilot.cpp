#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "content/TrackPath.h"
#include "content/ui/UiPaths.h"
#include "core/GameStateManager.h"
#include "engine/InputFeed.h"
#include "engine/World.h"
#include "level/BallController.h"
#include "level/CameraFollow.h"
#include "level/LevelManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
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
// A ball that has not moved on along the centre line for this long is stuck: the level cannot be won.
constexpr double kStallTime = 30.0;

// Driving: the fastest the ball is asked to roll, the slowest it keeps in turns, before gaps and over the
// finish, and how hard a difference between the wanted and the actual velocity pushes the stick.
constexpr float kCruiseSpeed = 9.0f;
constexpr float kTurnSpeed = 4.5f;
constexpr float kHopSpeed = 6.0f;
constexpr float kFinishSpeed = 3.5f;
constexpr float kVelocityGain = 0.6f;
// How far ahead along the centre line the ball aims, at rest and per unit of speed.
constexpr float kAimAhead = 2.0f;
constexpr float kAimPerSpeed = 0.35f;
// How far ahead a bend or a gap starts slowing the ball.
constexpr float kBrakeAhead = 9.0f;
// A hop is pressed when the hop point is this close (plus what the ball covers in this time).
constexpr float kHopReach = 0.6f;
constexpr float kHopLead = 0.08f;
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

// The track piece nearest `at` (the child of the track root whose origin is closest), by name and place.
std::string NearestPiece(const content::TrackPath& path, Vec3 at) {
  const Transform& root = path.transform();
  const Transform* nearest = nullptr;
  float best = INFINITY;
  for (int i = 0; i < root.childCount(); ++i) {
    const Transform* piece = root.GetChild(i);
    float d = (piece->position() - at).SqrMagnitude();
    if (d < best) {
      best = d;
      nearest = piece;
    }
  }
  if (!nearest) return "no piece";
  const Vec3 p = nearest->position();
  return Text::Format("{0} at ({1}, {2}, {3})", nearest->gameObject().name(), p.x, p.y, p.z);
}

}  // namespace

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
    joystick_.Release();
    ReleaseHop();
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
  if (GameObject* b = ShownButton(paths::kBuyLifeButton)) return engine::PressWidget(*b);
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
  joystick_.Release();
  ReleaseHop();
  stopped_ = true;
  Application::Quit();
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

void Autopilot::Steer(const content::TrackPath& path, GameObject& ball) {
  const Vec3 at = ball.transform().position();
  lastBallPosition_ = at;
  pathIndex_ = NearestPoint(path, at, pathIndex_, localSearch_);
  localSearch_ = true;

  const auto& points = path.points;
  auto* body = ball.GetComponent<Rigidbody>();
  const Vec3 velocity = body ? Flat(body->velocity()) : Vec3{};
  const float speed = velocity.Magnitude();

  // Aim at a point ahead on the centre line; a booster on the way is aimed at itself so the ball takes it.
  const float aimDistance = kAimAhead + kAimPerSpeed * speed;
  size_t aim = pathIndex_;
  float walked = 0;
  while (aim + 1 < points.size() && walked < aimDistance) {
    walked += Flat(points[aim + 1].position - points[aim].position).Magnitude();
    ++aim;
    if (points[aim].flags & content::TrackPoint::Booster) break;
  }
  Vec3 toAim = Flat(points[aim].position - at);
  if (toAim.SqrMagnitude() < 1e-4f) toAim = Flat(points.back().position - at);

  // Slow down before bends and gaps, and when the ball has strayed towards an edge.
  const float turn = TurnAhead(path, pathIndex_, kBrakeAhead);
  float wanted = Mathf::Lerp(kCruiseSpeed, kTurnSpeed, Mathf::Clamp01(turn / 60.0f));
  float hopDistance = INFINITY;
  bool finishAhead = false;
  walked = 0;
  for (size_t k = pathIndex_; k < points.size() && walked < kBrakeAhead; ++k) {
    if ((points[k].flags & content::TrackPoint::Hop) && hopDistance == INFINITY)
      hopDistance = Flat(points[k].position - at).Magnitude();
    finishAhead |= (points[k].flags & content::TrackPoint::Finish) || k + 1 == points.size();
    if (k + 1 < points.size()) walked += Flat(points[k + 1].position - points[k].position).Magnitude();
  }
  if (hopDistance < kBrakeAhead) wanted = std::min(wanted, kHopSpeed);
  // The stick goes dead at the finish, so the ball must cross it slowly enough to stop on the run-out.
  if (finishAhead) wanted = std::min(wanted, kFinishSpeed);
  const float width = std::max(points[pathIndex_].width, 0.5f);
  const float offCentre = Flat(at - points[pathIndex_].position).Magnitude();
  if (offCentre > 0.6f * width) wanted = std::min(wanted, kTurnSpeed);

  // Ask for a velocity towards the aim point; the stick gives the difference.
  const Vec3 push = Vec3::ClampMagnitude((toAim.Normalized() * wanted - velocity) * kVelocityGain, 1.0f);
  Push(push);

  // Hop at the edge of a gap; the key is let go the frame after so the next hop can be pressed.
  auto* control = ball.GetComponent<BallController>();
  const bool grounded = control && control->IsGrounded();
  if (hopHeld_) {
    ReleaseHop();
  } else if (grounded && hopDistance <= kHopReach + kHopLead * speed) {
    engine::InputFeed::KeyDown(KeyCode::Space);
    hopHeld_ = true;
  }
}

void Autopilot::Push(Vec3 push) {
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
  joystick_.Hold({stick.x, stick.z});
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
