/*
 * Reads a whole store through its ReadFile, then prints it as JSON. Results go to the stream and
 * failures to the log, so a failed read leaves the output empty.
 */
#include "engine/StoreDump.h"

#include "engine/AnalyticsStore.h"
#include "engine/PrefsStore.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace engine {

int DumpPrefs(const std::filesystem::path& dataDir, std::ostream& out) {
  std::string error;
  const auto entries = PrefsStore::ReadFile(dataDir, error);
  if (!entries) {
    Log::Error("Cannot read the save in {0}: {1}", dataDir.string(), error);
    return 1;
  }
  // Starting from an object makes an empty save print as {}.
  Json object = Json::object();
  for (const auto& [key, value] : *entries) {
    if (const int* number = std::get_if<int>(&value)) {
      object[key] = *number;
    } else {
      // Anything but an int must be a string here, as std::get throws on another alternative.
      object[key] = std::get<std::string>(value);
    }
  }
  out << JsonText::Write(object) << '\n';
  return 0;
}

int DumpAnalytics(const std::filesystem::path& dataDir, std::ostream& out) {
  std::string error;
  const auto events = AnalyticsStore::ReadFile(dataDir, error);
  if (!events) {
    Log::Error("Cannot read the analytics events in {0}: {1}", dataDir.string(), error);
    return 1;
  }
  for (const AnalyticsEvent& event : *events) out << JsonText::Write(event.ToJson()) << '\n';
  return 0;
}

}  // namespace engine
