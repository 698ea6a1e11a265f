#include "app/AgentSession.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "content/TrackPath.h"
#include "content/ui/UiPaths.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "profile/BoosterKinds.h"
#include "engine/AudioMixer.h"
#include "engine/DataDir.h"
#include "engine/InputFeed.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "level/BallController.h"
#include "level/CameraFollow.h"
#include "level/CheckpointManager.h"
#include "level/LevelManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Calendar.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "profile/Player.h"
#include "ui/GameUI.h"

namespace app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A step may hold its input for up to ten minutes of play; a reset waits this many frames for the level.
constexpr long kMaxStepFrames = 36000;
// A command is a few dozen bytes; far more than any needs, so a hostile line is refused rather than built.
constexpr JsonText::Limits kCommandLimits{4 * 1024 * 1024, 32};
constexpr int kResetFrames = 600;
// `ahead`: this many points of the centre line, this far apart.
constexpr int kAheadPoints = 8;
constexpr float kAheadSpacing = 2.0f;

// Four decimals are plenty for a bot and keep the lines short; -0 prints as 0.
double Round(double v) {
  const double r = std::round(v * 1e4) / 1e4;
  return r == 0 ? 0.0 : r;
}

Json Vec(Vec3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

Json Error(const std::string& why) { return Json{{"error", why}}; }

GameObject* LiveBall() {
  GameObject* ball = GameObject::FindWithTag("Player");
  return ball && !ball->isBeingDestroyed() ? ball : nullptr;
}

const char* PickEvent(PickType type) {
  if (type == PickType::Coin) return "coin";
  return FindBooster(type) ? "booster" : nullptr;
}

}  // namespace

namespace {

// The stores in `dataDir`, or none (fresh ones in memory) when it is empty or cannot be used.
std::pair<std::unique_ptr<engine::PrefsStore>, std::unique_ptr<engine::AnalyticsStore>> StoresIn(
    const std::string& dataDir) {
  if (dataDir.empty()) return {};
  if (auto dir = engine::PrepareDataDir(dataDir))
    return {std::make_unique<engine::PrefsStore>(*dir), std::make_unique<engine::AnalyticsStore>(*dir)};
  Log::Warning("No data directory: the agent plays on a fresh save held in memory");
  return {};
}

}  // namespace

AgentSession::AgentSession(const std::string& dataDir, uint64_t seed, int today)
    : AgentSession(StoresIn(dataDir), seed, today) {}

AgentSession::AgentSession(Stores stores, uint64_t seed, int today)
    : game_(seed, today, std::move(stores.first), std::move(stores.second)) {
  events_.reserve(64);
  Player::OnPickUp.Add(this, [this](PickType type) {
    if (const char* e = PickEvent(type)) Note(e);
  });
  CheckpointManager::OnPlayerSpawn.Add(this, [this] { Note("lost"); });
  GameStateManager::OnAfterStateChanged.Add(this, [this](GameState state) {
    if (state == GameState::Finish) Note("won");
    if (state == GameState::Fail) Note("failed");
  });
}

AgentSession::~AgentSession() {
  Player::OnPickUp.Remove(this);
  CheckpointManager::OnPlayerSpawn.Remove(this);
  GameStateManager::OnAfterStateChanged.Remove(this);
}

void AgentSession::Note(const char* event) { events_.push_back(event); }

std::string AgentSession::Answer(std::string_view line) {
  Json command = JsonText::Read(line, kCommandLimits).value.value_or(Json());
  Json answer;
  if (!command.is_object()) {
    answer = Error("not a JSON object");
  } else if (!command.contains("op") || !command["op"].is_string()) {
    answer = Error("no \"op\"");
  } else {
    const std::string op = command["op"];
    if (op == "reset") answer = Reset(command);
    else if (op == "step") answer = Step(command);
    else if (op == "click") answer = Click(command);
    else if (op == "quit") quit_ = true, answer = Json{{"quit", true}};
    else answer = Error("unknown op '" + op + "' (reset, step, click or quit)");
  }
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AgentSession::Frame() {
  game_.World().AdvanceFrame(kFrame);
  PlayerPrefs::Pump();
  AnalyticsService::Pump();
  CheckpointManager* checkpoints = CheckpointManager::Instance.Get();
  if (checkpoints != checkpoints_.Get()) {
    checkpoints_ = checkpoints;
    lastCheckpoint_ = checkpoints ? checkpoints->lastIndex : -1;
  } else if (checkpoints && checkpoints->lastIndex != lastCheckpoint_) {
    lastCheckpoint_ = checkpoints->lastIndex;
    if (lastCheckpoint_ >= 0) Note("checkpoint");
  }
}

Json AgentSession::Reset(const Json& command) {
  const auto level = command.find("level");
  if (level == command.end() || !level->is_number_integer()) return Error("reset needs a whole \"level\"");
  const long n = level->get<long>();
  if (n < 1 || n > INT32_MAX || !game_.World().IsLoadable(static_cast<int>(n)))
    return Error("there is no level " + std::to_string(n));
  joystick_.Release();
  game_.World().RequestLoad(static_cast<int>(n));
  Frame();
  // The level opens on its menu (or straight in play after a won level); a new day's reward shown over the
  // menu is taken first, as a player must before the menu answers, then play is started as its button does.
  for (int i = 0; i < kResetFrames && GameStateManager::State() != GameState::Play && !game_.World().quitRequested(); ++i) {
    if (GameObject* take = engine::FindActive(content::ui_paths::kDailyRewardTakeButton)) {
      engine::PressWidget(*take);
      Frame();
    } else if (GameStateManager::State() == GameState::Wait) {
      for (const auto& obj : game_.World().Objects())
        if (auto* ui = obj->GetComponent<GameUI>(); ui && ui->isActiveAndEnabled()) {
          ui->StartGame();
          break;
        }
    }
    if (GameStateManager::State() != GameState::Play) Frame();
  }
  events_.clear();
  if (GameStateManager::State() != GameState::Play) return Error("level " + std::to_string(n) + " did not start");
  return Observe();
}

Json AgentSession::Step(const Json& command) {
  long frames = 1;
  Vec2 stick{};
  bool hop = false;
  if (auto f = command.find("frames"); f != command.end()) {
    if (!f->is_number_integer() || f->get<long>() < 1 || f->get<long>() > kMaxStepFrames)
      return Error("\"frames\" must be a whole number from 1 to " + std::to_string(kMaxStepFrames));
    frames = f->get<long>();
  }
  if (auto j = command.find("joystick"); j != command.end()) {
    if (!j->is_array() || j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number())
      return Error("\"joystick\" must be [h, v]");
    stick = {(*j)[0].get<float>(), (*j)[1].get<float>()};
    if (!std::isfinite(stick.x) || !std::isfinite(stick.y)) return Error("\"joystick\" must be finite numbers");
    // A thumb cannot push the stick past its rim.
    if (stick.Magnitude() > 1) stick = stick / stick.Magnitude();
  }
  if (auto h = command.find("hop"); h != command.end()) {
    if (!h->is_boolean()) return Error("\"hop\" must be true or false");
    hop = h->get<bool>();
  }
  if (stick == Vec2{}) joystick_.Release();
  else joystick_.Hold(stick);
  if (hop) {
    // Down for the first frame; the release waits for the next, as a key changes once a frame.
    engine::InputFeed::KeyDown(KeyCode::Space);
    engine::InputFeed::KeyUp(KeyCode::Space);
  }
  for (long i = 0; i < frames && !game_.World().quitRequested(); ++i) Frame();
  return Observe();
}

Json AgentSession::Click(const Json& command) {
  const auto path = command.find("path");
  if (path == command.end() || !path->is_string()) return Error("click needs a \"path\"");
  const std::string p = *path;
  bool inactive = false;
  GameObject* obj = engine::FindByPath(p, inactive);
  if (!obj) return Error("no object at path '" + p + "'");
  if (inactive) return Error("object '" + p + "' is inactive");
  if (!engine::PressWidget(*obj)) return Error("object '" + p + "' is not a widget (it has no rectangle)");
  // The press lands in one frame and the release in the next.
  Frame();
  Frame();
  return Observe();
}

Json AgentSession::Ahead(Vec3 ball, float lookAngle) const {
  Json points = Json::array();
  const content::TrackPath* path = content::TrackPath::Current();
  if (!path || path->points.size() < 2) return points;
  const auto& p = path->points;
  // Where the ball is along the centre line: the nearest point of its nearest segment.
  size_t segment = 0;
  float along = 0, best = INFINITY;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Vec3 d = p[i + 1].position - p[i].position;
    const float length = d.Magnitude();
    const float t = length > 1e-6f ? Mathf::Clamp(Vec3::Dot(ball - p[i].position, d) / (length * length), 0.0f, 1.0f) : 0;
    const float distance = (p[i].position + d * t - ball).SqrMagnitude();
    if (distance < best) {
      best = distance;
      segment = i;
      along = t * length;
    }
  }
  const float rad = lookAngle * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
  float walked = -along;
  size_t i = segment;
  for (int k = 1; k <= kAheadPoints; ++k) {
    const float want = kAheadSpacing * static_cast<float>(k);
    while (i + 1 < p.size() && walked + (p[i + 1].position - p[i].position).Magnitude() < want) {
      walked += (p[i + 1].position - p[i].position).Magnitude();
      ++i;
    }
    Vec3 at = p[i].position;
    if (i + 1 < p.size()) {
      const Vec3 d = p[i + 1].position - p[i].position;
      at += d.Normalized() * (want - walked);
    }
    // Into the camera's frame: the ball's turn of the view undone.
    const Vec3 w = at - ball;
    points.push_back(Json::array({Round(w.x * c - w.z * s), Round(w.y), Round(w.x * s + w.z * c)}));
  }
  return points;
}

Json AgentSession::Observe() {
  Json o;
  o["frame"] = game_.World().frameCount();
  o["time"] = Round(game_.World().time());
  o["state"] = std::string(Name(GameStateManager::State()));
  const LevelManager* manager = LevelManager::Instance.Get();
  o["level"] = manager ? manager->level : std::max(game_.World().ActiveSceneIndex(), 0);
  o["lives"] = Player::isInit ? Player::GetLifes() : 0;
  o["coins"] = Player::isInit ? Player::GetCoins() : 0;
  o["levelCoins"] = manager ? manager->levelCoins : 0;
  o["progress"] = manager ? Round(manager->levelProgress) : 0.0;
  float look = 0;
  if (Camera* camera = Camera::main())
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) look = follow->lookAngle;
  if (GameObject* ball = LiveBall()) {
    const auto* body = ball->GetComponent<Rigidbody>();
    const auto* sphere = ball->GetComponent<SphereCollider>();
    const auto* control = ball->GetComponent<BallController>();
    const Vec3 scale = ball->transform().lossyScale();
    const float radius = sphere ? sphere->radius() * std::max({scale.x, scale.y, scale.z}) : 0.5f;
    const Vec3 pos = ball->transform().position();
    o["ball"] = {{"pos", Vec(pos)},
                 {"vel", Vec(body ? body->velocity() : Vec3{})},
                 {"radius", Round(radius)},
                 {"grounded", control && control->IsGrounded()}};
    o["camera"] = {{"look", Round(look)}};
    o["ahead"] = Ahead(pos, look);
  } else {
    o["ball"] = nullptr;
    o["camera"] = {{"look", Round(look)}};
    o["ahead"] = Json::array();
  }
  o["events"] = Json::array();
  for (const char* e : events_) o["events"].push_back(e);
  events_.clear();
  return o;
}

int RunAgent(const Options& options, std::istream& in, std::ostream& out) {
  AgentSession session(options.dataDir, options.seed.value_or(1), options.today);
  std::string line;
  while (!session.QuitRequested() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << session.Answer(line) << std::endl;
  }
  return 0;
}

}  // namespace app
