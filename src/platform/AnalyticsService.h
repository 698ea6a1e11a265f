#pragma once
// The analytics client. Events of five kinds are stamped with the run's session id, a sequence number
// and the UTC time, batched in memory and committed to the local event store with every commit of the save,
// about once a second otherwise, and when the game goes to the background.
// Events reported before Initialize() are held and committed after it. Reporting never fails the game:
// a store that cannot be written costs at most the events, with a warning.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

// Stored and reported by name; append new values, never renumber.
enum class AdType { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5,
                    Banner = 6 };
enum class AdAction { Shown = 0, Clicked = 1, RewardReceived = 2 };
enum class ProgressionStatus { Start = 0, Complete = 1, Fail = 2 };
enum class ResourceFlow { Source = 0, Sink = 1 };
enum class EventKind { Design = 0, Progression = 1, Resource = 2, Business = 3, Ad = 4 };

// Names as they appear in the stored events: "RewardedVideo", "shown", "complete", "sink", "design".
std::string_view Name(AdType type);
std::string_view Name(AdAction action);
std::string_view Name(ProgressionStatus status);
std::string_view Name(ResourceFlow flow);
std::string_view Name(EventKind kind);

struct AnalyticsEvent {
  long long seq = 0;
  std::string session;
  // UTC, ISO 8601 with milliseconds: "2026-12-23T07:19:44.125Z".
  std::string time;
  EventKind kind = EventKind::Design;
  // The kind's own fields, in order (see the reporting operations).
  Json fields;

  // One object: "seq", "session", "time", "kind", then the kind's fields.
  Json ToJson() const;
};

class AnalyticsService {
 public:
  // Starts the client once per run; later calls do nothing.
  static void Initialize();
  static bool IsInitialized();

  // Fields "event", and "value" when given, and "fields" (an object) when given.
  static void DesignEvent(std::string_view eventName);
  static void DesignEvent(std::string_view eventName, double value);
  static void DesignEvent(std::string_view eventName, double value, const Json& fields);
  // Fields "status", "name", and "score" when given.
  static void ProgressionEvent(ProgressionStatus status, std::string_view name);
  static void ProgressionEvent(ProgressionStatus status, std::string_view name, int score);
  // Fields "flow", "currency", "amount", "itemType", "itemId".
  static void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                            std::string_view itemId);
  // Fields "currency", "amount", "itemType", "itemId", "cartType".
  static void BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                            std::string_view itemId, std::string_view cartType);
  // Fields "action", "adType", "network", "placement".
  static void AdEvent(AdAction action, AdType adType, std::string_view network, std::string_view placement);

  // Called every frame: commits the batch once a second of wall time has passed since the last commit.
  static void Pump();
  // Commits whatever is batched; the application is quitting.
  static void Shutdown();

  // Events held in memory, oldest first: with no event store open (tests) every event reported so far,
  // otherwise those not committed yet.
  static std::vector<AnalyticsEvent> Recorded();
  // Forgets the held events (tests start each case clean).
  static void ClearRecorded();
};
