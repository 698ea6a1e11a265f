// The tuning pages: the ball page's sliders and drop-downs write into the ball settings (with the friction
// saved around the Forward mode), the camera page's sliders into the camera settings.
#include <gtest/gtest.h>

#include <memory>

#include "GameCoreTestSupport.h"
#include "core/GameSettings.h"
#include "ui/BallPageSettings.h"
#include "ui/CameraPageSettings.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
// The maxima passed in lie above every value the tests set, such as 70 of 100 for the speed, so no
// expectation depends on what a slider does at its limit.
Slider& MakeSlider(const char* name, Transform& parent, float max) {
  Slider& s = GameObject::Create(name, &parent).AddComponent<Slider>();
  s.SetMaxValue(max);
  return s;
}
Label& MakeLabel(const char* name, Transform& parent) { return GameObject::Create(name, &parent).AddComponent<Label>(); }
// The position of an option in the list is the value that SetValue takes and the page receives.
Dropdown& MakeDropdown(const char* name, Transform& parent, std::vector<std::string> options) {
  Dropdown& d = GameObject::Create(name, &parent).AddComponent<Dropdown>();
  d.SetOptions(std::move(options));
  return d;
}

// Puts the ball settings and a fully wired page into one scene. The tests then move the widgets
// and read the settings, the labels and the material.
class BallPageSettingsTest : public GameCoreTest {
 protected:
  void Build(float friction) {
    world->Build([&] {
      settings = &GameObject::Create("Settings").AddComponent<GameSettings>();
      // The settings share the fixture's material, so tests can read the friction directly. It is
      // set before the page copies it into its slider.
      settings->ballSettings.ballMat = material;
      material->dynamicFriction = friction;
      GameObject& pageObject = GameObject::Create("BallPage");
      Transform& t = pageObject.transform();
      page = &pageObject.AddComponent<BallPageSettings>();
      page->speedSlider = &MakeSlider("Speed", t, 100);
      page->speedText = &MakeLabel("SpeedText", t);
      page->massSlider = &MakeSlider("Mass", t, 10);
      page->massText = &MakeLabel("MassText", t);
      page->fricSlider = &MakeSlider("Friction", t, 1);
      page->fricText = &MakeLabel("FrictionText", t);
      page->maxAVSlider = &MakeSlider("MaxAV", t, 50);
      page->maxAVText = &MakeLabel("MaxAVText", t);
      // The tests choose by index, 0 for Force, 1 for Torque and 2 for Forward, so reordering
      // these names changes what they check.
      page->moveMode = &MakeDropdown("MoveMode", t, {"Force", "Torque", "Forward"});
      page->forceMode = &MakeDropdown("ForceMode", t, {"Force", "Acceleration", "Impulse", "VelocityChange"});
    });
    // After this frame the page has filled its sliders and labels from the settings.
    world->AdvanceFrame(kFrame);
  }
  BallSettings& Ball() { return settings->ballSettings; }

  std::shared_ptr<PhysicMaterial> material = std::make_shared<PhysicMaterial>();
  GameSettings* settings = nullptr;
  BallPageSettings* page = nullptr;
};

using CameraPageSettingsTest = GameCoreTest;
}  // namespace

TEST_F(BallPageSettingsTest, SlidersStartFromTheSettingsAndWriteBack) {
  Build(0.6f);
  // Build sets only the friction; the speed of 50 and the limit of 20 are the defaults of
  // GameSettings.
  EXPECT_FLOAT_EQ(page->speedSlider->value(), 50.0f);
  EXPECT_EQ(page->speedText->text, "50");
  EXPECT_FLOAT_EQ(page->fricSlider->value(), 0.6f);
  EXPECT_EQ(page->fricText->text, "0.6");
  EXPECT_FLOAT_EQ(page->maxAVSlider->value(), 20.0f);

  // Build adds no listeners, so these changes reach the settings through connections the page
  // makes itself.
  page->speedSlider->SetValue(70);
  page->massSlider->SetValue(2.5f);
  page->fricSlider->SetValue(0.25f);
  page->maxAVSlider->SetValue(30);
  EXPECT_FLOAT_EQ(Ball().ballMoveSpeed, 70.0f);
  EXPECT_EQ(page->speedText->text, "70");
  EXPECT_FLOAT_EQ(Ball().ballMass, 2.5f);
  EXPECT_EQ(page->massText->text, "2.5");
  // Friction is written to the shared material, whereas speed, mass and the angular limit go into
  // BallSettings.
  EXPECT_FLOAT_EQ(material->dynamicFriction, 0.25f);
  EXPECT_FLOAT_EQ(Ball().maxAngularVelocity, 30.0f);
  // A dragged slider lands between steps: it reads as a player writes a number.
  page->maxAVSlider->SetValue(10);
  EXPECT_EQ(page->maxAVText->text, "10");
  page->speedSlider->SetValue(23.456789f);
  // Rounded to two decimals, while the whole and one-decimal values above show no trailing zeros.
  EXPECT_EQ(page->speedText->text, "23.46");
}

TEST_F(BallPageSettingsTest, ForwardSavesTheFrictionAndAnyLaterModeRestoresIt) {
  Build(0.6f);
  // Choosing Forward moves the 0.6 into oldFriction and leaves the material at 0.
  page->moveMode->SetValue(2);
  EXPECT_EQ(Ball().moveMode, AddType::Forward);
  EXPECT_FLOAT_EQ(material->dynamicFriction, 0.0f);
  EXPECT_FLOAT_EQ(page->oldFriction, 0.6f);
  page->moveMode->SetValue(0);
  EXPECT_EQ(Ball().moveMode, AddType::Force);
  EXPECT_FLOAT_EQ(material->dynamicFriction, 0.6f);

  // The saved friction is never cleared: it overwrites one set with the slider since.
  page->fricSlider->SetValue(0.2f);
  // Restoring does not depend on leaving Forward: this goes from Force to Torque, and the saved
  // 0.6 still replaces the slider's 0.2.
  page->moveMode->SetValue(1);
  EXPECT_EQ(Ball().moveMode, AddType::Torque);
  EXPECT_FLOAT_EQ(material->dynamicFriction, 0.6f);
}

// With no friction to save, oldFriction stays at 0, and going back to Force must leave the
// material at 0 as well.
TEST_F(BallPageSettingsTest, ForwardWithNoFrictionSavesNothing) {
  Build(0.0f);
  page->moveMode->SetValue(2);
  page->moveMode->SetValue(0);
  EXPECT_FLOAT_EQ(material->dynamicFriction, 0.0f);
  EXPECT_FLOAT_EQ(page->oldFriction, 0.0f);
}

TEST_F(BallPageSettingsTest, ForceModeOptionsMapToForceApplications) {
  Build(0.6f);
  // Indexed by option number, so it must follow the order of the ForceMode names in Build.
  const ForceApplication expected[] = {ForceApplication::Force, ForceApplication::Acceleration,
                                       ForceApplication::Impulse, ForceApplication::VelocityChange};
  // Every choice differs from the one before, and 0 comes after 1, so picking it is a real change.
  for (int option : {3, 1, 0, 2}) {
    SCOPED_TRACE(option);
    page->forceMode->SetValue(option);
    EXPECT_EQ(Ball().forceMode, expected[option]);
    EXPECT_TRUE(Logged(std::to_string(option)));
  }
}

TEST_F(CameraPageSettingsTest, SlidersStartFromTheSettingsAndTheDistanceSliderSetsMinusZ) {
  CameraPageSettings* page = nullptr;
  GameSettings* settings = nullptr;
  world->Build([&] {
    settings = &GameObject::Create("Settings").AddComponent<GameSettings>();
    // The camera sits behind at a negative z, and the slider shows that distance as a positive
    // number: -6 reads as 6.
    settings->cameraSettings.cameraOffset = {0, 4, -6};
    settings->cameraSettings.lookOffset = {0, 1.5f, 0};
    GameObject& pageObject = GameObject::Create("CameraPage");
    Transform& t = pageObject.transform();
    page = &pageObject.AddComponent<CameraPageSettings>();
    page->s1 = &MakeSlider("s1", t, 20);
    page->s2 = &MakeSlider("s2", t, 20);
    page->s3 = &MakeSlider("s3", t, 20);
    page->s4 = &MakeSlider("s4", t, 20);
    page->s5 = &MakeSlider("s5", t, 20);
    // Unlike the ball page, this page gets its handlers connected from outside, one for each
    // slider. They are in place before the first frame, so the starting values must hold with them
    // attached.
    page->s1->onValueChanged.Add(page, &CameraPageSettings::OffsetY);
    page->s2->onValueChanged.Add(page, &CameraPageSettings::OffsetZ);
    page->s3->onValueChanged.Add(page, &CameraPageSettings::LookPointY);
    page->s4->onValueChanged.Add(page, &CameraPageSettings::SmoothFollow);
    page->s5->onValueChanged.Add(page, &CameraPageSettings::SmoothRotate);
  });
  world->AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(page->s1->value(), 4.0f);
  EXPECT_FLOAT_EQ(page->s2->value(), 6.0f);
  EXPECT_FLOAT_EQ(page->s3->value(), 1.5f);
  // Both smoothing values are GameSettings defaults, as nothing above sets them.
  EXPECT_FLOAT_EQ(page->s4->value(), 1.0f);
  EXPECT_FLOAT_EQ(page->s5->value(), 3.0f);

  // Five different values, so a slider connected to the wrong handler would show up in the checks
  // below.
  page->s2->SetValue(8);
  page->s1->SetValue(5);
  page->s3->SetValue(2);
  page->s4->SetValue(7);
  page->s5->SetValue(9);
  const CameraSettings& cam = settings->cameraSettings;
  // The sign is turned back on the way in: 8 on the slider is stored as -8.
  EXPECT_FLOAT_EQ(cam.cameraOffset.z, -8.0f);
  EXPECT_FLOAT_EQ(cam.cameraOffset.y, 5.0f);
  EXPECT_FLOAT_EQ(cam.lookOffset.y, 2.0f);
  EXPECT_FLOAT_EQ(cam.smoothFollow, 7.0f);
  EXPECT_FLOAT_EQ(cam.smoothRotate, 9.0f);
}
