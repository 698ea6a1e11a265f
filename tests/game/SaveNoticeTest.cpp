// The player is told on screen, once a run, when progress cannot reach the disk.
#include <gtest/gtest.h>

#include "GameCoreTestSupport.h"
#include "StorageTestSupport.h"
#include "platform/PlayerPrefs.h"
#include "ui/SaveNotice.h"

namespace {
using gamecore_test::kFrame;

class SaveNoticeTest : public gamecore_test::GameCoreTest {
 protected:
  // The flag is static and outlives a test; left set, it would keep the next test's notice from
  // showing.
  SaveNoticeTest() { SaveNotice::told = false; }
  ~SaveNoticeTest() override {
    // The world belongs to the base class and would otherwise be destroyed after this class's
    // save, so its objects are torn down while the store still exists.
    world.reset();
    SaveNotice::told = false;
  }
  // A scene with the notice, on a save in `dir`.
  void Open(const std::filesystem::path& dir) {
    save.emplace(dir);
    // The store is made current before the scene is built, so the component meets this save from
    // its first frame.
    engine::SetCurrentPrefs(&*save);
    world->Build([this] {
      GameObject& holder = GameObject::Create("SaveNotice");
      // The notice is a child of the object carrying the component, so hiding it leaves the
      // component itself active.
      notice = &GameObject::Create("Notice", &holder.transform());
      holder.AddComponent<SaveNotice>().notice = notice;
    });
    world->AdvanceFrame(kFrame);
  }
  int Told() const {
    int n = 0;
    for (const std::string& line : Lines(Log::Level::Warning)) n += line == SaveNotice::kText;
    return n;
  }

  // Declared before the store, so the directory is destroyed after it.
  storage_test::TempDir scratch;
  std::optional<engine::PrefsStore> save;
  GameObject* notice = nullptr;
};

TEST_F(SaveNoticeTest, UnwritableSaveIsToldOnScreenOnceForAFewSeconds) {
  Open(storage_test::UnwritableDir(scratch.Path()));
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(Told(), 1);
  RunFor(4.2f);
  EXPECT_FALSE(notice->activeSelf());
  // A fresh change gives the second save something to write, and that failure must leave the count
  // at 1.
  PlayerPrefs::SetInt("coins", 1);
  PlayerPrefs::Save();
  RunFor(1);
  EXPECT_FALSE(notice->activeSelf()) << "told once a run, not at every failed save";
  EXPECT_EQ(Told(), 1);
}

TEST_F(SaveNoticeTest, WorkingSaveShowsNothing) {
  Open(scratch.Path());
  PlayerPrefs::SetInt("coins", 1);
  PlayerPrefs::Save();
  RunFor(0.5f);
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_EQ(Told(), 0);
}

}  // namespace
