/*
 * Keeps one run as JSON text under a single store key. Store writes the fields and flushes them;
 * Stored parses the text and passes it through Read, which checks types and ranges before a caller
 * sees any of it. Forget deletes the key, after which Stored returns none without a warning.
 */
#include "profile/RunRecord.h"

#include <limits>
#include <string>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace {
constexpr const char* kKey = "run";
// More pick-ups than any level lays: a list longer than this is not one of ours.
constexpr size_t kMostPickUps = 4096;

bool WholeAtLeast(const Json& j, const char* name, int least, int& out) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer()) return false;
  const auto v = it->get<long long>();
  // Compared in the wide type first, so a number above the int range is refused instead of being
  // cut down by the cast.
  if (v < least || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

// The run kept in `j`; false when it is not one.
bool Read(const Json& j, RunRecord& r) {
  if (!j.is_object() || !WholeAtLeast(j, "level", 1, r.level) || !WholeAtLeast(j, "checkpoint", 0, r.checkpoint) ||
      !WholeAtLeast(j, "lives", 0, r.lives) || !WholeAtLeast(j, "coins", 0, r.coins))
    return false;
  const auto taken = j.find("taken");
  if (taken == j.end() || !taken->is_array() || taken->size() > kMostPickUps) return false;
  for (const Json& t : *taken) {
    // Places run from 0 to 4095, and one bad entry refuses the whole run.
    if (!t.is_number_integer() || t.get<long long>() < 0 || t.get<long long>() >= static_cast<long long>(kMostPickUps))
      return false;
    r.taken.push_back(static_cast<int>(t.get<long long>()));
  }
  const auto freeLife = j.find("freeLife");
  // This check has to stay last: a record without the key is accepted at once, with freeLifeTaken
  // still false.
  if (freeLife == j.end()) return true;
  if (!freeLife->is_boolean()) return false;
  r.freeLifeTaken = freeLife->get<bool>();
  return true;
}
}  // namespace

std::optional<RunRecord> RunRecord::Stored() {
  const std::string text = PlayerPrefs::GetString(kKey, "");
  if (text.empty()) return std::nullopt;
  const std::optional<Json> j = JsonText::Parse(text);
  RunRecord r;
  // A refused record may have left `r` half filled, so it is dropped here.
  if (!j || !Read(*j, r)) {
    Log::Warning("The stored run in progress (\"run\") is not one: there is no run to continue");
    return std::nullopt;
  }
  return r;
}

void RunRecord::Store() const {
  Json j = Json::object();
  j["level"] = level;
  j["checkpoint"] = checkpoint;
  j["lives"] = lives;
  j["coins"] = coins;
  j["taken"] = taken;
  j["freeLife"] = freeLifeTaken;
  PlayerPrefs::SetString(kKey, j.dump());
  PlayerPrefs::Save();
}

void RunRecord::Forget() {
  // With no run kept, the store is not flushed for nothing.
  if (!PlayerPrefs::HasKey(kKey)) return;
  PlayerPrefs::DeleteKey(kKey);
  PlayerPrefs::Save();
}
