// The window draws what a player would see: pictures are read back from a real window on a private X server
// and checked by the colours of measured regions.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <thread>

#include "BinaryRun.h"
#include "FrameCapture.h"
#include "ScopedWorld.h"
#include "StorageTestSupport.h"
#include "UiFixtures.h"
#include "XvfbDisplay.h"
#include "content/LevelBuilder.h"
#include "content/LevelLibrary.h"
#include "content/Palette.h"
#include "content/Prefabs.h"
#include "content/Scenery.h"
#include "content/TrackPath.h"
#include "content/Worlds.h"
#include "content/screens/UiPaths.h"
#include "engine/ParticleSystem.h"
#include "engine/PhysicsSystem.h"
#include "engine/World.h"
#include "frontend/Gamepad.h"
#include "frontend/PngWriter.h"
#include "frontend/TextureLibrary.h"
#include "frontend/WindowArgs.h"
#include "level/GhostRun.h"
#include "level/PlayFeedback.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

namespace {

namespace paths = content::ui_paths;

using frontend::MeanColor;
using frontend::Picture;

std::shared_ptr<Material> Paint(Color c) {
  auto m = std::make_shared<Material>();
  m->color = c;
  return m;
}

// The eye's measure of how far two colours on screen stand apart: 1 for equal brightness, 21 for black on
// white (sRGB relative luminance).
float Contrast(MeanColor a, MeanColor b) {
  auto luminance = [](MeanColor c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbDisplay::Get().ok()) GTEST_SKIP() << "Xvfb is not installed";
    auto sky = std::make_shared<Material>();
    sky->color = {0.1f, 0.3f, 0.9f, 1};
    sky->secondary = {0.9f, 0.95f, 1.0f, 1};
    RenderSettings::SetSkybox(sky);
  }
  void TearDown() override {
    RenderSettings::SetSkybox(nullptr);
    content::Palette::ApplyTheme(content::Palette::DefaultTheme());
  }

  // A ball resting on a strip of track, seen from behind and above as the chase camera does.
  void BuildTrack(bool ballShadow, const std::string& skin = "") {
    world_.Build([&] {
      GameObject& cam = GameObject::Create("Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<Camera>();
      cam.transform().SetPosition({0, 3, -5});
      cam.transform().LookAt({0, 0.5f, 1.5f});

      GameObject& track = GameObject::Create("Track");
      track.transform().SetPosition({0, -0.25f, 10});
      track.transform().SetLocalScale({5, 0.5f, 30});
      track.AddComponent<MeshRenderer>().material = Paint({0.85f, 0.85f, 0.8f, 1});
      track.AddComponent<BoxCollider>();

      GameObject& ball = GameObject::Create("Ball");
      ball.transform().SetPosition({0, 0.5f, 0});
      auto& mr = ball.AddComponent<MeshRenderer>();
      mr.mesh = MeshKind::Sphere;
      mr.castShadows = ballShadow;
      mr.material = Paint({0.9f, 0.1f, 0.1f, 1});
      mr.material->secondary = {1, 1, 1, 1};
      mr.material->texture = skin;
      ball.AddComponent<SphereCollider>();
    });
  }

  Picture Capture(int frames = 3) {
    auto p = frontend::CaptureFrames(world_, {.width = 270, .height = 480, .vsync = false}, frames, 1.0f / 60);
    EXPECT_TRUE(p.has_value()) << "no window";
    return p.value_or(Picture{});
  }

  // Where a world point shows in the picture, as fractions from the top-left corner.
  std::pair<float, float> Project(const Vec3& world) const {
    Vec3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x / static_cast<float>(Screen::width()), 1 - s.y / static_cast<float>(Screen::height())};
  }
  // The pieces of `levelJson` laid out as a level with the scenery of its world, in that world's colours and
  // sky, seen from where the chase camera stands behind a ball at the start.
  // The world's colours on the track and its sky over it, as its levels have them.
  static const content::WorldLook& WearWorld(int world) {
    const content::WorldLook& look = content::Worlds::Get(world);
    content::Palette::ApplyTheme(look.theme);
    RenderSettings::SetSkybox(content::Palette::Skies()[static_cast<size_t>(look.sky)]);
    return look;
  }

  void LayTrackInWorld(const std::string& levelJson, int world) {
    auto parsed = content::LevelLibrary::Parse(levelJson, "t.json");
    ASSERT_TRUE(parsed.level) << parsed.error;
    const content::WorldLook& look = WearWorld(world);
    world_.Build([&] {
      GameObject& cam = GameObject::Create("Camera");
      cam.SetTag("MainCamera");
      auto& camera = cam.AddComponent<Camera>();
      camera.fieldOfView = 65;
      camera.farClipPlane = 400;
      cam.transform().SetPosition({0, 5, -3.5f});
      cam.transform().LookAt({0, 2.1f, 3});
      content::TrackBuild build;
      content::BuildTrack(*parsed.level, build);
      content::BuildScenery(look, build.path->points, static_cast<unsigned>(parsed.level->number));
    });
  }

  // The mean colour of the 2 × 2 pixels of a 270 × 480 capture round where a world point shows.
  MeanColor Around(const Picture& p, Vec3 world) const {
    auto [x, y] = Project(world);
    return frontend::Mean(p, x - kPixelX, y - kPixelY, 2 * kPixelX, 2 * kPixelY);
  }

  // The share of the pixels between the two world points (a rectangle on the screen, `from` at its top left)
  // that stand out from `against` by a contrast of 2 or more; `least` pixels at least must lie there.
  float MarkedShare(const Picture& p, Vec3 from, Vec3 to, MeanColor against, int least) const {
    auto [left, top] = Project(from);
    auto [right, bottom] = Project(to);
    int marked = 0, all = 0;
    for (float y = top; y < bottom; y += kPixelY)
      for (float x = left; x < right; x += kPixelX, ++all)
        marked += Contrast(frontend::Mean(p, x, y, kPixelX, kPixelY), against) >= 2.0f;
    EXPECT_GT(all, least);
    return all ? static_cast<float>(marked) / static_cast<float>(all) : 0.0f;
  }

  // One pixel of a capture, as a share of its width and height.
  static constexpr float kPixelX = 1.0f / 270, kPixelY = 1.0f / 480;

  ScopedWorld world_;
};

float Brightness(MeanColor c) { return (c.r + c.g + c.b) / 3; }

TEST_F(WindowTest, TrackSceneShowsSkyAboveAndTheBallInTheLowerMiddle) {
  BuildTrack(true);
  Picture p = Capture();
  ASSERT_EQ(p.width, 270);
  ASSERT_EQ(p.height, 480);

  MeanColor top = frontend::Mean(p, 0.3f, 0.0f, 0.4f, 0.05f);
  EXPECT_GT(top.b, top.r + 0.3f) << "the top of the picture is the sky's upper colour";

  auto [bx, by] = Project({0, 0.5f, 0});
  EXPECT_NEAR(bx, 0.5f, 0.05f);
  EXPECT_GT(by, 0.5f) << "the fixture puts the ball in the lower half";
  MeanColor ball = frontend::Mean(p, bx - 0.02f, by - 0.01f, 0.04f, 0.02f);
  EXPECT_GT(ball.r, 0.45f);
  EXPECT_LT(ball.g, ball.r * 0.5f);
  EXPECT_LT(ball.b, ball.r * 0.5f);

  auto [tx, ty] = Project({1.8f, 0, 3});
  MeanColor track = frontend::Mean(p, tx - 0.02f, ty - 0.01f, 0.04f, 0.02f);
  EXPECT_GT(Brightness(track), 0.5f) << "the lit track beside the ball";
  EXPECT_LT(std::fabs(track.r - track.g), 0.15f);
}

TEST_F(WindowTest, ASceneOfMoreMeshesThanTheQueuesStartWithDrawsThemAll) {
  // Five thousand pebbles in view, made before the ball: queues that stopped where they started would lose
  // the ball, the last mesh the walk reaches.
  world_.Build([&] {
    auto grey = Paint({0.3f, 0.3f, 0.3f, 1});
    for (int i = 0; i < 5000; ++i) {
      GameObject& pebble = GameObject::Create("Pebble");
      const float x = -6.0f + static_cast<float>(i % 100) * 0.12f, y = 2.0f + static_cast<float>(i / 100) * 0.1f;
      pebble.transform().SetPosition({x, y, 40});
      pebble.transform().SetLocalScale({0.05f, 0.05f, 0.05f});
      pebble.AddComponent<MeshRenderer>().material = grey;
    }
  });
  BuildTrack(false);
  Picture p = Capture(2);
  auto [bx, by] = Project({0, 0.5f, 0});
  MeanColor ball = frontend::Mean(p, bx - 0.02f, by - 0.01f, 0.04f, 0.02f);
  EXPECT_GT(ball.r, 0.45f) << "the ball is drawn";
  EXPECT_LT(ball.g, ball.r * 0.5f);
}

TEST_F(WindowTest, BallCastsAContactShadowOnlyWhenAsked) {
  // The blob spreads beyond the ball's outline, so the track just in front of the ball's foot darkens.
  auto footRing = [&](const Picture& p) {
    auto [x, y] = Project({0, 0, -0.62f});
    return Brightness(frontend::Mean(p, x - 0.01f, y - 0.005f, 0.02f, 0.01f));
  };
  BuildTrack(false);
  float plain = footRing(Capture());
  for (const auto& o : world_.Objects())
    if (auto* mr = o->GetComponent<MeshRenderer>(); mr && mr->mesh == MeshKind::Sphere) mr->castShadows = true;
  float shadowed = footRing(Capture());
  EXPECT_LT(shadowed, plain - 0.05f);
}

TEST_F(WindowTest, SkinTextureChangesTheBallsLook) {
  // Seen from behind and above, the soccer skin shows black patches and seams where the plain ball is red.
  auto ballLook = [&](const Picture& p) {
    auto [x, y] = Project({0, 0.5f, 0});
    return frontend::Mean(p, x - 0.04f, y - 0.025f, 0.08f, 0.05f);
  };
  BuildTrack(false);
  MeanColor plain = ballLook(Capture());
  for (const auto& o : world_.Objects())
    if (auto* mr = o->GetComponent<MeshRenderer>(); mr && mr->mesh == MeshKind::Sphere) {
      mr->material->texture = "skin/soccer";
      mr->material->secondary = {0.05f, 0.05f, 0.05f, 1};
    }
  MeanColor skinned = ballLook(Capture());
  EXPECT_LT(skinned.r, plain.r - 0.05f);
}

TEST_F(WindowTest, GhostBallIsDrawnSeeThroughOverWhatLiesBehindIt) {
  // The best run's ghost hangs on the line of sight to the red ball, so the ball shows through it.
  BuildTrack(false);
  const Vec3 ghostAt{0, 1.25f, -1.5f};
  auto ballLook = [&](const Picture& p) {
    auto [x, y] = Project({0, 0.5f, 0});
    return frontend::Mean(p, x - 0.01f, y - 0.005f, 0.02f, 0.01f);
  };
  world_.Build([] { GameObject::Instantiate(content::prefabs::Ghost()); });
  const MeanColor bare = ballLook(Capture());
  GhostRun::Set({{0, ghostAt}, {100, ghostAt}});
  world_.Build([] { GameObject::Instantiate(content::prefabs::Ghost()); });
  const MeanColor behindGhost = ballLook(Capture());
  for (const auto& o : world_.Objects())
    if (o->name() == "Ball") o->SetActive(false);
  const MeanColor ghostAlone = ballLook(Capture());
  GhostRun::Set({});
  EXPECT_GT(behindGhost.b, bare.b + 0.15f) << "the pale ghost is drawn over the ball";
  EXPECT_GT(behindGhost.r - behindGhost.b, ghostAlone.r - ghostAlone.b + 0.1f) << "and the red ball shows through";
}

TEST_F(WindowTest, SafePalettePatternsAreDrawnOnTheHazards) {
  // Each hazard before the camera in turn, far from the other; a line is read across one of its parts (a
  // board, a door), which is one tone in the usual palette and two under the pattern.
  struct Case {
    const char* hazard;
    Vec3 at;
    const char* part;
  } cases[] = {{"plank", {0, 0, 0}, "Board1"}, {"turnstile", {40, 0, 0}, "Bar"}};
  GameObject* cam = nullptr;
  world_.Build([&] {
    cam = &GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>().fieldOfView = 60;
    GameObject::Instantiate(content::prefabs::Plank(3), cases[0].at, Quat::Identity());
    GameObject::Instantiate(content::prefabs::Turnstile(3), cases[1].at, Quat::Identity());
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hazard);
    cam->transform().SetPosition(c.at + Vec3{0, 0.8f, -5});
    cam->transform().LookAt(c.at + Vec3{0, 0.5f, 0});
    const GameObject* part = nullptr;
    for (const auto& o : world_.Objects())
      if (o->name() == c.part && !part && Vec3::Distance(o->transform().position(), c.at) < 5) part = o.get();
    ASSERT_NE(part, nullptr);
    // A quarter up the part's face: through a row of the pattern rather than between two.
    const Vec3 size = part->GetComponent<MeshRenderer>()->meshScale;
    const Vec3 centre = part->transform().position() + Vec3{0, size.y * 0.25f, 0};
    const float reach = size.x * 0.35f;
    auto spread = [&](const Picture& p) {
      float lo = 3, hi = 0;
      for (float k = -1; k <= 1; k += 0.05f) {
        auto [x, y] = Project(centre + Vec3{k * reach, 0, 0});
        const float b = Brightness(frontend::Mean(p, x - 0.003f, y - 0.002f, 0.006f, 0.004f));
        lo = std::min(lo, b);
        hi = std::max(hi, b);
      }
      return hi - lo;
    };
    const float plain = spread(Capture());
    content::Palette::UseSafeColours(true);
    const float safe = spread(Capture());
    content::Palette::UseSafeColours(false);
    EXPECT_GT(safe, plain + 0.2f);
    EXPECT_NEAR(spread(Capture()), plain, 0.02f) << "turned off, the usual look is back";
  }
}

TEST_F(WindowTest, EveryFeedbackBurstIsDrawnWhereItHappens) {
  // Each burst is thrown just above the horizon, where only the sky lies behind it, and the picture there is
  // compared with the same frame once the particles are gone.
  struct Case {
    const char* what;
    std::function<void(const Vec3&)> emit;
    // Where the burst shows, from the point it was given.
    Vec3 lift;
    // Whether its colour stands out against the sky, and the colour.
    bool tinted;
    Color color;
  } cases[] = {
      {"coin", [](const Vec3& at) { PlayFeedback::Coin(at); }, {}, true, {1.0f, 0.82f, 0.2f, 1}},
      {"booster", [](const Vec3& at) { PlayFeedback::BoosterPicked(at, PickType::Magnet); }, {}, true, {1.0f, 0.2f, 0.2f, 1}},
      {"checkpoint", [](const Vec3& at) { PlayFeedback::Checkpoint(at, true); }, {0, 1.2f, 0}, true, {0.3f, 1.0f, 0.5f, 1}},
      {"lost ball", [](const Vec3& at) { PlayFeedback::BallLost(at); }, {}, true, {1.0f, 0.35f, 0.2f, 1}},
      {"respawn", [](const Vec3& at) { PlayFeedback::Respawn(at); }, {}, false, {1, 1, 1, 1}},
      {"shield bounce", [](const Vec3& at) { PlayFeedback::ShieldBounce(at); }, {}, true, {1.0f, 0.85f, 0.4f, 1}},
      {"confetti", [](const Vec3& at) { PlayFeedback::Finish(at); }, {0, 3, 0}, false, {1, 1, 1, 1}},
  };
  auto distance = [](MeanColor m, const Color& c) {
    return std::fabs(m.r - c.r) + std::fabs(m.g - c.g) + std::fabs(m.b - c.b);
  };
  BuildTrack(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 shown{0, 3.8f, 10};
    c.emit(shown - c.lift);
    auto [x, y] = Project(shown);
    auto region = [&](const Picture& p) { return frontend::Mean(p, x - 0.03f, y - 0.02f, 0.06f, 0.04f); };
    MeanColor with = region(Capture(2));
    engine::ParticlesOf(world_).Clear();
    MeanColor without = region(Capture(2));
    EXPECT_GT(without.b, without.r + 0.3f) << "sky behind the burst";
    EXPECT_GT(distance(with, {without.r, without.g, without.b, 1}), 0.1f) << "the burst shows";
    if (c.tinted) {
      EXPECT_LT(distance(with, c.color), distance(without, c.color) - 0.08f) << "in its colour";
    }
  }
}

TEST_F(WindowTest, CanvasImagesAndLabelsAreDrawnWhereTheLayoutPutsThem) {
  world_.Build([&] {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    GameObject& panel = GameObject::Create("Panel", &root.transform());
    panel.AddComponent<RectTransform>().Place({0.25f, 0.75f}, {400, 400});
    auto& img = panel.AddComponent<Image>();
    img.sprite = "panel";
    img.color = {0.1f, 0.8f, 0.2f, 1};
    // Drains from the right: a quarter left shows only the left quarter.
    GameObject& bar = GameObject::Create("Bar", &root.transform());
    bar.AddComponent<RectTransform>().Place({0.5f, 0.25f}, {800, 200});
    auto& fill = bar.AddComponent<Image>();
    fill.color = {0.9f, 0.8f, 0.1f, 1};
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.25f);
    GameObject& text = GameObject::Create("Text", &root.transform());
    text.AddComponent<RectTransform>().Place({0.75f, 0.75f}, {400, 200});
    auto& label = text.AddComponent<Label>();
    label.text = "PLAY";
    label.fontSize = 120;
    label.color = Color::Black();
  });
  Picture p = Capture();
  MeanColor panel = frontend::Mean(p, 0.2f, 0.22f, 0.1f, 0.06f);
  EXPECT_GT(panel.g, 0.6f);
  EXPECT_LT(panel.r, 0.3f);
  // The bar spans 0.13..0.87 of the width; its left quarter ends near 0.31.
  MeanColor filled = frontend::Mean(p, 0.15f, 0.74f, 0.12f, 0.02f);
  MeanColor drained = frontend::Mean(p, 0.5f, 0.74f, 0.3f, 0.02f);
  EXPECT_GT(filled.r, 0.7f);
  EXPECT_LT(filled.b, 0.3f);
  EXPECT_GT(drained.b, 0.5f) << "the drained part shows the sky through";
  // Dark glyph strokes over the bright sky where the label sits.
  MeanColor label = frontend::Mean(p, 0.65f, 0.22f, 0.2f, 0.06f);
  MeanColor besideLabel = frontend::Mean(p, 0.65f, 0.4f, 0.2f, 0.06f);
  EXPECT_LT(Brightness(label), Brightness(besideLabel) - 0.1f);
}

// Before the driver has built every program's code, the first picture draws plain pieces through the textured
// program and every family of the interface through one program: it must show exactly what the pictures
// after it show. A scene of plain and patterned pieces with a shadow, under images of every family (text,
// rectangles, panels, discs, glows, icons, some turned, some filled across or round).
TEST_F(WindowTest, TheFirstPictureShowsWhatThePicturesAfterItShow) {
  BuildTrack(true);
  world_.Build([&] {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({-1.5f, 0.75f, 4});
    auto& mr = wall.AddComponent<MeshRenderer>();
    mr.material = Paint({0.9f, 0.6f, 0.1f, 1});
    mr.material->secondary = {0.1f, 0.1f, 0.1f, 1};
    mr.material->texture = "pattern/stripes";

    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    struct Shown {
      const char* sprite;
      Image::Type type;
      Image::FillMethod method;
      float fill, angle;
    };
    const Shown shown[] = {
        {"", Image::Type::Simple, Image::FillMethod::Radial360, 1, 0},
        {"panel", Image::Type::Filled, Image::FillMethod::Horizontal, 0.6f, 0},
        {"pill", Image::Type::Filled, Image::FillMethod::Vertical, 0.7f, 20},
        {"circle", Image::Type::Filled, Image::FillMethod::Radial360, 0.4f, 0},
        {"glow", Image::Type::Simple, Image::FillMethod::Radial360, 1, 30},
        {"glow", Image::Type::Filled, Image::FillMethod::Radial360, 0.7f, 0},
        {"coin", Image::Type::Simple, Image::FillMethod::Radial360, 1, 0},
        {"gear", Image::Type::Filled, Image::FillMethod::Radial360, 0.8f, 10},
        {"heart", Image::Type::Simple, Image::FillMethod::Radial360, 1, 0},
        {"play", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, 0},
        {"lock", Image::Type::Simple, Image::FillMethod::Radial360, 1, 45},
        {"ring", Image::Type::Simple, Image::FillMethod::Radial360, 1, 0},
    };
    for (size_t i = 0; i < std::size(shown); ++i) {
      GameObject& o = GameObject::Create("Image", &root.transform());
      const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
      o.AddComponent<RectTransform>().Place({0.2f + 0.3f * column, 0.9f - 0.2f * row}, {250, 180});
      o.transform().SetLocalEulerAngles({0, 0, shown[i].angle});
      auto& image = o.AddComponent<Image>();
      image.sprite = shown[i].sprite;
      image.color = {0.2f + 0.06f * static_cast<float>(i), 0.5f, 0.9f - 0.05f * static_cast<float>(i), 0.85f};
      image.type = shown[i].type;
      image.fillMethod = shown[i].method;
      image.fillClockwise = i % 2 == 0;
      image.SetFillAmount(shown[i].fill);
    }
    for (float angle : {0.0f, 15.0f}) {
      GameObject& text = GameObject::Create("Text", &root.transform());
      text.AddComponent<RectTransform>().Place({0.5f, angle > 0 ? 0.12f : 0.05f}, {900, 120});
      text.transform().SetLocalEulerAngles({0, 0, angle});
      auto& label = text.AddComponent<Label>();
      label.text = "Level 12: 3/5";
      label.fontSize = 70;
      label.bold = angle > 0;
      label.color = {1, 1, 0.8f, 0.9f};
    }
  });
  frontend::Window window;
  ASSERT_TRUE(window.Open({.width = 270, .height = 480, .vsync = false}));
  window.PumpEvents();
  world_.AdvanceFrame(1.0f / 60);
  std::vector<Picture> pictures;
  for (int i = 0; i < 3; ++i) {
    window.Draw(world_);
    pictures.push_back(window.ReadPixels());
    window.Present();
  }
  ASSERT_EQ(pictures[0].rgb.size(), pictures[2].rgb.size());
  long differing = 0;
  for (size_t i = 0; i < pictures[0].rgb.size(); ++i) differing += pictures[0].rgb[i] != pictures[2].rgb[i];
  EXPECT_EQ(differing, 0) << "bytes of the first picture that the third shows otherwise";
  EXPECT_GT(frontend::Mean(pictures[2], 0.1f, 0.05f, 0.8f, 0.5f).b, 0.3f) << "the images are drawn";
}

// A later launch loads every program from its binary (the draining ring's at its first quad) and draws the very
// same picture; a binary that is not one of ours, or that the driver refuses, costs only a build from source,
// after which it is written again.
TEST_F(WindowTest, ProgramsKeptOnDiskDrawTheSamePictureAndBrokenOnesAreBuiltAgain) {
  BuildTrack(true, "skin/soccer");
  world_.Build([] {
    GameObject& canvas = uitest::MakeCanvas();
    GameObject& text = GameObject::Create("Text", &canvas.transform());
    text.AddComponent<RectTransform>().Place({0.5f, 0.9f}, {900, 120});
    text.AddComponent<Label>().text = "Level 1";
    uitest::MakeWidget("Coin", canvas.transform(), {540, 1400}, {300, 300}).GetComponent<Image>()->sprite = "coin";
    // A booster's charge draining: a later launch loads its program at this first quad, not at the start.
    auto& charge = *uitest::MakeWidget("Charge", canvas.transform(), {540, 700}, {300, 300}).GetComponent<Image>();
    charge.sprite = "ring";
    charge.type = Image::Type::Filled;
    charge.fillMethod = Image::FillMethod::Radial360;
    charge.SetFillAmount(0.6f);
  });
  storage_test::TempDir cache;
  const frontend::WindowOptions options{.width = 270, .height = 480, .vsync = false, .programCache = cache.Path()};
  auto capture = [&] { return frontend::CaptureFrames(world_, options, 3, 1.0f / 60).value_or(Picture{}); };
  auto written = [&] {
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const auto& f : std::filesystem::directory_iterator(cache.Path()))
      times[f.path().string()] = f.last_write_time();
    return times;
  };
  const Picture compiled = capture();
  ASSERT_FALSE(compiled.rgb.empty()) << "no window";
  const auto first = written();
  ASSERT_GE(first.size(), 5u) << "the scene's and the interface's programs are kept";

  EXPECT_EQ(capture().rgb, compiled.rgb);
  EXPECT_EQ(written(), first) << "every program came from its binary, none was built and written again";

  // One file cut short, the others the right tag over bytes the driver cannot take.
  bool cut = false;
  for (const auto& [path, when] : first)
    storage_test::WriteAll(path, std::exchange(cut, true) ? std::string("RWPB\x01\x00\x00\x00garbage", 15) : "RW");
  storage_test::LogCapture log;
  EXPECT_EQ(capture().rgb, compiled.rgb);
  EXPECT_TRUE(log.Has("is not one of ours")) << "the cut file is reported";
  const auto again = written();
  ASSERT_EQ(again.size(), first.size()) << "no stray partial files";
  for (const auto& [path, when] : again) {
    EXPECT_NE(when, first.at(path)) << path << " is written again";
    EXPECT_GT(std::filesystem::file_size(path), 15u) << path;
  }
  EXPECT_EQ(capture().rgb, compiled.rgb);
  EXPECT_EQ(written(), again) << "the rewritten binaries load";
}

// Quads join earlier runs of their shader where nothing drawn since covers them; one that covers a label
// drawn after its run's last quad must still go over that label, not under it.
TEST_F(WindowTest, AShapeDrawnAfterALabelCoversItWhereverItsShapeWasDrawnBefore) {
  world_.Build([&] {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    auto add = [&](const char* name, Vec2 anchor, Vec2 size) -> GameObject& {
      GameObject& o = GameObject::Create(name, &root.transform());
      o.AddComponent<RectTransform>().Place(anchor, size);
      return o;
    };
    auto rect = [&](const char* name, Vec2 anchor, Vec2 size, Color c) {
      add(name, anchor, size).AddComponent<Image>().color = c;
    };
    auto text = [&](const char* name, Vec2 anchor, const char* words) {
      auto& label = add(name, anchor, {800, 300}).AddComponent<Label>();
      label.text = words;
      label.fontSize = 160;
      label.color = Color::Black();
    };
    // A button apart from the rest: a run of rectangles, then one of text, that later quads may join.
    rect("Button", {0.5f, 0.85f}, {600, 250}, {0.1f, 0.8f, 0.2f, 1});
    text("ButtonText", {0.5f, 0.85f}, "OK");
    rect("Under", {0.5f, 0.5f}, {800, 300}, {0.95f, 0.9f, 0.1f, 1});
    text("Label", {0.5f, 0.5f}, "MMMM");
    rect("Over", {0.25f, 0.5f}, {500, 300}, {0.1f, 0.2f, 0.9f, 1});
  });
  Picture p = Capture();
  MeanColor covered = frontend::Mean(p, 0.3f, 0.47f, 0.15f, 0.05f);
  MeanColor shown = frontend::Mean(p, 0.55f, 0.47f, 0.15f, 0.05f);
  MeanColor plainBlue = frontend::Mean(p, 0.05f, 0.47f, 0.15f, 0.05f);
  MeanColor plainYellow = frontend::Mean(p, 0.78f, 0.44f, 0.05f, 0.02f);
  EXPECT_GT(covered.b, 0.8f);
  EXPECT_NEAR(Brightness(covered), Brightness(plainBlue), 0.02f) << "no glyph strokes over the covering shape";
  EXPECT_LT(Brightness(shown), Brightness(plainYellow) - 0.1f) << "the label shows where nothing covers it";
  EXPECT_GT(frontend::Mean(p, 0.3f, 0.14f, 0.1f, 0.02f).g, 0.6f) << "the button apart is drawn";
}


// A level's track as the game builds it, in the first level's pale theme, seen from the chase camera behind a
// ball 3 units in: under every sky the game has, the surface stands out from the void around the track, the
// rim from the surface, and chevrons show on the way into the turn 14 units ahead.
// The panel the builder lays and the pattern painted on it must agree, or the chevrons are squashed.
static_assert(content::prefabs::kChevronsAspect == frontend::TextureLibrary::kChevronsAspect);
static_assert(content::prefabs::kWarningAspect == frontend::TextureLibrary::kWarningAspect);

TEST_F(WindowTest, LargerTextDrawsEveryLabelBiggerInItsBox) {
  RectTransform* box = nullptr;
  world_.Build([&] {
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    GameObject& text = GameObject::Create("Text", &root.transform());
    box = &text.AddComponent<RectTransform>();
    box->Place({0.5f, 0.5f}, {1000, 400});
    auto& label = text.AddComponent<Label>();
    label.text = "HOP";
    label.fontSize = 100;
    label.color = Color::Black();
  });
  // Dark glyph pixels over the bright sky, in a band round the label.
  auto ink = [&] {
    Picture p = Capture();
    int dark = 0;
    for (int y = p.height * 2 / 5; y < p.height * 3 / 5; ++y)
      for (int x = 0; x < p.width; ++x) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 3;
        dark += p.rgb[i] + p.rgb[i + 1] + p.rgb[i + 2] < 150;
      }
    return dark;
  };
  const struct {
    float height;
    float least, most;  // the larger text's ink over the usual
  } cases[] = {
      {400, 1.25f, 2.0f},    // room to spare: strokes grow both ways, about 1.44 times the ink
      {100.5f, 0.9f, 1.1f},  // a box just high enough for the usual size keeps it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    box->Place({0.5f, 0.5f}, {1000, c.height});
    const int usual = ink();
    Canvas::textScale = 1.2f;
    const int larger = ink();
    Canvas::textScale = 1;
    ASSERT_GT(usual, 50);
    EXPECT_GT(static_cast<float>(larger), c.least * static_cast<float>(usual));
    EXPECT_LT(static_cast<float>(larger), c.most * static_cast<float>(usual));
  }
}

TEST_F(WindowTest, TrackReadsInEveryWorldWithChevronsBeforeATurn) {
  for (int world = 1; world <= content::Worlds::kCount; ++world) {
    SCOPED_TRACE(content::Worlds::Get(world).name);
    LayTrackInWorld(R"({"number": 1, "pieces": [{"type": "straight", "length": 14}, {"type": "turn_right"},
                        {"type": "straight", "length": 10}, {"type": "finish"}], "world": )" + std::to_string(world) + "}",
                    world);
    Picture p = Capture();
    const MeanColor surface = Around(p, {1.5f, 0, 5}), rim = Around(p, {2.86f, 0, 5}), beside = Around(p, {-5.5f, 0, 6});
    EXPECT_GE(Contrast(surface, beside), 3.0f) << "the track against the void";
    EXPECT_GE(Contrast(surface, rim), 2.0f) << "the rim against the surface";
    // The farthest row lies 6.04 to 7.36 units before the corner: its chevrons cover a good share of it.
    EXPECT_GT(MarkedShare(p, {-2, 0, 7.3f}, {2, 0, 6.8f}, surface, 100), 0.1f);
  }
}

// A gap 15 units ahead of the ball, seen from the chase camera: in every world and in both palettes, the void
// in it is dark against the track, the far edge bright against the void, and warning stripes cover the surface
// just before the near edge.
TEST_F(WindowTest, AGapReadsFromAfarInEveryWorldAsADarkVoidWithItsFarEdgeAndAWarningBeforeIt) {
  for (bool safe : {false, true}) {
    content::Palette::UseSafeColours(safe);
    for (int world = 1; world <= content::Worlds::kCount; ++world) {
      SCOPED_TRACE(content::Worlds::Get(world).name + std::string(safe ? " safe" : ""));
      LayTrackInWorld(R"({"number": 1, "pieces": [{"type": "straight", "length": 18}, {"type": "gap", "length": 2},
                          {"type": "straight", "length": 10}, {"type": "finish"}], "world": )" +
                          std::to_string(world) + "}",
                      world);
      Picture p = Capture();
      const MeanColor surface = Around(p, {1.5f, 0, 14}), hole = Around(p, {1.5f, -0.2f, 19});
      const MeanColor lip = Around(p, {1.5f, -0.06f, 19.95f});
      EXPECT_GE(Contrast(surface, hole), 4.0f) << "the void against the track";
      EXPECT_GE(Contrast(lip, hole), 4.0f) << "the far edge against the void";
      // The stripes lie over the last 1.65 units before the edge.
      EXPECT_GT(MarkedShare(p, {-2.5f, 0, 17.8f}, {2.5f, 0, 16.5f}, surface, 50), 0.25f);
    }
  }
  content::Palette::UseSafeColours(false);
}

// The first level of every world as the chase camera sees it at the start: each world's picture is told from
// every other's by its colours (the mean of the sky's band and of the ground's), the track stands out from what
// lies beside it, and the world's scenery shows somewhere in the picture.
TEST_F(WindowTest, TheFirstLevelOfEachWorldHasAPaletteOfItsOwnAndTheTrackStandsOut) {
  struct Look {
    std::string name;
    MeanColor sky, below;
  };
  std::vector<Look> looks;
  for (int world = 1; world <= content::Worlds::kCount; ++world) {
    const int first = (world - 1) * content::Worlds::kLevelsEach + 1;
    SCOPED_TRACE("level " + std::to_string(first));
    auto shipped = content::LevelLibrary::Load(first);
    ASSERT_TRUE(shipped.level) << shipped.error;
    ASSERT_EQ(shipped.level->world, world);
    const content::WorldLook& look = WearWorld(world);
    size_t sceneryParts = 0;
    Vec3 start, forward, right;
    world_.Build([&] {
      GameObject& cam = GameObject::Create("Camera");
      cam.SetTag("MainCamera");
      auto& camera = cam.AddComponent<Camera>();
      camera.fieldOfView = 65;
      camera.farClipPlane = 400;
      content::TrackBuild build;
      content::BuildTrack(*shipped.level, build);
      // Where the chase camera settles behind a ball at the start.
      start = build.ballStart;
      forward = build.ballRotation * Vec3::Forward();
      right = build.ballRotation * Vec3::Right();
      cam.transform().SetPosition(start + forward * -6.5f + Vec3{0, 4.5f, 0});
      cam.transform().LookAt(start + forward * 2 + Vec3{0, 1.6f, 0});
      sceneryParts = content::BuildScenery(look, build.path->points, static_cast<unsigned>(first))
                         .transform().childCount();
    });
    EXPECT_GT(sceneryParts, 20u);
    Picture p = Capture();
    looks.push_back({look.name, frontend::Mean(p, 0, 0, 1, 0.2f), frontend::Mean(p, 0, 0.55f, 1, 0.45f)});
    // The surface a few units ahead, a little off the centre line, against what shows past either edge.
    const Vec3 ground{start.x, 0, start.z};
    for (float ahead : {5.0f, 8.0f})
      for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(std::to_string(ahead) + (side < 0 ? " left" : " right"));
        const MeanColor surface = Around(p, ground + forward * ahead + right * side * 1.5f);
        const MeanColor beside = Around(p, ground + forward * ahead + right * side * 6.0f);
        EXPECT_GE(Contrast(surface, beside), 2.5f);
      }
  }
  auto distance = [](MeanColor a, MeanColor b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
  };
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      SCOPED_TRACE(looks[i].name + " and " + looks[j].name);
      EXPECT_GT(distance(looks[i].sky, looks[j].sky) + distance(looks[i].below, looks[j].below), 0.25f);
    }
}

TEST_F(WindowTest, ControllerStickSteersTheJoystickAndTheSouthButtonIsSpace) {
  Joystick* joystick = nullptr;
  world_.Build([&] { joystick = &uitest::MakeJoystick(uitest::MakeCanvas().transform()); });
  // SDL drops pad events while its window lacks the input focus, and a window on a bare X server may get the focus
  // some frames late on a loaded machine: the test is about the pad, not the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  frontend::Window window;
  ASSERT_TRUE(window.Open({.width = 270, .height = 480, .vsync = false}));
  // A virtual pad stands in for a plugged-in one: SDL reports it through the same controller events.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window.PumpEvents();
      world_.AdvanceFrame(uitest::kFrame);
    }
  };
  // The game opens the pad when SDL reports it plugged in, which a loaded machine may deliver some frames late;
  // stick moves before that would be missed.
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  for (int i = 0; i < 120 && !SDL_GameControllerFromInstanceID(id); ++i) frames(1);
  ASSERT_NE(SDL_GameControllerFromInstanceID(id), nullptr) << "the game never opened the pad";
  frames(2);

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  frames(3);
  EXPECT_GT(joystick->Horizontal(), 0.9f);
  EXPECT_NEAR(joystick->Vertical(), 0, 0.05f);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  frames(3);
  EXPECT_GT(joystick->Vertical(), 0.9f) << "stick pushed away from the player steers forward";

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  frames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  frames(3);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_EQ(joystick->Horizontal(), 0);
  EXPECT_EQ(joystick->Vertical(), 0) << "a resting stick lets go of the joystick";
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
}

TEST(WindowGamepad, StickValuesCutTheDeadZoneAndPointYUp) {
  struct Row {
    int x, y;
    Vec2 expected;
  };
  const Row rows[] = {
      {0, 0, {0, 0}},
      {6000, -3000, {0, 0}},          // inside the dead zone
      {32767, 0, {1, 0}},             // full right
      {0, -32768, {0, 1}},            // pushed away: forward
      {0, 32767, {0, -1}},            // pulled back
      {32767, 32767, {0.7071f, -0.7071f}},  // a corner is no longer than 1
      {16384, 0, {0.375f, 0}},        // half throw, stretched from the dead zone's edge
  };
  for (const Row& r : rows) {
    Vec2 v = frontend::Gamepad::StickValue(r.x, r.y);
    EXPECT_NEAR(v.x, r.expected.x, 0.01f) << r.x << "," << r.y;
    EXPECT_NEAR(v.y, r.expected.y, 0.01f) << r.x << "," << r.y;
  }
}

// The game itself in a window on a fresh data directory, seen through its own screenshots.
class WindowApp : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XvfbDisplay::Get().ok()) GTEST_SKIP() << "Xvfb is not installed";
    dir_ = std::filesystem::temp_directory_path() / ("rollway-window-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the game at 540 × 960 with `script` (one command a line) and returns the screenshot taken at `at`
  // seconds of game time.
  Picture Run(const std::string& script, double at) {
    const auto scriptFile = dir_ / "script.txt";
    std::ofstream(scriptFile) << script;
    const auto shot = dir_ / "shot.png";
    std::filesystem::remove(shot);
    const std::string cmd = std::string(ROLLWAY_BINARY) + " --size 540x960 --no-vsync --seed 7 --data-dir " +
                            (dir_ / "data").string() + " --script " + scriptFile.string() + " --screenshot " +
                            std::to_string(at) + ":" + shot.string() + " --seconds " + std::to_string(at + 0.2) +
                            " > " + (dir_ / "log.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    std::optional<Picture> p = ReadPng(shot);
    EXPECT_TRUE(p.has_value()) << "no screenshot from " << cmd;
    return p.value_or(Picture{});
  }

  // Reads a PNG as the game writes it: 8-bit RGB, rows unfiltered.
  static std::optional<Picture> ReadPng(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(f)), {});
    if (file.size() < 8) return std::nullopt;
    auto u32 = [&](size_t at) {
      return static_cast<uint32_t>(file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3]);
    };
    Picture p;
    std::vector<uint8_t> packed;
    for (size_t at = 8; at + 12 <= file.size();) {
      const uint32_t length = u32(at);
      const std::string type(file.begin() + static_cast<long>(at) + 4, file.begin() + static_cast<long>(at) + 8);
      if (at + 12 + length > file.size()) return std::nullopt;
      const auto body = file.begin() + static_cast<long>(at) + 8;
      if (type == "IHDR") {
        p.width = static_cast<int>(u32(at + 8));
        p.height = static_cast<int>(u32(at + 12));
      }
      if (type == "IDAT") packed.insert(packed.end(), body, body + length);
      at += 12 + length;
    }
    const size_t row = static_cast<size_t>(p.width) * 3;
    std::vector<uint8_t> raw((row + 1) * static_cast<size_t>(p.height));
    uLongf rawLength = raw.size();
    if (p.width <= 0 || uncompress(raw.data(), &rawLength, packed.data(), packed.size()) != Z_OK ||
        rawLength != raw.size())
      return std::nullopt;
    for (int y = 0; y < p.height; ++y) {
      const auto from = raw.begin() + static_cast<long>(static_cast<size_t>(y) * (row + 1));
      if (*from != 0) return std::nullopt;
      p.rgb.insert(p.rgb.end(), from + 1, from + 1 + static_cast<long>(row));
    }
    return p;
  }

  // Share of a region's pixels darker than a quarter of full brightness.
  static float DarkShare(const Picture& p, float left, float top, float width, float height) {
    int dark = 0, total = 0;
    for (int y = static_cast<int>(top * static_cast<float>(p.height)); y < static_cast<int>((top + height) * static_cast<float>(p.height)); ++y)
      for (int x = static_cast<int>(left * static_cast<float>(p.width)); x < static_cast<int>((left + width) * static_cast<float>(p.width)); ++x) {
        const uint8_t* px = &p.rgb[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 3];
        dark += px[0] + px[1] + px[2] < 3 * 64 ? 1 : 0;
        ++total;
      }
    return total ? static_cast<float>(dark) / static_cast<float>(total) : 0;
  }

  // Sets the chosen ball in the save, as the shop does once a skin is bought and picked.
  void ChooseSkin(int skin) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "data" / "save.db").string().c_str(), &db), SQLITE_OK);
    const std::string sql = "UPDATE prefs SET value = " + std::to_string(skin) +
                            " WHERE key = 'skin'; UPDATE prefs SET value = '{\"Items\":[0," + std::to_string(skin) +
                            "]}' WHERE key = 'skins';";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
  }

  std::filesystem::path dir_;
};

// A fresh save starts on the daily reward; the player takes it first.
const std::string kTakeReward = ClickAt("0.3", paths::kDailyRewardTakeButton);
const std::string kTakeRewardAndPlay = kTakeReward + ClickAt("0.8", paths::kPlayButton);

bool Green(MeanColor c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.55f; }

// The main menu's layout: the play button is anchored to the bottom centre, 620 canvas pixels up, 640 × 220 on
// the 1080 × 1920 canvas; the square right of its label is plain button colour.
constexpr float kPlayLeft = 0.70f, kPlayTop = 0.64f;

TEST_F(WindowApp, MenuShowsThePlayButtonWhereTheLayoutPutsIt) {
  Picture p = Run(kTakeReward, 1.5);
  ASSERT_EQ(p.width, 540);
  ASSERT_EQ(p.height, 960);
  EXPECT_TRUE(Green(frontend::Mean(p, kPlayLeft, kPlayTop, 0.07f, 0.07f)));
  EXPECT_FALSE(Green(frontend::Mean(p, kPlayLeft, 0.56f, 0.07f, 0.03f))) << "the button ends below this";
  EXPECT_FALSE(Green(frontend::Mean(p, kPlayLeft, 0.75f, 0.07f, 0.02f))) << "and starts above this";
}

TEST_F(WindowApp, PlayShowsTheBallOnTheTrackInTheLowerMiddleUnderTheSky) {
  // The first level's hint, low in the middle, answered first.
  Picture p = Run(kTakeRewardAndPlay + ClickAt("1.2", paths::kTutorPCOkButton), 3.3);
  ASSERT_EQ(p.width, 540);
  EXPECT_FALSE(Green(frontend::Mean(p, kPlayLeft, kPlayTop, 0.07f, 0.07f))) << "the menu has gone";
  // Left of the HUD's counters on the right.
  MeanColor sky = frontend::Mean(p, 0.05f, 0.2f, 0.6f, 0.05f);
  EXPECT_GT(sky.b, sky.r + 0.15f) << "the sky fills the picture above the track";
  EXPECT_GT(Brightness(sky), 0.7f);
  // The default ball's black patches in the lower middle, on the lit track that fills the width around it.
  EXPECT_GT(DarkShare(p, 0.4f, 0.6f, 0.2f, 0.1f), 0.05f);
  // Beside the far pieces of track, nothing but sky: a far rim, dark and a pixel or two thin, may show at its
  // edge when the run is caught a few frames later or earlier on a loaded machine.
  EXPECT_LT(DarkShare(p, 0.05f, 0.2f, 0.3f, 0.05f), 0.01f);
  // Left and right of the ball, clear of the HUD's buttons in the lower corners.
  for (float left : {0.15f, 0.6f}) {
    MeanColor track = frontend::Mean(p, left, 0.78f, 0.15f, 0.04f);
    EXPECT_GT(Brightness(track), 0.45f);
    EXPECT_GT(std::fabs(track.r - sky.r) + std::fabs(track.g - sky.g) + std::fabs(track.b - sky.b), 0.15f)
        << "track, not sky, beside the ball";
  }
}

TEST_F(WindowApp, AnotherSkinShowsAnotherBall) {
  auto ball = [](const Picture& p) { return frontend::Mean(p, 0.4f, 0.6f, 0.2f, 0.1f); };
  MeanColor first = ball(Run(kTakeRewardAndPlay, 3.3));
  ChooseSkin(4);
  MeanColor bowling = ball(Run(ClickAt("0.5", paths::kPlayButton), 3.0));
  EXPECT_GT(std::fabs(first.r - bowling.r) + std::fabs(first.g - bowling.g) + std::fabs(first.b - bowling.b), 0.15f);
}

// A phone's system ends a game in the background without asking: settings changed in the window are in the save
// when the game is killed (SIGKILL, no chance to save at quit) 1.5 s after the last change.
TEST_F(WindowApp, SettingsChangedAreKeptWhenTheGameIsKilledSoonAfter) {
  const std::string sound = "Canvas/Settings/Panel/Pages/Game/Sound/";
  std::ofstream(dir_ / "script.txt") << kTakeReward << ClickAt("1.0", paths::kSettingsButton)
                                     << "at 1.5 click " << sound << "SoundToggle\n"
                                     << "at 1.7 pointer down 600 1220\nat 1.8 pointer move 520 1220\n"
                                     << "at 1.9 pointer move 430 1220\nat 2.0 pointer up 430 1220\n";
  const auto dump = dir_ / "ui.json";
  const std::string command = "exec " + std::string(ROLLWAY_BINARY) + " --size 540x960 --seed 7 --data-dir " +
                              (dir_ / "data").string() + " --script " + (dir_ / "script.txt").string() +
                              " --ui-dump 2.2:" + dump.string() + " --seconds 60 > " +
                              (dir_ / "log.txt").string() + " 2>&1";
  const pid_t game = ::fork();
  if (game == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The dump is written once the script has run its course; the kill comes 1.5 s of wall time after it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(dump) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ::kill(game, SIGKILL);
  int status = 0;
  ::waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill";
  std::ifstream shown(dump);
  const std::string widgets((std::istreambuf_iterator<char>(shown)), {});
  ASSERT_NE(widgets.find("\"path\":\"" + sound + "SoundToggle\",\"kind\":\"toggle\""), std::string::npos);

  const RunResult prefs = Rollway("prefs --data-dir " + (dir_ / "data").string());
  ASSERT_EQ(prefs.status, 0) << prefs.out;
  EXPECT_NE(prefs.out.find("\"sound\":0"), std::string::npos) << prefs.out;
  const auto at = prefs.out.find("\"volume\":");
  ASSERT_NE(at, std::string::npos) << prefs.out;
  EXPECT_LE(std::stoi(prefs.out.substr(at + 9)), 10) << "the music volume dragged down to a few percent";
}

TEST(WindowPng, WritesAPictureThatDecodesToTheSamePixels) {
  const int w = 7, h = 3;
  std::vector<uint8_t> rgb(w * h * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 37);
  auto path = std::filesystem::temp_directory_path() / "rollway-window-png-test.png";
  ASSERT_TRUE(frontend::WritePng(path.string(), w, h, rgb, true));
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(f)), {});
  std::filesystem::remove(path);
  ASSERT_GT(file.size(), 33u);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3]);
  };
  EXPECT_EQ(u32(16), static_cast<uint32_t>(w));
  EXPECT_EQ(u32(20), static_cast<uint32_t>(h));
  size_t idat = 33;
  ASSERT_EQ(std::string(file.begin() + idat + 4, file.begin() + idat + 8), "IDAT");
  uint32_t len = u32(idat);
  std::vector<uint8_t> raw((w * 3 + 1) * h);
  uLongf rawLen = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLen, file.data() + idat + 8, len), Z_OK);
  ASSERT_EQ(rawLen, raw.size());
  // Rows were given bottom-up, so the file's first row is the last one given.
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(raw[static_cast<size_t>(y) * (w * 3 + 1)], 0) << "filter byte";
    for (int x = 0; x < w * 3; ++x)
      EXPECT_EQ(raw[static_cast<size_t>(y) * (w * 3 + 1) + 1 + x], rgb[static_cast<size_t>(h - 1 - y) * w * 3 + x]);
  }
  EXPECT_FALSE(frontend::WritePng("/nonexistent-dir/x.png", w, h, rgb, true));
  EXPECT_FALSE(frontend::WritePng(path.string(), 0, h, rgb, true));
}

TEST(WindowArgs, SizeAndScreenshotValues) {
  EXPECT_EQ(frontend::ParseSize("540x960"), (std::pair{540, 960}));
  for (const char* bad : {"540", "540x", "x960", "10x10", "540x960x2", "-5x960", "99999x960", "540 x960"})
    EXPECT_FALSE(frontend::ParseSize(bad)) << bad;
  auto shot = frontend::ParseScreenshot("2.5:out/shot.png");
  ASSERT_TRUE(shot);
  EXPECT_DOUBLE_EQ(shot->seconds, 2.5);
  EXPECT_EQ(shot->path, "out/shot.png");
  for (const char* bad : {"2.5", ":a.png", "x:a.png", "-1:a.png", "1:.png", "1:a.jpg", "nan:a.png", "1s:a.png"})
    EXPECT_FALSE(frontend::ParseScreenshot(bad)) << bad;
}

TEST(WindowSkins, EachSkinHasItsOwnPattern) {
  // Sample every skin on a grid of directions: each one marks a share of the ball that fits its look.
  struct Row {
    const char* name;
    float minShare, maxShare;
  };
  const Row rows[] = {
      {"skin/soccer", 0.15f, 0.45f},     // twelve black pentagons and the seams
      {"skin/red", 0.02f, 0.12f},        // one thin band
      {"skin/basketball", 0.02f, 0.15f}, // thin lines only
      {"skin/tennis", 0.02f, 0.12f},     // one seam
      {"skin/bowling", 0.001f, 0.03f},   // three small holes
  };
  for (const Row& r : rows) {
    int marked = 0, total = 0;
    for (int i = 0; i < 60; ++i)
      for (int j = 0; j < 120; ++j) {
        float lat = (static_cast<float>(i) + 0.5f) / 60 * Mathf::PI - Mathf::PI / 2;
        float lon = static_cast<float>(j) / 120 * 2 * Mathf::PI;
        float weight = std::cos(lat);
        float m = frontend::TextureLibrary::SkinMask(r.name, std::cos(lat) * std::sin(lon), std::sin(lat),
                                                     std::cos(lat) * std::cos(lon));
        marked += m > 0.5f ? static_cast<int>(weight * 100) : 0;
        total += static_cast<int>(weight * 100);
      }
    float share = static_cast<float>(marked) / static_cast<float>(total);
    EXPECT_GT(share, r.minShare) << r.name;
    EXPECT_LT(share, r.maxShare) << r.name;
  }
  EXPECT_EQ(frontend::TextureLibrary::SkinMask("skin/none", 0, 1, 0), 0);
}

}  // namespace
