// Scene navigation over the scene list.
#include <gmock/gmock.h>

#include "GameCoreTestSupport.h"
#include "core/NaviManager.h"
#include "core/stuff/Loader.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;
using Quorvane::Stuff::Loader;

namespace {
class LoaderTest : public GameCoreTest {
 protected:
  // Scenes are numbered in the order they are added: MainMenu is 0 and Level1 to Level8 are 1 to
  // 8, so a level's number is also its index.
  LoaderTest() {
    world->AddScene({"MainMenu", [] {}});
    for (int i = 1; i <= 8; ++i)
      world->AddScene({"Level" + std::to_string(i), [] { GameObject::Create("Navi").AddComponent<NaviManager>(); }});
  }
  // A requested load is carried out during the next frame, so the index is read after one.
  int Land() {
    world->AdvanceFrame(kFrame);
    return Loader::GetScene();
  }
};
}  // namespace

TEST_F(LoaderTest, LoadsByIndexNameNextAndAgain) {
  Loader::Load(7);
  EXPECT_EQ(Land(), 7);
  // Holds the manager of the scene about to go. Index 7 comes back either way, so this reference
  // going empty is what proves the reload.
  const Ref<NaviManager> before = NaviManager::Instance.Get();
  Loader::Reload();
  EXPECT_EQ(Land(), 7);
  EXPECT_FALSE(before);  // made anew
  EXPECT_TRUE(NaviManager::Instance);
  Loader::NextScene();
  EXPECT_EQ(Land(), 8);
  Loader::NextScene();  // past the last level: an error line, and the scene stays
  EXPECT_EQ(Land(), 8);
  EXPECT_FALSE(Lines(Log::Level::Error).empty());
  Loader::Load("Level2");
  EXPECT_EQ(Land(), 2);
}

TEST_F(LoaderTest, NaviManagerButtons) {
  Loader::Load(3);
  Land();
  NaviManager::Instance->ToGameScene();
  EXPECT_EQ(Land(), 3);
  NaviManager::Instance->ToScene("Level5");
  EXPECT_EQ(Land(), 5);
  NaviManager::Instance->ToMainMenu();
  EXPECT_EQ(Land(), 0);
}
