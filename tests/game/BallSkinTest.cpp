// The ball shows exactly the skin the player chose, also when it changes while the ball is on screen.
#include <gtest/gtest.h>

#include "BoosterFixture.h"
#include "level/BallSkin.h"

using namespace booster_fixture;

namespace {

class BallSkinTest : public BoosterScene {
 protected:
  void Build() {
    world.Build([&] {
      GameObject& holder = GameObject::Create("Skins");
      skin = &holder.AddComponent<BallSkin>();
      for (int i = 0; i < 5; ++i) {
        GameObject& model = GameObject::Create("Skin" + std::to_string(i), &holder.transform());
        // A grandchild keeps its own flag: only direct children are switched.
        GameObject::Create("Seam", &model.transform()).SetActive(i % 2 == 0);
        skin->skins.push_back(&model);
      }
    });
  }
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (size_t i = 0; i < skin->skins.size(); ++i)
      if (skin->skins[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  BallSkin* skin = nullptr;
};

TEST_F(BallSkinTest, ShowsTheChosenSkinAndSwapsItInTheSameFrame) {
  Player::skin = 2;
  Build();
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(Shown(), std::vector<int>{2});
  Player::ChangeSkin(4);
  EXPECT_EQ(Shown(), std::vector<int>{4});
  EXPECT_EQ(skin->current, 4);
  EXPECT_FALSE(skin->skins[1]->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(skin->skins[2]->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(BallSkinTest, AnUnknownSkinNumberShowsTheFirstSkinWithAWarning) {
  Player::skin = 9;
  Build();
  world.AdvanceFrame(kFrame);
  EXPECT_EQ(Shown(), std::vector<int>{0});
  EXPECT_EQ(Count("Ball skin 9 does not exist; showing skin 0"), 1);
}

}  // namespace
