/*
 * Lets a program play the game through lines of JSON. RunAgent hands each non-blank line to
 * AgentSession::Answer, which enters the game's world and passes the command to reset, step,
 * click, render or quit. The first three check their fields, set input and move time on through
 * Frame; they return an error, or nothing, and nothing makes Answer write an observation. Event
 * handlers collect names between observations, and Observe writes them out and empties the list. A
 * render, a refusal or a quit answers for itself and leaves the events waiting.
 */
#include "app/AgentSession.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "boosters/BoosterButton.h"
#include "boosters/BoosterEffects.h"
#include "content/screens/UiPaths.h"
#include "core/GameStateManager.h"
#include "engine/AnalyticsStore.h"
#include "engine/AudioMixer.h"
#include "engine/DataDir.h"
#include "engine/InputFeed.h"
#include "engine/InputSystem.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "frontend/OffscreenRenderer.h"
#include "frontend/PngWriter.h"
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
#include "platform/Screen.h"
#include "platform/Time.h"
#include "profile/BoosterKinds.h"
#include "profile/ControlBindings.h"
#include "profile/Player.h"
#include "ui/GameUI.h"

namespace app {
namespace {

// Game time moves by this fixed amount however long a frame really takes, so the step limit of
// 36000 frames is 36000 / 60 = 600 seconds.
constexpr float kFrame = 1.0f / 60.0f;
// A step may hold its input for up to ten minutes of play; a reset waits this many frames for the level.
constexpr long kMaxStepFrames = 36000;
// A command is a few dozen bytes; far more than any needs, so a hostile line is refused rather than built.
constexpr JsonText::Limits kCommandLimits{4 * 1024 * 1024, 32};
// Counts turns of the reset loop, about ten seconds of game time; a turn that takes the daily
// reward can run two frames.
constexpr int kResetFrames = 600;
// The actions a step's "keys" may hold, by name.
constexpr std::pair<const char*, ControlAction> kKeyActions[] = {
    {"up", ControlAction::Up}, {"down", ControlAction::Down}, {"left", ControlAction::Left},
    {"right", ControlAction::Right}, {"hop", ControlAction::Hop}};
// The boosters a step may "use" (every owned one, by its name in level files), with the action whose key uses
// one and the HUD button that counts it; and what a step is told when it names another.
struct UsableBooster {
  std::string name;
  PickType type;
  ControlAction action;
  std::string button;
};
struct UsableBoosters {
  std::vector<UsableBooster> list;
  std::string refusal;
};
// Built on the first call and kept from then on. The refusal is put together with the list, so the
// two cannot disagree: three boosters a, b and c give "use" must be "a", "b" or "c".
const UsableBoosters& Usable() {
  static const UsableBoosters usable = [] {
    UsableBoosters u;
    u.refusal = "\"use\" must be ";
    const auto owned = OwnedBoosters();
    for (size_t i = 0; i < owned.size(); ++i) {
      const BoosterKind& b = *owned[i];
      // The owned part is read without a test, so each kind that OwnedBoosters lists must have
      // one.
      u.list.push_back({b.fileName, b.type, b.owned->action,
                        std::string(content::ui_paths::kGameplay) + "/" + b.name + "Button"});
      u.refusal += (i == 0 ? "\"" : i + 1 == owned.size() ? " or \"" : ", \"") + u.list.back().name + "\"";
    }
    return u;
  }();
  return usable;
}

// A picture's sides, in pixels: big enough to see, small enough for one line of answer.
constexpr long kMinPicture = 16, kMaxPicture = 4096;

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t v = static_cast<uint32_t>(bytes[i]) << 16;
    if (n > 1) v |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) v |= bytes[i + 2];
    // A group of n bytes fills n + 1 digits and the rest is padding. The single byte 0x4D gives v
    // = 0x4D0000, whose first two six-bit parts are 19 and 16, so the text is "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// One bit for each action, so an action's value must stay below 32.
uint32_t Bit(ControlAction action) { return 1u << static_cast<unsigned>(action); }

// A key's press reaches the game in one frame and its release in the next, as a key changes once a frame.
void Tap(ControlAction action) {
  engine::InputFeed::KeyDown(ControlBindings::GameKey(action));
  engine::InputFeed::KeyUp(ControlBindings::GameKey(action));
}

Json Error(const std::string& why) { return Json{{"error", why}}; }

// An object can still be found by its tag while it is being destroyed; it counts as no ball, so
// callers need only test for null.
GameObject* LiveBall() {
  GameObject* ball = GameObject::FindWithTag("Player");
  return ball && !ball->isBeingDestroyed() ? ball : nullptr;
}

// False without a ball or its controller, so a held hop simply waits until there is one on the
// track.
bool BallGrounded() {
  const GameObject* ball = LiveBall();
  const auto* control = ball ? ball->GetComponent<BallController>() : nullptr;
  return control && control->IsGrounded();
}

}  // namespace

namespace {

// The stores in `dataDir`, or none (fresh ones in memory) when it is empty or cannot be used.
std::pair<std::unique_ptr<engine::PrefsStore>, std::unique_ptr<engine::AnalyticsStore>> StoresIn(
    const std::string& dataDir) {
  if (dataDir.empty()) return {};
  // Both stores are made on the same prepared directory or neither is, so prefs and analytics are
  // never split between disk and memory.
  if (auto dir = engine::PrepareDataDir(dataDir))
    return {std::make_unique<engine::PrefsStore>(*dir), std::make_unique<engine::AnalyticsStore>(*dir)};
  Log::Warning("No data directory: the agent plays on a fresh save held in memory");
  return {};
}

}  // namespace

// The stores are opened first as one pair, which the other constructor then splits into the two
// the game takes over.
AgentSession::AgentSession(const std::string& dataDir, uint64_t seed, int today)
    : AgentSession(StoresIn(dataDir), seed, today) {}

AgentSession::AgentSession(Stores stores, uint64_t seed, int today)
    : game_(seed, today, std::move(stores.first), std::move(stores.second)) {
  // Each command is the session's game driven from outside its frames.
  engine::World::Scope in(game_.World());
  events_.reserve(64);
  const auto kinds = BoosterKinds();
  boosterEvents_.reserve(kinds.size());
  // The names are built once, in the order of BoosterKinds(), because the pick-up handler uses a
  // kind's index there to find its event name here.
  for (const BoosterKind& kind : kinds) boosterEvents_.push_back(std::string("booster:") + kind.fileName);
  // The handlers capture this session and are registered under its pointer, which is also the key
  // the destructor removes them by.
  Player::OnPickUp.Add(this, [this](PickType type) {
    if (type == PickType::Coin) Note("coin");
    const auto all = BoosterKinds();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].type == type) Note(boosterEvents_[i].c_str());
  });
  CheckpointManager::OnPlayerSpawn.Add(this, [this] { Note("lost"); });
  GameStateManager::OnAfterStateChanged.Add(this, [this](GameState state) {
    if (state == GameState::Finish) Note("won");
    if (state == GameState::Fail) Note("failed");
  });
}

// Runs while game_ is still alive, and inside its world as the constructor did, so that no handler
// is left pointing at a session that is gone.
AgentSession::~AgentSession() {
  engine::World::Scope in(game_.World());
  Player::OnPickUp.Remove(this);
  CheckpointManager::OnPlayerSpawn.Remove(this);
  GameStateManager::OnAfterStateChanged.Remove(this);
}

// Only the pointer is stored, so the text must outlive the next observation: pass a literal or one
// of the boosterEvents_ strings, not a temporary.
void AgentSession::Note(const char* event) { events_.push_back(event); }

// The reference is to text held by the session, which a later call overwrites; use or copy it
// before answering another line.
const std::string& AgentSession::Answer(std::string_view line) {
  engine::World::Scope in(game_.World());
  // Text that cannot be read, or that goes past the limits, becomes a null value and is refused
  // just below as not being an object.
  Json command = JsonText::Read(line, kCommandLimits).value.value_or(Json());
  std::optional<Json> answer;
  if (!command.is_object()) {
    answer = Error("not a JSON object");
  } else if (!command.contains("op") || !command["op"].is_string()) {
    answer = Error("no \"op\"");
  } else {
    const std::string op = command["op"];
    if (op == "reset") answer = Reset(command);
    else if (op == "step") answer = Step(command);
    else if (op == "click") answer = Click(command);
    else if (op == "render") answer = Render(command);
    else if (op == "quit") quit_ = true, answer = Json{{"quit", true}};
    else answer = Error("unknown op '" + op + "' (reset, step, click, render or quit)");
  }
  if (answer) {
    // Written without indentation, so the answer stays on one line. An error may quote the
    // command's own text, and the replace handler substitutes bytes that are not valid UTF-8 where
    // the default would throw.
    other_ = answer->dump(-1, ' ', false, Json::error_handler_t::replace);
    return other_;
  }
  Observe();
  return out_.text();
}

// Reset, step and click all advance the game here, so the two stores are pumped and checkpoints
// are watched after every frame they run.
void AgentSession::Frame() {
  game_.World().AdvanceFrame(kFrame);
  PlayerPrefs::Pump();
  AnalyticsService::Pump();
  CheckpointManager* checkpoints = CheckpointManager::Instance.Get();
  // A different manager, as after a level load, only sets the starting index and raises no event.
  // After that a change from -1 to 0 notes "checkpoint", while a fall back to -1 is recorded
  // silently.
  if (checkpoints != checkpoints_.Get()) {
    checkpoints_ = checkpoints;
    lastCheckpoint_ = checkpoints ? checkpoints->lastIndex : -1;
  } else if (checkpoints && checkpoints->lastIndex != lastCheckpoint_) {
    lastCheckpoint_ = checkpoints->lastIndex;
    if (lastCheckpoint_ >= 0) Note("checkpoint");
  }
}

// Everything in the command is checked before anything is changed, so a refused level or sight
// leaves the running game as it was.
std::optional<Json> AgentSession::Reset(const Json& command) {
  const auto level = command.find("level");
  if (level == command.end() || !level->is_number_integer()) return Error("reset needs a whole \"level\"");
  const long n = level->get<long>();
  if (n < 1 || n > INT32_MAX || !game_.World().IsLoadable(static_cast<int>(n)))
    return Error("there is no level " + std::to_string(n));
  // Starts from the default each time: a sight given to an earlier reset does not carry over.
  float sight = TrackSight::kDefaultDistance;
  if (auto v = command.find("sight"); v != command.end()) {
    if (!v->is_number() || !(v->get<double>() >= 2 && v->get<double>() <= TrackSight::kMaxDistance))
      return Error("\"sight\" must be a number of units from 2 to " + std::to_string(int(TrackSight::kMaxDistance)));
    sight = v->get<float>();
  }
  sight_.SetDistance(sight);
  // The stick and keys of the last step would otherwise still be held when the new level starts to
  // play.
  joystick_.Release();
  HoldKeys(0);
  game_.World().RequestLoad(static_cast<int>(n));
  // A frame must run between the request and the loop, whose condition would otherwise be tested
  // on the level being left, which may well be in play already.
  Frame();
  // The level opens on its menu (or straight in play after a won level); a new day's reward shown over the
  // menu is taken first, as a player must before the menu answers, then play is started as its button does.
  for (int i = 0; i < kResetFrames && GameStateManager::State() != GameState::Play && !game_.World().quitRequested(); ++i) {
    if (GameObject* take = engine::FindActive(content::ui_paths::kDailyRewardTakeButton)) {
      // The press needs two frames, one for going down and one for coming up: the first runs here
      // and the second at the end of this turn.
      engine::PressWidget(*take);
      Frame();
    } else if (GameStateManager::State() == GameState::Wait) {
      for (const auto& obj : game_.World().Objects())
        if (auto* ui = obj->GetComponent<GameUI>(); ui && ui->isActiveAndEnabled()) {
          ui->StartGame();
          break;
        }
    }
    // No further frame is run once play has begun, so the first observation shows the level as it
    // starts.
    if (GameStateManager::State() != GameState::Play) Frame();
  }
  // Whatever happened while loading and passing the menu is dropped, so the agent sees only events
  // of its own play.
  events_.clear();
  if (GameStateManager::State() != GameState::Play) return Error("level " + std::to_string(n) + " did not start");
  return std::nullopt;
}

// All fields are read and checked before any input is touched, so a refused step changes nothing.
// A field left out takes its default rather than the last step's value: a bare step runs one frame
// with the stick and keys released.
std::optional<Json> AgentSession::Step(const Json& command) {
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
    // Tested after the narrowing to float, since 1e300 is a finite number in JSON but not as a
    // float. A push of [3, 4] has length 5 and is cut to [0.6, 0.8] below.
    if (!std::isfinite(stick.x) || !std::isfinite(stick.y)) return Error("\"joystick\" must be finite numbers");
    // A thumb cannot push the stick past its rim.
    if (stick.Magnitude() > 1) stick = stick / stick.Magnitude();
  }
  if (auto h = command.find("hop"); h != command.end()) {
    if (!h->is_boolean()) return Error("\"hop\" must be true or false");
    hop = h->get<bool>();
  }
  bool hold = false;
  if (auto h = command.find("hold"); h != command.end()) {
    if (!h->is_boolean()) return Error("\"hold\" must be true or false");
    hold = h->get<bool>();
  }
  uint32_t keys = 0;
  if (auto k = command.find("keys"); k != command.end()) {
    if (!k->is_array()) return Error("\"keys\" must be a list of up, down, left, right or hop");
    for (const Json& name : *k) {
      const auto* found = name.is_string() ? std::find_if(std::begin(kKeyActions), std::end(kKeyActions),
                                                          [&](const auto& a) { return name == a.first; })
                                           : std::end(kKeyActions);
      if (found == std::end(kKeyActions)) return Error("\"keys\" must be a list of up, down, left, right or hop");
      keys |= Bit(found->second);
    }
  }
  const UsableBooster* use = nullptr;
  if (auto u = command.find("use"); u != command.end()) {
    // A value that is not a string equals no name, so it gets the same refusal as an unknown
    // booster.
    for (const UsableBooster& b : Usable().list)
      if (*u == b.name) use = &b;
    if (!use) return Error(Usable().refusal);
  }
  if (stick == Vec2{}) joystick_.Release();
  else joystick_.Hold(stick);
  // The keys stay down after the step ends, until another step or a reset lifts them, so two steps
  // in a row with "up" make one long press.
  HoldKeys(keys);
  // Tapped once before the frames run, so a step uses at most one booster however long it is.
  if (use) Tap(use->action);
  // A hop is a press in the first frame; held, the key is pressed again whenever the ball stands on the track
  // again, as a player hammering it does: the ball hops on a press, never on a key kept down.
  const bool hammer = hop && hold;
  long lastTap = -2;
  for (long i = 0; i < frames && !game_.World().quitRequested(); ++i) {
    // A tap takes one frame down and one up, so after a tap in frame 0 the next can come in frame
    // 2 at the earliest. When "keys" already holds hop no tap is sent, as its release would lift a
    // key that heldKeys_ still counts as down.
    if (hop && !(keys & Bit(ControlAction::Hop)) && (i == 0 || (hammer && i - lastTap >= 2 && BallGrounded())))
      Tap(ControlAction::Hop), lastTap = i;
    Frame();
  }
  return std::nullopt;
}

// A click that succeeds moves the game on by two frames, with the stick and keys as the last
// command left them.
std::optional<Json> AgentSession::Click(const Json& command) {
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
  return std::nullopt;
}

// Draws the world as it stands and runs no frame, so asking for a picture does not alter the
// course of play.
Json AgentSession::Render(const Json& command) {
  const auto size = command.find("size");
  if (size == command.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
      !(*size)[1].is_number_integer())
    return Error("render needs a \"size\" of [width, height] in whole pixels");
  const long w = (*size)[0].get<long>(), h = (*size)[1].get<long>();
  // The range is checked on the long values, before they are narrowed to int for the screen and
  // the renderer.
  if (w < kMinPicture || h < kMinPicture || w > kMaxPicture || h > kMaxPicture)
    return Error("a picture is " + std::to_string(kMinPicture) + " to " + std::to_string(kMaxPicture) +
                 " pixels a side");
  // Made at the first picture and kept for later ones, so a session that never asks for one does
  // not pay for a renderer.
  if (!renderer_) renderer_ = std::make_unique<frontend::OffscreenRenderer>();
  // The canvases are drawn scaled to a screen of the picture's size; the game's own screen, which the
  // joystick's and the clicks' pixels are on and the HUD is laid out for, is put back before anything runs.
  const int screenWidth = Screen::width(), screenHeight = Screen::height();
  Screen::SetSize(static_cast<int>(w), static_cast<int>(h));
  const frontend::Picture picture = renderer_->Draw(game_.World(), static_cast<int>(w), static_cast<int>(h));
  Screen::SetSize(screenWidth, screenHeight);
  const std::vector<uint8_t> png = frontend::EncodePng(picture.width, picture.height, picture.rgb, false);
  if (png.empty()) return Error("no picture: this machine cannot draw without a window (see the log)");
  return Json{{"frame", game_.World().frameCount()}, {"size", {picture.width, picture.height}}, {"png", Base64(png)}};
}

// Sends only the differences from what is held. With up and left held and up and hop wanted, left
// is released, hop is pressed and up gets no event, so it stays one unbroken press.
void AgentSession::HoldKeys(uint32_t wanted) {
  for (const auto& [name, action] : kKeyActions) {
    const uint32_t bit = Bit(action);
    if ((wanted & bit) && !(heldKeys_ & bit)) engine::InputFeed::KeyDown(ControlBindings::GameKey(action));
    if (!(wanted & bit) && (heldKeys_ & bit)) engine::InputFeed::KeyUp(ControlBindings::GameKey(action));
  }
  heldKeys_ = wanted;
}

void AgentSession::Boosters() {
  const auto* effects = BoosterEffects::Instance.Get();
  const auto running = [&](PickType type) { return effects && effects->IsRunning(type); };
  out_.Key("boosters").BeginObject();
  for (const UsableBooster& b : Usable().list) {
    // The count and the time left are read from the HUD's button, so a booster whose button is not
    // active reports 0 owned and 0 left, though "running" still comes from the effects.
    const GameObject* widget = hud_.FindActive(b.button);
    const auto* button = widget ? widget->GetComponent<BoosterButton>() : nullptr;
    const bool on = running(b.type);
    out_.Key(b.name).BeginObject();
    out_.Key("owned").Int(button ? button->amount : 0).Key("running").Bool(on);
    out_.Key("left").Number(on && button && button->isCount ? button->timer : 0.0f).EndObject();
  }
  // These two have only a running flag here, with no count or time left.
  out_.Key("grow").Bool(running(PickType::Increase)).Key("shrink").Bool(running(PickType::Decrease));
  out_.EndObject();
}

// Writes every key each time, with a fallback when its source is absent: no ball gives null and
// two empty lists, no level manager gives zeros and the scene's index as the level. An agent can
// therefore rely on the shape of the answer.
void AgentSession::Observe() {
  out_.Clear();
  out_.BeginObject();
  out_.Key("frame").Int(static_cast<int64_t>(game_.World().frameCount()));
  out_.Key("time").Number(game_.World().time());
  out_.Key("state").String(Name(GameStateManager::State()));
  const LevelManager* manager = LevelManager::Instance.Get();
  out_.Key("level").Int(manager ? manager->level : std::max(game_.World().ActiveSceneIndex(), 0));
  out_.Key("lives").Int(Player::isInit ? Player::GetLifes() : 0);
  out_.Key("coins").Int(Player::isInit ? Player::GetCoins() : 0);
  out_.Key("levelCoins").Int(manager ? manager->levelCoins : 0);
  out_.Key("progress").Number(manager ? manager->levelProgress : 0.0f);
  float look = 0;
  if (Camera* camera = Camera::main())
    if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) look = follow->lookAngle;
  GameObject* ball = LiveBall();
  Vec3 pos;
  if (ball) {
    const auto* body = ball->GetComponent<Rigidbody>();
    const auto* sphere = ball->GetComponent<SphereCollider>();
    const auto* control = ball->GetComponent<BallController>();
    const Vec3 scale = ball->transform().lossyScale();
    // The largest side of the scale decides, so a sphere of radius 0.5 scaled by (1, 1, 2) is
    // reported as 1. Without a collider 0.5 is assumed.
    const float radius = sphere ? sphere->radius() * std::max({scale.x, scale.y, scale.z}) : 0.5f;
    pos = ball->transform().position();
    out_.Key("ball").BeginObject().Key("pos").Vec(pos).Key("vel").Vec(body ? body->velocity() : Vec3{});
    out_.Key("radius").Number(radius).Key("grounded").Bool(control && control->IsGrounded()).EndObject();
  } else {
    out_.Key("ball").Null();
  }
  out_.Key("camera").BeginObject().Key("look").Number(look).EndObject();
  out_.Key("ahead").BeginArray();
  if (ball) sight_.Ahead(pos, look, out_);
  out_.EndArray();
  out_.Key("objects").BeginArray();
  if (ball) sight_.Objects(pos, look, out_);
  out_.EndArray();
  Boosters();
  out_.Key("paused").Bool(Time::timeScale() == 0);
  out_.Key("events").BeginArray();
  for (const char* e : events_) out_.String(e);
  out_.EndArray();
  // Cleared once written, so each event is reported in one observation only.
  events_.clear();
  out_.EndObject();
}

// Without a seed in the options the game is seeded with 1, not with something that changes from
// run to run.
int RunAgent(const Options& options, std::istream& in, std::ostream& out) {
  AgentSession session(options.dataDir, options.seed.value_or(1), options.today);
  std::string line;
  while (!session.QuitRequested() && std::getline(in, line)) {
    // A blank line gets no answer at all; any other line gets exactly one.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // The flush matters: a program that waits for the answer before sending its next command would
    // otherwise wait on text still in the buffer.
    out << session.Answer(line) << std::endl;
  }
  return 0;
}

}  // namespace app
