/*
 * Translates game happenings into AnalyticsService calls, picking the event family for each:
 * design, progression, resource, business or advert. It holds no state, so a finish is sent
 * whether or not a start came before. Numbers pass through unchecked; only a repeated field key
 * stops an event.
 */
#include "profile/Analytics.h"

#include "platform/Log.h"

namespace {
constexpr std::string_view kCurrency = "coins";

// Finish and fail differ only in status; level 12 is sent as the text "12" with the duration
// unchanged.
void Level(ProgressionStatus status, int level, int duration) {
  AnalyticsService::ProgressionEvent(status, std::to_string(level), duration);
}
}  // namespace

void Analytics::Custom(std::string_view eventName) { AnalyticsService::DesignEvent(eventName); }

void Analytics::Custom(std::string_view eventName, const AnalyticParam& keyValue) {
  AnalyticsService::DesignEvent(eventName, 0, Json{{keyValue.key, keyValue.value}});
}

void Analytics::Custom(std::string_view eventName, const AnalyticParam& keyValue1,
                       const AnalyticParam& keyValue2) {
  // A field map holds each key once; sending one of the two values would misreport the event.
  if (keyValue1.key == keyValue2.key) {
    Log::Error("Analytics event {0} has the field {1} twice; it is not sent", eventName, keyValue1.key);
    return;
  }
  Json fields = Json::object();
  fields[keyValue1.key] = keyValue1.value;
  fields[keyValue2.key] = keyValue2.value;
  AnalyticsService::DesignEvent(eventName, 0, fields);
}

void Analytics::LevelStart(int level) {
  AnalyticsService::ProgressionEvent(ProgressionStatus::Start, std::to_string(level));
}

void Analytics::LevelFinish(int level, int duration) { Level(ProgressionStatus::Complete, level, duration); }

void Analytics::LevelFail(int level, int duration) { Level(ProgressionStatus::Fail, level, duration); }

// Turns the kind into its name and hands over to the text overload, so both forms send the same
// event.
void Analytics::GetResource(Resource type, int amount, std::string_view source) {
  GetResource(Name(type), amount, source);
}

void Analytics::GetResource(std::string_view type, int amount, std::string_view source) {
  AnalyticsService::ResourceEvent(ResourceFlow::Source, kCurrency, amount, type, source);
}

// The amount is passed as given: spending 50 sends 50, and only the Sink flow marks it as spent.
void Analytics::ConsumeResource(Resource type, int amount, std::string_view source) {
  AnalyticsService::ResourceEvent(ResourceFlow::Sink, kCurrency, amount, Name(type), source);
}

void Analytics::BuyForRealMoney(int price, std::string_view pack) {
  AnalyticsService::BusinessEvent("RUB", price, "pack", pack, "shop");
}

void Analytics::Ads(std::string_view platform, std::string_view placement, AdType adType, int /*reward*/) {
  AnalyticsService::AdEvent(AdAction::Shown, adType, platform.empty() ? "web" : platform, placement);
}
