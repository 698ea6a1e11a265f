#include "content/TrackGenerator.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

#include "content/LevelLibrary.h"
#include "content/PieceKinds.h"
#include "content/TrackRandom.h"

namespace content {
namespace {

// The hazards in the order the shipped levels bring them in, each from the level that first teaches it.
enum class Hazard { Gap, Spikes, MovingSpikes, Plank, Turnstile, Jumper, Rails };

struct HazardRow {
  Hazard hazard;
  int fromLevel;
  // How often a stretch picks it among the others once it is taught: a ball on rails or thrown by a jumper is
  // lost far more easily than at the rest, so they come less often.
  int weight;
  // Words a track full of it may be named by.
  std::array<const char*, 3> nouns;
};

constexpr HazardRow kHazards[] = {
    {Hazard::Gap, 3, 3, {"Leap", "Hops", "Chasm"}},
    {Hazard::Spikes, 4, 3, {"Thorns", "Spikes", "Bramble"}},
    {Hazard::MovingSpikes, 6, 3, {"Shuffle", "Slide", "Sway"}},
    {Hazard::Plank, 8, 2, {"Splinters", "Timber", "Boards"}},
    {Hazard::Turnstile, 9, 2, {"Gates", "Turnstiles", "Doors"}},
    {Hazard::Jumper, 11, 2, {"Springs", "Bounce", "Launch"}},
    {Hazard::Rails, 12, 1, {"Rails", "Tramline", "Wires"}},
};

// The game's worlds, each with the words a name takes from it.
struct Look {
  int world;
  std::array<const char*, 3> words;
};

constexpr Look kLooks[] = {
    {1, {"Cloud", "Meadow", "Breeze"}}, {2, {"Copper", "Canyon", "Amber"}}, {3, {"Crystal", "Frost", "Glacier"}},
    {4, {"Candy", "Rose", "Sugar"}},    {5, {"Neon", "Midnight", "Cobalt"}}, {6, {"Ember", "Cinder", "Forge"}},
};

constexpr std::array<const char*, 3> kTurnNouns = {"Switchback", "Bends", "Zigzag"};
constexpr std::array<const char*, 3> kRampNouns = {"Hills", "Ridge", "Rollers"};
constexpr std::array<const char*, 3> kPlainNouns = {"Run", "Trail", "Way"};

constexpr float kTrackWidth = 6;

// How a difficulty lays its track. The figures follow the shipped levels the difficulty plays like.
struct Rules {
  int difficulty;
  int campaignLevel;
  int sections;
  int hazardsLo, hazardsHi;
  // Kinds of hazard one stretch between checkpoints may mix: one only while they are still being taught.
  int mixed;
  // Plain track before each hazard, and after a hop.
  float leadLo, leadHi, landing;
  float gapHi;
};

Rules RulesOf(int d) {
  Rules r{};
  r.difficulty = d;
  r.campaignLevel = CampaignLevelOf(d);
  r.sections = 4 + (d - 1) / 3;
  r.hazardsLo = 1 + d / 5;
  r.hazardsHi = 2 + d / 4;
  r.mixed = d <= 4 ? 1 : d <= 7 ? 2 : 3;
  r.leadLo = static_cast<float>(std::max(3, 9 - d));
  r.leadHi = r.leadLo + 4;
  r.landing = static_cast<float>(std::max(4, 8 - d / 2));
  r.gapHi = 2.0f + (d >= 5 ? 0.5f : 0) + (d >= 9 ? 0.5f : 0);
  return r;
}

class TrackLayout {
 public:
  TrackLayout(const Rules& rules, TrackRandom& random) : rules_(rules), random_(random) {}

  std::vector<Piece> Lay() {
    Straight(12);
    Coins();
    for (int s = 0; s < rules_.sections; ++s) {
      const bool last = s + 1 == rules_.sections;
      if (s > 0) Straight(random_.Steps(6, 8, 2));
      // Harder tracks hold more hazards in about the same length: less plain track between them.
      if (s == 0 || random_.Chance(80 - 5 * rules_.difficulty)) PlainLink();
      Hazards(KindsOfSection());
      Straight(rules_.landing);
      if (random_.Chance(70)) Coins();
      if (random_.Chance(50 - 3 * rules_.difficulty)) PlainLink();
      if (!last) Add({.kind = PieceKind::Checkpoint, .length = 4});
    }
    Straight(6);
    Add({.kind = PieceKind::Finish, .length = 18});
    return std::move(pieces_);
  }

  int Turns() const { return turns_; }
  int Ramps() const { return ramps_; }
  // How often each hazard was laid, by its row.
  const std::array<int, std::size(kHazards)>& Laid() const { return laid_; }

 private:
  // Straights laid one after another read as one.
  void Add(Piece piece) {
    if (piece.width == 0) piece.width = kTrackWidth;
    if (piece.kind == PieceKind::Straight && !pieces_.empty() && pieces_.back().kind == PieceKind::Straight &&
        pieces_.back().length + piece.length <= PieceInfo(PieceKind::Straight).maxLength) {
      pieces_.back().length += piece.length;
      return;
    }
    pieces_.push_back(piece);
  }
  void Straight(float length) { Add({.kind = PieceKind::Straight, .length = length}); }

  void Coins() {
    Piece p{.kind = PieceKind::Coins, .length = random_.Steps(8, 14, 2)};
    p.count = random_.Between(4, static_cast<int>(p.length) / 2 + 1);
    p.pattern = static_cast<CoinPattern>(random_.Between(0, 2));
    // A swinging row reaches a unit further out, so it keeps nearer the centre.
    p.offset = random_.Steps(-1, 1, 1) * (p.pattern == CoinPattern::Line ? 1.5f : 1.0f);
    Add(p);
  }

  // Ground that cannot lose the ball: a corner, a hill, a row of coins or a pick-up on the way.
  void PlainLink() {
    const int roll = random_.Between(0, 99);
    const float run = random_.Steps(rules_.difficulty >= 6 ? 4 : 6, 8, 2);
    if (roll < 35) {
      // The heading only ever swings between straight ahead and one side, so the track never crosses itself.
      Straight(run);
      const bool left = heading_ == 0 ? random_.Chance(50) : heading_ > 0;
      heading_ += left ? -1 : 1;
      Add({.kind = left ? PieceKind::TurnLeft : PieceKind::TurnRight});
      ++turns_;
      Straight(run);
    } else if (roll < 60) {
      const float length = random_.Steps(10, std::min(24.0f, 10.0f + 1.5f * static_cast<float>(rules_.difficulty)), 2);
      // No steeper than the shipped hills (a rise of a quarter of the length): a ball rolling down a steeper
      // one into the next climb is thrown off it.
      const float height = random_.Steps(1.5f, std::min(length / 4, 1.5f + 0.5f * static_cast<float>(rules_.difficulty)), 0.5f);
      // A hill, never a dip: a ball that stalls on the climb out of a dip rolls back to its floor for ever.
      Add({.kind = PieceKind::RampUp, .length = length, .height = height});
      Coins();
      Add({.kind = PieceKind::RampDown, .length = length, .height = height});
      ++ramps_;
    } else if (roll < 75 && rules_.campaignLevel >= 5) {
      Add({.kind = PieceKind::Booster, .length = 4, .booster = PickType::Magnet});
      Coins();
    } else if (roll < 82 && rules_.campaignLevel >= 5 && lives_ < 2) {
      Add({.kind = PieceKind::Life, .length = 4});
      ++lives_;
    } else {
      Coins();
    }
  }

  // The hazard rows a stretch between checkpoints uses. While hazards are still taught, each stretch holds
  // one kind, and each kind comes first in the order the game brings them in.
  std::vector<size_t> KindsOfSection() {
    std::vector<size_t> open;
    for (size_t i = 0; i < std::size(kHazards); ++i)
      if (kHazards[i].fromLevel <= rules_.campaignLevel) open.push_back(i);
    std::vector<size_t> kinds;
    if (rules_.mixed == 1) {
      for (size_t i : open)
        if (laid_[i] == 0) return {i};
    }
    const int count = random_.Between(1, std::min(rules_.mixed, static_cast<int>(open.size())));
    while (static_cast<int>(kinds.size()) < count) {
      const size_t pick = Weighted(open);
      if (std::find(kinds.begin(), kinds.end(), pick) == kinds.end()) kinds.push_back(pick);
    }
    return kinds;
  }

  // One of the hazard rows `rows`, as often as their weights say.
  size_t Weighted(const std::vector<size_t>& rows) {
    int total = 0;
    for (size_t k : rows) total += kHazards[k].weight;
    int roll = random_.Between(1, total);
    for (size_t k : rows)
      if ((roll -= kHazards[k].weight) <= 0) return k;
    return rows.back();
  }

  static bool NeedsBooster(Hazard h) { return h == Hazard::Plank || h == Hazard::Turnstile; }

  // The stretch's hazards, those a booster carries the ball through last: a shield taken must not be
  // counted on past the next checkpoint, so only such hazards may follow it before the gate.
  void Hazards(const std::vector<size_t>& kinds) {
    const int count = random_.Between(rules_.hazardsLo, rules_.hazardsHi);
    std::vector<size_t> plain, guarded;
    for (size_t k : kinds) (NeedsBooster(kHazards[k].hazard) ? guarded : plain).push_back(k);
    std::vector<size_t> run;
    for (int i = 0; i < count; ++i) {
      const auto& from = plain.empty() ? guarded : guarded.empty() ? plain : random_.Chance(50) ? plain : guarded;
      run.push_back(Weighted(from));
    }
    std::stable_partition(run.begin(), run.end(), [](size_t k) { return !NeedsBooster(kHazards[k].hazard); });
    bool boosted = false;
    for (size_t k : run) {
      const bool taught = laid_[k] == 0;
      ++laid_[k];
      if (NeedsBooster(kHazards[k].hazard)) {
        if (!boosted) Booster(run);
        boosted = true;
        Straight(3);
        Add({.kind = kHazards[k].hazard == Hazard::Plank ? PieceKind::Plank : PieceKind::Turnstile, .length = 4});
        continue;
      }
      Plain(kHazards[k].hazard, taught);
    }
  }

  // A plank wants a shield; turnstiles alone take the increase as often, which the game lays out again.
  void Booster(const std::vector<size_t>& run) {
    const bool plank = std::any_of(run.begin(), run.end(), [](size_t k) { return kHazards[k].hazard == Hazard::Plank; });
    const PickType type = plank || random_.Chance(50) ? PickType::Shield : PickType::Increase;
    Straight(random_.Steps(rules_.leadLo, rules_.leadHi, 1));
    Add({.kind = PieceKind::Booster, .length = 6, .booster = type});
  }

  // One hazard that needs no booster, with the plain track it needs before and after. The first of each kind
  // is the gentlest.
  void Plain(Hazard hazard, bool taught) {
    const float lead = taught ? rules_.leadHi : random_.Steps(rules_.leadLo, rules_.leadHi, 1);
    switch (hazard) {
      case Hazard::Gap:
        Straight(std::max(lead, 4.0f));
        Add({.kind = PieceKind::Gap, .length = taught ? 1.5f : random_.Steps(1.5f, rules_.gapHi, 0.5f)});
        Straight(rules_.landing);
        break;
      case Hazard::Spikes: {
        Straight(lead);
        const float width = taught ? 2.5f : random_.Steps(2, rules_.difficulty >= 6 ? 3.5f : 3, 0.5f);
        // Against one edge, so the lane past it is plain to see; one across the middle asks for a choice the
        // ball on the centre line has no time to make.
        const float side = random_.Chance(50) ? -1.0f : 1.0f;
        Add({.kind = PieceKind::SpikeWall, .length = 6, .width = width, .offset = side * (kTrackWidth - width) / 2});
        break;
      }
      case Hazard::MovingSpikes: {
        Straight(lead);
        const float width = taught ? 2 : random_.Steps(1.5f, 2.5f, 0.5f);
        const float travel = taught ? 1 : random_.Steps(0.5f, std::min(2.0f, kTrackWidth - width - 2.5f), 0.5f);
        const float speed = taught ? 1.5f : random_.Steps(1.5f, std::min(3.5f, 1.0f + 0.25f * static_cast<float>(rules_.difficulty)), 0.25f);
        // It slides from one edge toward the middle and back, leaving the far lane open.
        const bool left = random_.Chance(50);
        const float offset = left ? -(kTrackWidth - width) / 2 : (kTrackWidth - width) / 2 - travel;
        Add({.kind = PieceKind::SpikeWall, .length = 10, .width = width, .offset = offset, .moving = true,
             .travel = travel, .speed = speed});
        break;
      }
      case Hazard::Jumper:
        Straight(lead);
        Add({.kind = PieceKind::Jumper, .length = taught ? 4 : random_.Steps(4, 6, 2)});
        // The thrown ball needs a long run to settle.
        Straight(random_.Steps(10, 14, 2));
        break;
      case Hazard::Rails:
        Straight(std::max(lead, 6.0f));
        Add({.kind = PieceKind::Rails,
             .length = taught ? 6 : random_.Steps(6, std::min(10.0f, 4.0f + static_cast<float>(rules_.difficulty)), 2)});
        Straight(std::max(rules_.landing, 6.0f));
        break;
      default:
        break;
    }
  }

  const Rules& rules_;
  TrackRandom& random_;
  std::vector<Piece> pieces_;
  int heading_ = 0;
  int turns_ = 0;
  int ramps_ = 0;
  int lives_ = 0;
  std::array<int, std::size(kHazards)> laid_{};
};

// The theme's word and one the track earns: its commonest hazard, its corners or its hills.
std::string NameOf(const Look& look, const TrackLayout& layout, TrackRandom& random) {
  std::vector<const char*> nouns(kPlainNouns.begin(), kPlainNouns.end());
  const auto& laid = layout.Laid();
  const size_t most = static_cast<size_t>(std::max_element(laid.begin(), laid.end()) - laid.begin());
  if (laid[most] > 0) nouns.insert(nouns.end(), kHazards[most].nouns.begin(), kHazards[most].nouns.end());
  if (layout.Turns() >= 3) nouns.insert(nouns.end(), kTurnNouns.begin(), kTurnNouns.end());
  if (layout.Ramps() >= 2) nouns.insert(nouns.end(), kRampNouns.begin(), kRampNouns.end());
  const char* word = look.words[static_cast<size_t>(random.Between(0, 2))];
  const char* noun = nouns[static_cast<size_t>(random.Between(0, static_cast<int>(nouns.size()) - 1))];
  return std::string(word) + " " + noun;
}

}  // namespace

int CampaignLevelOf(int difficulty) {
  const int d = std::clamp(difficulty, kEasiestTrack, kHardestTrack);
  return 4 + ((d - 1) * 24 + 4) / 9;
}

LevelDefinition GenerateTrack(uint64_t seed, int difficulty) {
  const Rules rules = RulesOf(std::clamp(difficulty, kEasiestTrack, kHardestTrack));
  // The seed is mixed with the difficulty, so one seed gives unrelated tracks at each.
  TrackRandom random(seed ^ (static_cast<uint64_t>(rules.difficulty) << 56));
  const Look& look = kLooks[static_cast<size_t>(random.Between(0, static_cast<int>(std::size(kLooks)) - 1))];
  TrackLayout layout(rules, random);
  LevelDefinition level;
  level.number = std::clamp(rules.campaignLevel, LevelLibrary::kFirstLevel, LevelLibrary::kLastLevel);
  level.world = look.world;
  level.options.chest = level.number % 5 == 0;
  level.options.kerbs = rules.difficulty <= 2;
  level.options.trackWidth = kTrackWidth;
  level.pieces = layout.Lay();
  level.name = NameOf(look, layout, random);
  return level;
}

int GenerateLevelFile(uint64_t seed, int difficulty, const std::string& out, std::ostream& print, std::ostream& err) {
  const std::string text = LevelFileText(GenerateTrack(seed, difficulty));
  if (out.empty()) {
    print << text;
    return 0;
  }
  // Written aside and moved into place, so a failed write never leaves half a file where a level was.
  const std::filesystem::path path(out), aside(out + ".part");
  std::error_code ec;
  {
    std::ofstream file(aside, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
      err << out << ": cannot be written\n";
      std::filesystem::remove(aside, ec);
      return 1;
    }
  }
  std::filesystem::rename(aside, path, ec);
  if (ec) {
    err << out << ": cannot be written: " << ec.message() << "\n";
    std::filesystem::remove(aside, ec);
    return 1;
  }
  return 0;
}

}  // namespace content
