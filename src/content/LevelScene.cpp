#include "content/LevelScene.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "content/LevelBuilder.h"
#include "content/LevelDefinition.h"
#include "content/LevelLibrary.h"
#include "content/Palette.h"
#include "content/PlayerLooks.h"
#include "content/Prefabs.h"
#include "content/Scenery.h"
#include "content/TrackPath.h"
#include "content/Worlds.h"
#include "content/sounds/SoundSynth.h"
#include "content/screens/BuildLevelUi.h"
#include "content/screens/Catalogues.h"
#include "core/GameSettings.h"
#include "core/GameStateManager.h"
#include "profile/ControlBindings.h"
#include "profile/PlayerSystem.h"
#include "core/Systems.h"
#include "level/CameraFollow.h"
#include "level/CheckpointManager.h"
#include "level/LevelManager.h"
#include "profile/DailyOffer.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "rewards/GameTasksManager.h"

namespace content {
namespace {

struct SoundEntry {
  const char* name;
  float volume;
  bool loop;
  bool fullPlay;
};

// Every sound the game plays by name. The rolling loops run quietly under the effects; the victory tune and
// the chest play to their end however often they are asked for.
constexpr SoundEntry kSounds[] = {
    {"Music", 1.0f, true, false},    {"Move", 0.6f, true, false},     {"Rails", 0.6f, true, false},
    {"Coin", 0.8f, false, false},    {"Booster", 0.9f, false, false}, {"Checkpoint", 0.9f, false, false},
    {"Respawn", 0.8f, false, false}, {"Victory", 1.0f, false, true},  {"Chest", 1.0f, false, true},
    {"Reward", 0.9f, false, false},  {"Lost", 0.8f, false, false},    {"BoosterEnd", 0.8f, false, false},
    {"ShieldBounce", 0.85f, false, false}, {"Star", 0.8f, false, false},
};

void AddAudio(float musicPitch) {
  auto& audio = GameObject::Create("AudioSystem").AddComponent<AudioSystem>();
  audio.mainMusic = std::string(SoundSynth::kMusic);
  for (const SoundEntry& e : kSounds) {
    Sound sound;
    sound.name = e.name;
    sound.clip = SoundSynth::Clip(e.name);
    sound.volume = e.volume;
    sound.loop = e.loop;
    sound.fullPlay = e.fullPlay;
    if (sound.name == SoundSynth::kMusic) sound.pitch = musicPitch;
    // The stop-all of a ball in the air is for the rolling loops: the music and the short effects (a coin
    // taken in a hop, the respawn of a ball dropped from above) outlast it.
    sound.unstop = !e.loop || sound.name == SoundSynth::kMusic;
    audio.sounds.push_back(std::move(sound));
  }
}

void AddCamera() {
  GameObject& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 5, -8});
  auto& camera = cam.AddComponent<Camera>();
  // A portrait screen is narrow: a wider vertical view keeps the track's edges in the picture.
  camera.fieldOfView = 65.0f;
  camera.farClipPlane = 400.0f;
  auto& follow = cam.AddComponent<CameraFollow>();
  // A corner turns the view nine tenths of the way in under half a second: quick enough that "forward" points
  // down the new leg by the time the ball is there, smooth enough to follow by eye.
  follow.smoothChangeAngle = 5.0f;
  follow.changeViewSpeed = 2.0f;
}

}  // namespace

void TuneSettings(GameSettings& settings, int sky) {
  BallSettings& ball = settings.ballSettings;
  ball.ballMass = 1.0f;
  // Pushed through its centre with impulses just under the grip of its surface, so it rolls rather than skids:
  // about 6 m/s in the first second, and the spin limit holds it near 9 m/s, quick but steerable on a track
  // 6 wide. Letting go, the ball coasts down at about 3 m/s² instead of gliding on.
  ball.moveMode = AddType::Force;
  ball.forceMode = ForceApplication::Impulse;
  ball.ballMoveSpeed = 10.0f;
  ball.maxAngularVelocity = prefabs::kBallMaxSpin;
  ball.ballMat = prefabs::BallMaterial();
  // Sideways speed the player does not steer for fades in about a sixth of a second: the ball runs where the
  // camera looks, so holding forward follows a bend and steering back from a drift takes at once, while a held
  // side key still carries the ball across the track.
  ball.sideGrip = 6.0f;

  // Behind and above the ball, aiming above it so the ball sits low on a portrait screen and the track ahead
  // fills the rest. The aim is not turned with the view, so it stays straight up from the ball.
  CameraSettings& cam = settings.cameraSettings;
  cam.cameraOffset = {0, 4.5f, -6.5f};
  cam.lookOffset = {0, 1.6f, 0};
  cam.startOffset = {0, 7.0f, -9.0f};
  cam.ballSelectOffset = {0, 0.8f, 2.6f};
  cam.backSelectOffset = {0, 2.5f, -4.0f};
  cam.lookAngle = 0.0f;
  cam.smoothFollow = 6.0f;
  cam.smoothRotate = 8.0f;

  settings.visualSettings.backs = Palette::Skies();
  settings.visualSettings.SetSkybox(sky);
}

namespace {

// What a scene of the game's levels and the Daily Run's differ in.
struct SceneRole {
  // The build index the scene is loaded at.
  int index = 0;
  int parSeconds = 0;
  int daily = 0;
  std::string nextName;
  std::vector<std::string> levelNames;
};

void BuildScene(const LevelDefinition& level, const SceneRole& role) {
  GameObject& systems = GameObject::Create("Systems");
  systems.AddComponent<Systems>();
  systems.AddComponent<PlayerSystem>();

  const WorldLook& world = Worlds::Get(level.world);
  TuneSettings(GameObject::Create("GameSettings").AddComponent<GameSettings>(), world.sky);
  Palette::ApplyTheme(world.theme);
  AddAudio(world.musicPitch);
  AddCamera();
  GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
  auto& manager = GameObject::Create("LevelManager").AddComponent<LevelManager>();
  manager.level = role.index;
  manager.parSeconds = role.parSeconds;
  manager.daily = role.daily;
  LevelRecord::SetUnlocks(catalogues::StarUnlocks());
  // After the last level the game starts over from the first.
  if (role.index == LevelLibrary::kLastLevel) manager.nextLevel = LevelLibrary::kFirstLevel;

  GameObject& checkpoints = GameObject::Create("CheckpointManager");
  auto& spawner = checkpoints.AddComponent<CheckpointManager>();
  spawner.ballTemplate = &prefabs::Ball();
  GameObject& balls = GameObject::Create("Balls");
  spawner.player = &balls;

  auto& tasks = GameObject::Create("GameTasksManager").AddComponent<GameTasksManager>();
  tasks.SetAllTasks(catalogues::Quests());

  TrackBuild track;
  track.checkpointParent = &checkpoints;
  track.ballTemplate = &prefabs::Ball();
  track.balls = &balls;
  BuildTrack(level, track);
  BuildScenery(world, track.path->points, static_cast<unsigned>(level.number));
  GameObject::Instantiate(prefabs::Ghost());
  ControlBindings::Load().Apply();

  LevelUiOptions ui;
  ui.level = role.index;
  ui.daily = role.daily != 0;
  ui.name = level.name;
  // A world introduces itself at its first level; the Daily Run is a world's track, not its opening.
  if (role.daily == 0 && Worlds::Opens(level.number)) ui.world = world.name;
  // The rows' numbers in their world's trim, lifted to read on the map's dark plates.
  for (int n = LevelLibrary::kFirstLevel; n <= LevelLibrary::kLastLevel; ++n) {
    const WorldLook& look = Worlds::Get(Worlds::OfLevel(n));
    ui.worlds.push_back({look.name, Color::Lerp(look.theme.trim, Color::White(), 0.35f)});
  }
  ui.nextName = role.nextName;
  ui.lastLevel = LevelLibrary::kLastLevel;
  ui.par = manager.parSeconds;
  ui.levelNames = role.levelNames;
  ui.tuning = TuningTabShown();
  BuildLevelUi(ui);
  FollowPlayerLooks();
}

}  // namespace

void BuildLevelScene(const LevelDefinition& level, const std::string& nextName,
                     const std::vector<std::string>& levelNames) {
  BuildScene(level, {level.number, catalogues::ParSeconds(level.number), 0, nextName, levelNames});
}

void BuildDailyScene(const LevelDefinition& level, int date, int parSeconds) {
  BuildScene(level, {DailyOffer::kScene, parSeconds, date, {}, {}});
}

}  // namespace content
