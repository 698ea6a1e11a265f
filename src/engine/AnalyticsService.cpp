// The platform's analytics calls, answered by the current event store.
#include "platform/AnalyticsService.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/AnalyticsStore.h"

namespace {
using engine::CurrentAnalytics;

// Whole amounts are written as integers so that 10 coins read 10, not 10.0.
Json Number(double value) {
  // The bound lies just under 2^53, so each whole double that passes is exact and fits the integer
  // type. The finite test comes first because infinity also equals its own truncation.
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15) {
    return static_cast<std::int64_t>(value);
  }
  // Fractions such as 2.5, magnitudes from 9.0e15 up and non-finite values stay doubles.
  return value;
}

// Makes an owned copy, so the JSON built from it does not depend on the caller's buffer.
std::string Str(std::string_view text) { return std::string(text); }
}  // namespace

Json AnalyticsEvent::ToJson() const {
  Json line = {{"seq", seq}, {"session", session}, {"time", time}, {"kind", Str(Name(kind))}};
  // The event's own fields join the four common ones at the top level, so a field called seq,
  // session, time or kind would overwrite the common value.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  return line;
}

// These names are written into the events as "adType", so changing one makes new records differ
// from old ones. They start with a capital, unlike the names of the other enumerations here.
std::string_view Name(AdType type) {
  switch (type) {
    case AdType::Undefined: return "Undefined";
    case AdType::Video: return "Video";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Playable: return "Playable";
    case AdType::Interstitial: return "Interstitial";
    case AdType::OfferWall: return "OfferWall";
    case AdType::Banner: return "Banner";
  }
  // Only for a value outside the enumeration; Undefined is an ad type of its own with its own
  // name.
  return "Unknown";
}

std::string_view Name(AdAction action) {
  switch (action) {
    case AdAction::Shown: return "shown";
    case AdAction::Clicked: return "clicked";
    case AdAction::RewardReceived: return "rewardReceived";
  }
  return "unknown";
}

std::string_view Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

// Anything other than Source reads as "sink", with no separate name for a value outside the
// enumeration.
std::string_view Name(ResourceFlow flow) { return flow == ResourceFlow::Source ? "source" : "sink"; }

// ToJson writes this name as the event's "kind".
std::string_view Name(EventKind kind) {
  switch (kind) {
    case EventKind::Design: return "design";
    case EventKind::Progression: return "progression";
    case EventKind::Resource: return "resource";
    case EventKind::Business: return "business";
    case EventKind::Ad: return "ad";
  }
  return "unknown";
}


// The store is asked for anew on each call and never kept here, as in the other functions below.
void AnalyticsService::Initialize() { CurrentAnalytics().Initialize(); }

bool AnalyticsService::IsInitialized() { return CurrentAnalytics().IsInitialized(); }

void AnalyticsService::DesignEvent(std::string_view eventName) {
  CurrentAnalytics().Report(EventKind::Design, {{"event", Str(eventName)}});
}

void AnalyticsService::DesignEvent(std::string_view eventName, double value) {
  // The value passes through Number, so 3.0 is reported as 3 and 2.5 stays 2.5.
  CurrentAnalytics().Report(EventKind::Design, {{"event", Str(eventName)}, {"value", Number(value)}});
}

void AnalyticsService::DesignEvent(std::string_view eventName, double value, const Json& fields) {
  Json event = {{"event", Str(eventName)}, {"value", Number(value)}};
  // The extra fields are nested under their own key, so they cannot overwrite "event" or "value"
  // here, nor the common fields in ToJson. Anything but an object, such as null or an array, is
  // replaced by an empty object.
  event["fields"] = fields.is_object() ? fields : Json::object();
  CurrentAnalytics().Report(EventKind::Design, std::move(event));
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view name) {
  // No "score" key is written here, so a run reported without a score differs from one that scored
  // 0.
  CurrentAnalytics().Report(EventKind::Progression, {{"status", Str(Name(status))}, {"name", Str(name)}});
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, std::string_view name, int score) {
  CurrentAnalytics().Report(EventKind::Progression,
                            {{"status", Str(Name(status))}, {"name", Str(name)}, {"score", score}});
}

void AnalyticsService::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                                     std::string_view itemType, std::string_view itemId) {
  // The direction is carried by "flow" alone; the amount keeps the sign the caller gave it, and a
  // whole amount is written as an integer.
  CurrentAnalytics().Report(EventKind::Resource, {{"flow", Str(Name(flow))},
                                                  {"currency", Str(currency)},
                                                  {"amount", Number(amount)},
                                                  {"itemType", Str(itemType)},
                                                  {"itemId", Str(itemId)}});
}

void AnalyticsService::BusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                     std::string_view itemId, std::string_view cartType) {
  // The amount is already an int, so it needs no pass through Number.
  CurrentAnalytics().Report(EventKind::Business, {{"currency", Str(currency)},
                                                  {"amount", amount},
                                                  {"itemType", Str(itemType)},
                                                  {"itemId", Str(itemId)},
                                                  {"cartType", Str(cartType)}});
}

void AnalyticsService::AdEvent(AdAction action, AdType adType, std::string_view network,
                               std::string_view placement) {
  // Both enumerations are stored by name, so the records do not depend on their numeric values.
  CurrentAnalytics().Report(EventKind::Ad, {{"action", Str(Name(action))},
                                            {"adType", Str(Name(adType))},
                                            {"network", Str(network)},
                                            {"placement", Str(placement)}});
}

void AnalyticsService::Pump() { CurrentAnalytics().Pump(); }

// Comes down to a commit of the current store; this layer has no state of its own to release.
void AnalyticsService::Shutdown() { CurrentAnalytics().Commit(); }

// The list is returned by value, so the caller's copy keeps its events after ClearRecorded.
std::vector<AnalyticsEvent> AnalyticsService::Recorded() { return CurrentAnalytics().Held(); }

void AnalyticsService::ClearRecorded() { CurrentAnalytics().ClearHeld(); }
