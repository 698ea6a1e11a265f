// The scroll helper puts its scrollbar at 1 at its first frame and again at the end of that frame, after the
// content has had its say.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "platform/widgets/Scrollbar.h"
#include "ui/ScrollbarSetup.h"

using gamecore_test::GameCoreTest;
using gamecore_test::kFrame;

namespace {
// Stands in for a scroll view that lays its content out in the first frame and moves the bar.
class Relayout : public Component {
 public:
  void LateUpdate() override {
    if (!done) GetBar().SetValue(0.2f);
    done = true;
  }
  Scrollbar& GetBar() { return *gameObject().GetComponent<Scrollbar>(); }
  bool done = false;
};
}  // namespace

using ScrollbarSetupTest = GameCoreTest;

TEST_F(ScrollbarSetupTest, SetsTheBarToOneAndAgainAtTheEndOfTheFirstFrame) {
  Scrollbar* bar = nullptr;
  ScrollbarSetup* setup = nullptr;
  world->Build([&] {
    GameObject& o = GameObject::Create("Scrollbar");
    bar = &o.AddComponent<Scrollbar>();
    o.AddComponent<Relayout>();
    setup = &o.AddComponent<ScrollbarSetup>();
  });
  world->AdvanceFrame(kFrame);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  setup->ValueDebug();
  EXPECT_TRUE(Logged("1"));
}
