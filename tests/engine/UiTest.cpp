// Widgets and pointer routing on small canvases, driven through the same input queue the window feeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixtures.h"
#include "platform/Log.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace uitest;

namespace {
// Writes each pointer event it receives as "<label>.<event>".
class PointerLog : public Component {
 public:
  // Note writes through this unchecked, so it must be set before the first pointer event arrives.
  std::vector<std::string>* out = nullptr;
  std::string label;
  void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("Down"); }
  void OnPointerUp(const PointerEventData&) override { Note("Up"); }
  void OnPointerClick(const PointerEventData&) override { Note("Click"); }

 private:
  void Note(const char* e) { out->push_back(label + "." + e); }
};

struct Clicks {
  std::vector<std::string> calls;
  void First() { calls.push_back("first"); }
  void Second() { calls.push_back("second"); }
};

using UiButton = UiScene;
using UiRouting = UiScene;
using UiWidgets = UiScene;
using UiJoystick = UiScene;
using UiLayout = UiScene;
}  // namespace

TEST_F(UiButton, ClickOnItsLabelCallsListenersInSubscriptionOrder) {
  Clicks clicks;
  Button* button = nullptr;
  world.Build([&] {
    GameObject& canvas = MakeCanvas();
    button = &MakeButton("Play", canvas.transform(), {540, 960});
    GameObject& text = GameObject::Create("Text", &button->transform());
    // The label covers the whole button, so a press at the centre lands on the child as well and
    // must still count as the button's click.
    text.AddComponent<RectTransform>().Stretch();
    text.AddComponent<Label>().text = "PLAY";
  });
  button->onClick.Add(&clicks, &Clicks::Second);
  button->onClick.Add(&clicks, &Clicks::First);
  // The same listener is added a second time on purpose: it is kept as a separate entry and called
  // twice.
  button->onClick.Add(&clicks, &Clicks::Second);
  world.AdvanceFrame(kFrame);

  Click(world, {540, 960});
  EXPECT_THAT(clicks.calls, ElementsAre("second", "first", "second"));
}

TEST_F(UiButton, NotInteractableIgnoresClicksAndLooksDisabled) {
  int clicks = 0;
  Button* button = nullptr;
  world.Build([&] { button = &MakeButton("Buy", MakeCanvas().transform(), {540, 960}); });
  // The address of the counter serves as the subscriber's identity, since a lambda has none of its
  // own.
  button->onClick.Add(&clicks, [&] { ++clicks; });
  button->SetInteractable(false);

  Click(world, {540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state(), Selectable::State::Disabled);
  EXPECT_EQ(button->CurrentTint(), button->colors.disabled);

  button->SetInteractable(true);
  Click(world, {540, 960});
  // One click in total: the earlier click was dropped, not saved up until the button became
  // interactable.
  EXPECT_EQ(clicks, 1);
  // Mouse-like hover: the pointer is still over the button after the release.
  EXPECT_EQ(button->state(), Selectable::State::Highlighted);
}

TEST_F(UiRouting, TopmostWidgetUnderThePointerGetsThePress) {
  struct Case {
    const char* what;
    // Changes one thing about two overlapping widgets, the second of which would otherwise be on
    // top.
    std::function<void(GameObject& early, GameObject& late)> arrange;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"the canvas that became active later lies on top", [](GameObject&, GameObject&) {}, "late"},
      {"an inactive object is never hit", [](GameObject&, GameObject& late) { late.SetActive(false); }, "early"},
      {"a disabled graphic is never hit",
       [](GameObject&, GameObject& late) { late.GetComponent<Image>()->SetEnabled(false); }, "early"},
      {"a graphic that is no raycast target lets presses through",
       [](GameObject&, GameObject& late) { late.GetComponent<Image>()->raycastTarget = false; }, "early"},
      {"a higher canvas order wins over sibling order",
       [](GameObject& early, GameObject&) { early.transform().parent()->gameObject().GetComponent<Canvas>()->sortOrder = 5; },
       "early"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> journal;
    GameObject *early = nullptr, *late = nullptr;
    world.Build([&] {
      GameObject& first = MakeCanvas("First");
      GameObject& second = MakeCanvas("Second");
      // The widgets cover 350 to 650 and 400 to 700 on both axes, so the click at (525, 525) lies
      // inside both and the routing has to choose.
      early = &MakeWidget("early", first.transform(), {500, 500}, {300, 300});
      late = &MakeWidget("late", second.transform(), {550, 550}, {300, 300});
      for (GameObject* w : {early, late}) {
        auto& log = w->AddComponent<PointerLog>();
        log.out = &journal;
        log.label = w->name();
      }
    });
    c.arrange(*early, *late);
    world.AdvanceFrame(kFrame);
    Click(world, {525, 525});
    // The exact list also shows that the widget not chosen receives nothing, not even Enter.
    EXPECT_THAT(journal, ElementsAre(std::string(c.expected) + ".Enter", std::string(c.expected) + ".Down",
                                     std::string(c.expected) + ".Up", std::string(c.expected) + ".Click"));
    // Moves the pointer off both widgets, so that the next case begins without a hovered widget
    // and gets its own Enter.
    Move({5, 5});
    world.AdvanceFrame(kFrame);
    // Destroying the roots takes their children along. Looping over the live list works because
    // objects are removed at the end of a frame, not inside Destroy.
    for (const auto& obj : world.Objects())
      if (!obj->transform().parent()) GameObject::Destroy(obj.get());
    // Carries out the removal while this case's journal still exists, since the components hold a
    // pointer to it.
    world.AdvanceFrame(kFrame);
  }
}

TEST_F(UiRouting, LaterSiblingOnOneCanvasLiesOnTop) {
  std::vector<std::string> journal;
  world.Build([&] {
    GameObject& canvas = MakeCanvas();
    for (const char* name : {"back", "front"}) {
      auto& log = MakeWidget(name, canvas.transform(), {540, 960}, {400, 400}).AddComponent<PointerLog>();
      log.out = &journal;
      log.label = name;
    }
  });
  Down({540, 960});
  world.AdvanceFrame(kFrame);
  // The two widgets have the same rectangle, so sibling order alone decides. The pointer is not
  // released, so the list ends with Down.
  EXPECT_THAT(journal, ElementsAre("front.Enter", "front.Down"));
}

TEST_F(UiRouting, ReleaseAwayFromThePressedWidgetGivesUpButNoClick) {
  std::vector<std::string> journal;
  int clicks = 0;
  Button* button = nullptr;
  world.Build([&] {
    GameObject& canvas = MakeCanvas();
    button = &MakeButton("Ok", canvas.transform(), {540, 960});
    auto& log = button->gameObject().AddComponent<PointerLog>();
    log.out = &journal;
    log.label = "ok";
    auto& other = MakeWidget("Other", canvas.transform(), {540, 300}, {200, 100}).AddComponent<PointerLog>();
    other.out = &journal;
    other.label = "other";
  });
  button->onClick.Add(&clicks, [&] { ++clicks; });

  Down({540, 960});
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(button->state(), Selectable::State::Pressed);
  // The pointer moves onto the other widget before it is released, so the press and the release
  // belong to different objects.
  Move({540, 300});
  Up({540, 300});
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);

  EXPECT_EQ(clicks, 0);
  // Up goes to the widget that was pressed, although the pointer is no longer over it. The other
  // widget is hovered but gets neither Up nor Click.
  EXPECT_THAT(journal, ElementsAre("ok.Enter", "ok.Down", "ok.Exit", "other.Enter", "ok.Up"));
  // Normal rather than Highlighted, because the pointer has left the button.
  EXPECT_EQ(button->state(), Selectable::State::Normal);
}

TEST_F(UiRouting, PressOnEmptyCanvasReachesNoWidget) {
  std::vector<std::string> journal;
  world.Build([&] {
    auto& log = MakeButton("Ok", MakeCanvas().transform(), {540, 960}).gameObject().AddComponent<PointerLog>();
    log.out = &journal;
    log.label = "ok";
  });
  // The press falls beside the button. The release then comes directly over it, which must not be
  // enough for a click.
  Down({100, 100});
  Move({540, 960});
  Up({540, 960});
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  // It hovers the button on the way, but the press began elsewhere: no click.
  EXPECT_THAT(journal, ElementsAre("ok.Enter"));
}

TEST_F(UiWidgets, ToggleFlipsOnClickAndGroupKeepsOneOn) {
  std::vector<std::string> changes;
  Toggle *a = nullptr, *b = nullptr, *free = nullptr;
  world.Build([&] {
    GameObject& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<ToggleGroup>();
    a = &MakeWidget("A", canvas.transform(), {200, 200}, {100, 100}).AddComponent<Toggle>();
    b = &MakeWidget("B", canvas.transform(), {400, 200}, {100, 100}).AddComponent<Toggle>();
    free = &MakeWidget("Free", canvas.transform(), {600, 200}, {100, 100}).AddComponent<Toggle>();
    GameObject& check = MakeWidget("Check", free->transform(), {50, 50}, {50, 50});
    // This image shows the toggle's state: it is enabled while the toggle is on and disabled while
    // it is off.
    free->graphic = check.GetComponent<Image>();
    // Turned on before it joins the group, so the group begins with a chosen member. The listeners
    // are added later and do not record this.
    a->SetIsOn(true);
    a->SetGroup(&group);
    b->SetGroup(&group);
  });
  a->onValueChanged.Add(&changes, [&](bool on) { changes.push_back(std::string("a:") + (on ? "on" : "off")); });
  b->onValueChanged.Add(&changes, [&](bool on) { changes.push_back(std::string("b:") + (on ? "on" : "off")); });
  free->onValueChanged.Add(&changes, [&](bool on) { changes.push_back(std::string("free:") + (on ? "on" : "off")); });

  // Choosing b makes the group switch a off, and a's change is reported before b's.
  Click(world, {400, 200});
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  Click(world, {400, 200});  // the chosen one stays chosen
  EXPECT_TRUE(b->isOn());
  // Without a group the toggle can be switched off again by a second click, unlike b above.
  Click(world, {600, 200});
  EXPECT_TRUE(free->isOn());
  EXPECT_TRUE(free->graphic->enabled());
  Click(world, {600, 200});
  EXPECT_FALSE(free->graphic->enabled());
  free->SetIsOnWithoutNotify(true);
  // Neither the repeated click on b nor the silent change at the end adds an entry.
  EXPECT_THAT(changes, ElementsAre("a:off", "b:on", "free:on", "free:off"));
}

TEST_F(UiWidgets, SliderClampsRoundsAndRefusesNonNumbers) {
  Slider* slider = nullptr;
  world.Build([&] { slider = &MakeWidget("S", MakeCanvas().transform(), {540, 960}, {400, 50}).AddComponent<Slider>(); });
  std::vector<float> seen;
  slider->onValueChanged.Add(&seen, [&](float v) { seen.push_back(v); });
  slider->SetMaxValue(10);
  // The value is still 0 here, below the new minimum, so this call itself moves it to 2 and
  // reports the change.
  slider->SetMinValue(2);
  struct Case {
    float in;
    bool whole;
    float expected;
  };
  // The rows share one slider, so their order matters: each starts from the value the row before
  // left, and the reported list depends on it.
  const Case cases[] = {
      {5.5f, false, 5.5f},  // inside the range
      {-3, false, 2},       // below the minimum
      {11, false, 10},      // above the maximum
      {5.5f, true, 6},      // whole numbers round
      {4.4f, true, 4},
  };
  for (const Case& c : cases) {
    // The value is 10 when whole numbers are first switched on. It is whole already, so the switch
    // reports nothing.
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.in);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.in;
  }
  Log::SetQuiet(true);
  slider->SetValue(std::nanf(""));
  Log::SetQuiet(false);
  // The refused value leaves the last good one, 4, in place.
  EXPECT_FLOAT_EQ(slider->value(), 4);
  slider->SetValueWithoutNotify(9);
  EXPECT_FLOAT_EQ(slider->value(), 9);
  // The range's first change pulls the value from 0 up to 2; the refused and silent values report nothing.
  EXPECT_THAT(seen, ElementsAre(2, 5.5f, 2, 10, 6, 4));
}

TEST_F(UiWidgets, DraggingASliderFollowsThePointerAndMovesItsFillAndHandle) {
  Slider* slider = nullptr;
  RectTransform *fill = nullptr, *handle = nullptr;
  world.Build([&] {
    GameObject& obj = MakeWidget("S", MakeCanvas().transform(), {540, 960}, {400, 50});
    slider = &obj.AddComponent<Slider>();
    // Created with no size of its own, because the slider sets the fill's anchors from its value.
    fill = MakeWidget("Fill", obj.transform(), {0, 0}, {0, 0}).GetComponent<RectTransform>();
    handle = MakeWidget("Handle", obj.transform(), {0, 0}, {20, 20}).GetComponent<RectTransform>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set before the listener is added, so the list below holds changes made by the pointer alone.
    slider->SetMaxValue(100);
  });
  std::vector<float> seen;
  slider->onValueChanged.Add(&seen, [&](float v) { seen.push_back(v); });

  // The slider spans x 340..740.
  Down({440, 960});
  world.AdvanceFrame(kFrame);
  // The press sets the value at once, without a drag: (440 - 340) / 400 is 0.25, and a quarter of
  // 100 is 25.
  EXPECT_FLOAT_EQ(slider->value(), 25);
  // The pointer is now far above the slider, which is 50 high, but the drag stays with it and only
  // x counts: (640 - 340) / 400 gives 75.
  Move({640, 1100});
  world.AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(slider->value(), 75);
  // The fill's right anchor is the value's share of the range, and the handle's centre sits at the
  // same share of the track: 340 + 0.75 * 400 = 640.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
  EXPECT_NEAR(handle->WorldCenter().x, 640, 1e-3);
  Move({900, 960});
  Up({900, 960});
  world.AdvanceFrame(kFrame);
  world.AdvanceFrame(kFrame);
  // The pointer went past the right end at 740, so the value is held at the maximum. The release
  // adds no further report.
  EXPECT_FLOAT_EQ(slider->value(), 100);
  EXPECT_THAT(seen, ElementsAre(25, 75, 100));

  slider->SetInteractable(false);
  // This point would mean 25 on an interactable slider.
  Click(world, {440, 960});
  EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(UiWidgets, DropdownOpensAListAndPicksTheClickedOption) {
  Dropdown* dropdown = nullptr;
  Label* caption = nullptr;
  world.Build([&] {
    GameObject& obj = MakeWidget("Mode", MakeCanvas().transform(), {540, 1500}, {400, 100});
    dropdown = &obj.AddComponent<Dropdown>();
    GameObject& text = GameObject::Create("Caption", &obj.transform());
    text.AddComponent<RectTransform>().Stretch();
    caption = &text.AddComponent<Label>();
    // The caption is connected before the options are set, so it can show the first option without
    // waiting for a frame.
    dropdown->captionText = caption;
    dropdown->SetOptions({"Force", "Torque", "Forward"});
  });
  std::vector<int> picked;
  dropdown->onValueChanged.Add(&picked, [&](int v) { picked.push_back(v); });
  EXPECT_EQ(caption->text, "Force");

  Click(world, {540, 1500});
  ASSERT_TRUE(dropdown->IsExpanded());
  // The canvas was created first, so it is at the front of the object list. Items are counted from
  // 0, which makes "Item 2" the third option, "Forward".
  Transform* item = world.Objects().front()->transform().Find("Dropdown List/Item 2");
  ASSERT_NE(item, nullptr);
  // The list opens below the drop-down, one 100-pixel row per option.
  EXPECT_NEAR(item->gameObject().GetComponent<RectTransform>()->WorldCenter().y, 1450 - 250, 1e-3);
  // The item's own centre is clicked rather than a fixed point, so the selection does not rest on
  // the layout numbers checked above.
  Click(world, item->gameObject().GetComponent<RectTransform>()->WorldCenter());
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text, "Forward");

  // A click beside an open list only closes it.
  Click(world, {540, 1500});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Nothing lies at this point except whatever the open list uses to catch clicks outside itself.
  Click(world, {100, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  // One entry: opening the list and closing it without a choice report nothing.
  EXPECT_THAT(picked, ElementsAre(2));
}

TEST_F(UiWidgets, ScrollbarClampsSnapsAndFollowsADrag) {
  Scrollbar* bar = nullptr;
  world.Build([&] {
    bar = &MakeWidget("Bar", MakeCanvas().transform(), {1000, 960}, {40, 1000}).AddComponent<Scrollbar>();
  });
  std::vector<float> seen;
  bar->onValueChanged.Add(&seen, [&](float v) { seen.push_back(v); });
  bar->SetValue(1.5f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // The handle takes a fifth of the 1000-pixel track, 200 pixels, so its middle can travel from
  // 560 to 1360.
  bar->SetSize(0.2f);
  // The track runs y 460..1460; the handle's middle follows the pointer over the 800 pixels it can travel.
  Down({1000, 560 + 400});
  world.AdvanceFrame(kFrame);
  // The press at 960 is 400 of the 800 pixels along, which gives 0.5.
  EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
  // Three steps allow 0, 0.5 and 1. So 0.3 goes to 0.5 and 0.8 goes to 1, the nearest of them.
  bar->numberOfSteps = 3;
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  bar->SetValue(0.8f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  // The reports are for 1, 0.5 and 1. Setting 0.3 snaps to the value the bar already has, so it is
  // not a change.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UiJoystick, BaseAppearsAtThePressAndValuesStayOnTheUnitDisc) {
  Joystick* joystick = nullptr;
  world.Build([&] { joystick = &MakeJoystick(MakeCanvas().transform()); });
  GameObject& base = joystick->background->gameObject();
  // The base stays hidden until a press decides where it belongs.
  EXPECT_FALSE(base.activeSelf());

  Down({300, 400});
  world.AdvanceFrame(kFrame);
  EXPECT_TRUE(base.activeInHierarchy());
  EXPECT_NEAR(joystick->background->WorldCenter().x, 300, 1e-3);
  EXPECT_NEAR(joystick->background->WorldCenter().y, 400, 1e-3);
  // A drag of 100 canvas pixels from the press point is full deflection. The drags in the table
  // below are measured against this.
  EXPECT_FLOAT_EQ(joystick->Radius(), 100);

  struct Case {
    Vec2 drag;
    Vec2 expected;
  };
  // The x and y parts of a diagonal of length 1, about 0.707.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{50, 0}, {0.5f, 0}},     // half the radius
      {{0, -100}, {0, -1}},     // the edge
      {{300, 0}, {1, 0}},       // beyond the edge: held on the disc
      {{200, 200}, {d, d}},     // diagonal beyond: length 1, not 1.41
      {{-30, 40}, {-0.3f, 0.4f}},
  };
  for (const Case& c : cases) {
    // Drags are counted from the press point at (300, 400), where the base stays, so a row does
    // not depend on the one before.
    Move(Vec2{300, 400} + c.drag);
    world.AdvanceFrame(kFrame);
    EXPECT_NEAR(joystick->Horizontal(), c.expected.x, 1e-5) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(joystick->Vertical(), c.expected.y, 1e-5) << c.drag.x << "," << c.drag.y;
    // Checks the length of the vector and not just its parts, with a little room for rounding.
    EXPECT_LE(joystick->Direction().Magnitude(), 1 + 1e-5);
  }
  // The last drag was 30 pixels to the left and within the radius, so the handle sits right under
  // the pointer: 300 - 30 = 270.
  EXPECT_NEAR(joystick->handle->WorldCenter().x, 270, 1e-3);

  Up({270, 440});
  world.AdvanceFrame(kFrame);
  // The release resets the direction as well as hiding the base, so code that reads it later does
  // not keep steering.
  EXPECT_EQ(joystick->Direction(), Vec2{});
  EXPECT_FALSE(base.activeSelf());
  EXPECT_FALSE(joystick->IsPressed());
}

TEST_F(UiJoystick, DeactivatedWhileHeldReadsZero) {
  Joystick* joystick = nullptr;
  world.Build([&] { joystick = &MakeJoystick(MakeCanvas().transform()); });
  Down({300, 400});
  Move({400, 400});
  world.AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(joystick->Horizontal(), 1);
  // No release reaches the joystick here, and no frame runs before the next check. Deactivation
  // itself has to clear the held direction.
  joystick->gameObject().SetActive(false);
  EXPECT_EQ(joystick->Direction(), Vec2{});
}

TEST_F(UiLayout, RectanglesFollowAnchorsPivotRotationAndScreenSize) {
  RectTransform *panel = nullptr, *turned = nullptr;
  Canvas* canvas = nullptr;
  world.Build([&] {
    GameObject& root = MakeCanvas();
    canvas = root.GetComponent<Canvas>();
    GameObject& p = GameObject::Create("Panel", &root.transform());
    panel = &p.AddComponent<RectTransform>();
    // The top half of the canvas, inset by 40 pixels, moved 10 to the right.
    panel->anchorMin = {0, 0.5f};
    panel->anchorMax = {1, 1};
    // With the anchors apart, this is added to the span between them: 1080 - 80 = 1000 wide and
    // 960 - 80 = 880 high.
    panel->sizeDelta = {-80, -80};
    panel->anchoredPosition = {10, 0};
    GameObject& t = GameObject::Create("Needle", &p.transform());
    turned = &t.AddComponent<RectTransform>();
    turned->Place({0.5f, 0.5f}, {400, 20});
    // The pivot is the middle of the left end. It is the point placed at the panel's centre and
    // the point the needle turns about.
    turned->pivot = {0, 0.5f};
    turned->SetRotationZ(90);
  });
  // Left is 0 + 40 + 10 = 50 and the bottom is 960 + 40 = 1000. The centre used below is therefore
  // (550, 1440).
  EXPECT_EQ(panel->WorldRect(), (Rect{50, 1000, 1000, 880}));
  // Turned a quarter about its left-end pivot, the needle points straight up from the panel's centre.
  Rect needle = turned->WorldRect();
  // The upright needle is 20 wide and centred on the pivot, so its bounding rectangle starts 10 to
  // the left of 550.
  EXPECT_NEAR(needle.x, 550 - 10, 1e-3);
  EXPECT_NEAR(needle.y, 1440, 1e-3);
  EXPECT_NEAR(needle.height, 400, 1e-3);
  // This point is 360 above the pivot, within the needle's length of 400.
  EXPECT_TRUE(turned->Contains({550, 1800}));
  // This point would be inside the needle if it had not been turned, as it would then reach from
  // 550 to 950. The hit test must follow the rotation.
  EXPECT_FALSE(turned->Contains({900, 1440}));

  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // For 1920 by 1080 the width ratio is 1920 / 1080 = 1.778 and the height ratio 1080 / 1920 =
  // 0.5625. Halfway in log space is the square root of their product, which is 1. A plain average
  // would give about 1.17.
  const Case cases[] = {
      {1080, 1920, 0.5f, 1},   // the reference screen
      {540, 960, 0.5f, 0.5f},  // same shape, half size
      {1920, 1080, 0, 16.0f / 9.0f},  // a landscape window matching width
      {1920, 1080, 1, 0.5625f},       // ... matching height
      {1920, 1080, 0.5f, 1},          // ... halfway, in log space
  };
  for (const Case& c : cases) {
    engine::InputFeed::SetScreenSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    // Read straight after the change, without a frame, so the scale must follow the current screen
    // size and match value.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.w << "x" << c.h << " match " << c.match;
    // The canvas measures itself in its own units, screen pixels divided by scale: 1920 / 1.778
    // gives 1080 when matching width.
    EXPECT_NEAR(canvas->rect().width, static_cast<float>(c.w) / c.scale, 1e-2);
  }
  // The screen size is set through a static call and not through this test's world, so it is put
  // back for whatever runs next.
  engine::InputFeed::SetScreenSize(540, 960);
}
