#pragma once
// How well each level has gone: its stars (0 to 3) and its fastest winning time, kept in the save as
// "stars_NN" and "best_NN" (milliseconds; NN the level's two digits). Only the best is kept: stars never go
// down and a slower win leaves the time alone. Star totals unlock skins (added to the owned list once reached)
// and skies (open while the total holds).

#include <string>
#include <vector>

class LevelRecord {
 public:
  static constexpr int kMaxStars = 3;
  // The levels counted in totals.
  static constexpr int kLevels = 30;

  // What one win earned: the level finished, no ball lost, under the level's par time.
  struct Result {
    bool finished = false;
    bool noBallLost = false;
    bool underPar = false;
    int Stars() const { return finished + noBallLost + underPar; }
  };

  // A star total and what it opens.
  struct Unlock {
    enum class Kind { Skin, Sky } kind = Kind::Skin;
    int id = 0;
    int stars = 0;
    std::string name;
  };

  static std::string StarsKey(int level);
  static std::string BestKey(int level);
  // 0 to 3; anything else stored reads 0 with one warning.
  static int Stars(int level);
  // The fastest win in milliseconds, 0 for none (an unreadable entry reads as none, with one warning).
  static int BestMs(int level);
  // The sum over every level.
  static int TotalStars();
  // Keeps the better of this win and the stored record; returns whether its time is the level's new best.
  // Writes only: the caller's save group commits them with the rest of the win.
  static bool Keep(int level, const Result& result, int ms);
  // Won at least once: stars kept, or the stored level is past it (a save from before stars).
  static bool Won(int level, int storedLevel);
  // The map plays a level that was won or that follows one that was.
  static bool Playable(int level, int storedLevel);
  // "41.3 s": tenths of a second, as the map and the win panel show a time.
  static std::string FormatTime(int ms);

  // The star totals that open skins and skies, lowest first.
  static void SetUnlocks(std::vector<Unlock> unlocks);
  static const std::vector<Unlock>& Unlocks();
  // The first unlock the total has not reached, or null when everything is open.
  static const Unlock* NextUnlock(int total);
  static bool SkyOpen(int sky, int total);
  // Adds every skin the total has reached to the owned list (not worn); nothing when all are owned already.
  static void GrantSkins(int total);
};
