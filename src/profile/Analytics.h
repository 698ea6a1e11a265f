#pragma once
// The game's reporting: turns levels, resources and their sources into analytics events.

#include <string>
#include <string_view>

#include "platform/AnalyticsService.h"
#include "platform/Json.h"
#include "profile/Resource.h"

// A named value attached to a custom event.
class AnalyticParam {
 public:
  AnalyticParam(std::string name, Json content) : key(std::move(name)), value(std::move(content)) {}

  const std::string key;
  const Json value;
};

class Analytics {
 public:
  // A design event with the name only.
  static void Custom(std::string_view eventName);
  // A design event with the value 0 and the given fields, in order.
  static void Custom(std::string_view eventName, const AnalyticParam& keyValue);
  // Two fields with the same key are refused with an error line; nothing is sent.
  static void Custom(std::string_view eventName, const AnalyticParam& keyValue1, const AnalyticParam& keyValue2);
  // Progression events named by the level's decimal digits; durations are whole seconds.
  static void LevelStart(int level);
  static void LevelFinish(int level, int duration);
  static void LevelFail(int level, int duration);
  // Resources gained from `source`, under the currency "coins" whatever the kind.
  static void GetResource(Resource type, int amount, std::string_view source);
  static void GetResource(std::string_view type, int amount, std::string_view source);
  // Resources spent on `source`, under the currency "coins".
  static void ConsumeResource(Resource type, int amount, std::string_view source);
  static void BuyForRealMoney(int price, std::string_view pack);
  // An advert shown; an empty platform reports the network "web". The reward is not reported.
  static void Ads(std::string_view platform, std::string_view placement, AdType adType, int reward);
};
