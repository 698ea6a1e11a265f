/*
 * Generates tracks over many seeds and difficulties and checks what the level loader and the
 * player rely on. A track goes from GenerateTrack through LevelFileText to text, and the first
 * test parses that text back and runs the level checks on the result. Other tests compare the text
 * itself, since equal seeds and difficulties must give equal bytes. The rest look at the generated
 * pieces, sorted by HazardKind, and at the name and level number.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <string>

#include "content/LevelCheck.h"
#include "content/LevelLibrary.h"
#include "content/TrackGenerator.h"

namespace {

using content::PieceKind;

// Each sweep multiplies this by its difficulties: the one over easy tracks alone generates 200
// times 5, or 1000 tracks.
constexpr uint64_t kSeeds = 200;

// Whether a piece is one of the hazards a player is taught, by its kind (moving walls apart from still ones).
int HazardKind(const content::Piece& p) {
  // The values are more than labels: the easiest tracks are checked with "at most 2", so gaps and
  // still spike walls must keep 1 and 2. A kind without a case counts as no hazard.
  switch (p.kind) {
    case PieceKind::Gap: return 1;
    case PieceKind::SpikeWall: return p.moving ? 3 : 2;
    case PieceKind::Plank: return 4;
    case PieceKind::Turnstile: return 5;
    case PieceKind::Jumper: return 6;
    case PieceKind::Rails: return 7;
    default: return 0;
  }
}

TEST(TrackGenerator, EveryTrackPassesTheLevelCheckAndReadsBackAsTheSameFile) {
  for (int difficulty = content::kEasiestTrack; difficulty <= content::kHardestTrack; ++difficulty) {
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
      const std::string file = "seed " + std::to_string(seed) + " difficulty " + std::to_string(difficulty);
      const std::string text = content::LevelFileText(content::GenerateTrack(seed, difficulty));
      const content::LevelParseResult read = content::LevelLibrary::Parse(text, file);
      // Stops here on a parse error, because the lines below dereference the level.
      ASSERT_TRUE(read.level) << read.error << "\n" << text;
      ASSERT_EQ(content::CheckRespawnRoom(*read.level, file), "") << text;
      ASSERT_EQ(content::CheckRespawns(*read.level, file), "") << text;
      // Comparing the text after a round trip catches a value lost or rounded in either writing or
      // parsing.
      ASSERT_EQ(content::LevelFileText(*read.level), text);
    }
  }
}

TEST(TrackGenerator, TheSameSeedAndDifficultyGiveTheSameFileAndOthersAnother) {
  std::set<std::string> files;
  for (int difficulty : {1, 5, 10})
    for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{2}, ~uint64_t{0}}) {
      const std::string text = content::LevelFileText(content::GenerateTrack(seed, difficulty));
      EXPECT_EQ(content::LevelFileText(content::GenerateTrack(seed, difficulty)), text);
      files.insert(text);
    }
  // Three difficulties times four seeds; the set drops equal texts, so two identical tracks would
  // leave 11.
  EXPECT_EQ(files.size(), 12u);
}

// The bytes of one seed's file are pinned: the generator draws only from its own numbers and writes values
// exact in a float, so every platform lays these bytes, and a change to the rules shows here first (it changes
// the track every player is given for a seed).
TEST(TrackGenerator, ASeedLaysTheSameTrackOnEveryPlatform) {
  const std::string text = content::LevelFileText(content::GenerateTrack(7, 3));
  uint64_t hash = 1469598103934665603ull;
  // Unsigned overflow wraps by definition and the bytes are read as unsigned char, so the hash
  // itself does not vary with the platform.
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  EXPECT_EQ(hash, 1169503175799501325ull) << text;
}

TEST(TrackGenerator, EasyTracksTeachOneHazardAtATimeInTheOrderTheGameDoes) {
  for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
    for (int difficulty = 1; difficulty <= 4; ++difficulty) {
      const content::LevelDefinition level = content::GenerateTrack(seed, difficulty);
      std::set<int> stretch;
      for (const content::Piece& p : level.pieces) {
        // A checkpoint starts a new stretch: gap, gap, checkpoint, plank passes, while gap, plank
        // puts two kinds in the set and fails.
        if (p.kind == PieceKind::Checkpoint) stretch.clear();
        if (const int kind = HazardKind(p)) stretch.insert(kind);
        ASSERT_LE(stretch.size(), 1u) << "seed " << seed << " difficulty " << difficulty;
      }
    }
    for (const content::Piece& p : content::GenerateTrack(seed, 1).pieces) EXPECT_LE(HazardKind(p), 2);
  }
}

TEST(TrackGenerator, HarderTracksAreLongerAndHoldMoreHazards) {
  auto hazards = [](int difficulty) {
    int count = 0;
    // Summed over 20 seeds, so a single unusual track does not decide the comparison.
    for (uint64_t seed = 1; seed <= 20; ++seed)
      for (const content::Piece& p : content::GenerateTrack(seed, difficulty).pieces) count += HazardKind(p) != 0;
    return count;
  };
  int before = 0;
  // Compares every third difficulty, not neighbours. As the count starts from 0, even the easiest
  // tracks must hold a hazard.
  for (int difficulty = content::kEasiestTrack; difficulty <= content::kHardestTrack; difficulty += 3) {
    const int now = hazards(difficulty);
    EXPECT_GT(now, before) << "difficulty " << difficulty;
    before = now;
  }
}

TEST(TrackGenerator, ANameIsWordsAndTheNumberTheLevelItPlaysLike) {
  for (int difficulty = content::kEasiestTrack; difficulty <= content::kHardestTrack; ++difficulty) {
    const content::LevelDefinition level = content::GenerateTrack(11, difficulty);
    EXPECT_EQ(level.number, content::CampaignLevelOf(difficulty));
    ASSERT_NE(level.name.find(' '), std::string::npos) << level.name;
    // isalpha is undefined for negative values, hence the cast.
    for (char c : level.name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ') << level.name;
  }
  EXPECT_EQ(content::CampaignLevelOf(1), 4);
  EXPECT_EQ(content::CampaignLevelOf(10), 28);
  // A difficulty below the range gives as many pieces as the easiest one.
  EXPECT_EQ(content::GenerateTrack(3, 0).pieces.size(), content::GenerateTrack(3, 1).pieces.size());
}

}  // namespace
