// The tab system through real pointer routing: hover and selection colours, and the page shown by the
// selected tab's position among its siblings.
#include <gtest/gtest.h>

#include "UiFixtures.h"
#include "platform/Transform.h"
#include "ui/tabsystem/TabButton.h"
#include "ui/tabsystem/TabGroup.h"

using Quorvane::TabSystem::TabButton;
using Quorvane::TabSystem::TabGroup;

namespace {
constexpr Color kIdle{0.5f, 0.5f, 0.5f, 1};
constexpr Color kHover{0, 0, 1, 1};
constexpr Color kSelected{1, 0, 0, 1};

// The three tabs are 200 by 100 at canvas x 200, 500 and 800, so a pointer at one centre touches
// no other tab.
class TabGroupTest : public uitest::UiScene {
 protected:
  // Three tabs in a row; they register in the order 3, 1, 2 but sit as children 1, 2, 3.
  void SetUp() override {
    UiScene::SetUp();
    world.Build([&] {
      GameObject& canvas = uitest::MakeCanvas();
      GameObject& groupObject = uitest::MakeWidget("Tabs", canvas.transform(), {540, 1700}, {1080, 200});
      // The row's own image takes no pointer hits, which leaves the tabs as the targets inside it.
      groupObject.GetComponent<Image>()->raycastTarget = false;
      group = &groupObject.AddComponent<TabGroup>();
      group->tabIdle = kIdle;
      group->tabHover = kHover;
      group->tabSelected = kSelected;
      // The order of creation sets the order of registration, while i stays the tab's place in the
      // row: i = 2 comes first and becomes tabButtons[0].
      for (int i : {2, 0, 1}) {
        // Child positions count from the row's lower left corner at (0, 1600), so tab 3 at canvas
        // (800, 1700) is placed at (800, 100).
        GameObject& tab = uitest::MakeWidget("Tab" + std::to_string(i + 1), groupObject.transform(),
                                             Centre(i) - Vec2{0, 1600}, {200, 100});
        tabs[i] = &tab.AddComponent<TabButton>();
      }
      for (int i = 0; i < 3; ++i) {
        // Going upward from 0 turns the child order 3, 1, 2 into 1, 3, 2 and then 1, 2, 3.
        tabs[i]->transform().SetSiblingIndex(i);
        GameObject& page = GameObject::Create("Page" + std::to_string(i + 1));
        pages[i] = &page;
        group->tabPages.push_back(&page);
      }
    });
    world.AdvanceFrame(uitest::kFrame);
  }
  static Vec2 Centre(int i) { return {200.0f + 300.0f * static_cast<float>(i), 1700}; }
  void Hover(Vec2 canvas) {
    uitest::Move(canvas);
    world.AdvanceFrame(uitest::kFrame);
  }
  Color ColorOf(int i) const { return tabs[i]->background->color; }

  TabGroup* group = nullptr;
  TabButton* tabs[3] = {};
  GameObject* pages[3] = {};
};
}  // namespace

// A page chosen by registration index would fail here: tab 3 registered first and would open page
// 1.
TEST_F(TabGroupTest, ClickingTheThirdTabShowsTheThirdPageWhateverTheRegistrationOrder) {
  ASSERT_EQ(group->tabButtons.size(), 3u);
  EXPECT_EQ(group->tabButtons[0].Get(), tabs[2]);
  EXPECT_EQ(tabs[2]->tabGroup.Get(), group);

  uitest::Click(world, Centre(2));
  EXPECT_EQ(group->selectedTab.Get(), tabs[2]);
  EXPECT_FALSE(pages[0]->activeSelf());
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_TRUE(pages[2]->activeSelf());
  EXPECT_EQ(ColorOf(2), kSelected);

  uitest::Click(world, Centre(0));
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_FALSE(pages[2]->activeSelf());
  EXPECT_EQ(ColorOf(0), kSelected);
  EXPECT_EQ(ColorOf(2), kIdle);
}

TEST_F(TabGroupTest, HoverColoursAllButTheSelectedTab) {
  Hover(Centre(1));
  EXPECT_EQ(ColorOf(1), kHover);
  EXPECT_EQ(ColorOf(0), kIdle);  // no tab selected yet: the others go idle at the first hover

  uitest::Click(world, Centre(2));
  // The pointer rests on the selected tab, whose colour must win over the hover colour.
  Hover(Centre(2));
  EXPECT_EQ(ColorOf(2), kSelected);
  Hover(Centre(0));
  EXPECT_EQ(ColorOf(0), kHover);
  EXPECT_EQ(ColorOf(2), kSelected);

  // This point lies far below the row, which spans y 1600 to 1800, so the pointer leaves the tabs.
  Hover({540, 300});
  EXPECT_EQ(ColorOf(0), kIdle);
  EXPECT_EQ(ColorOf(1), kIdle);
  EXPECT_EQ(ColorOf(2), kSelected);
}
