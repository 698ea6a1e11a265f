#pragma once
// A quest as the store keeps it: {"index":3,"current":20,"isGet":false}. Older saves have no "isGet";
// they read as not taken.

#include "platform/Json.h"

struct QuestData {
  // The quest's id.
  int index = 0;
  int current = 0;
  // The reward has been taken, so it is never paid again after a restart.
  bool isGet = false;
};

inline void to_json(Json& j, const QuestData& q) {
  j = Json{{"index", q.index}, {"current", q.current}, {"isGet", q.isGet}};
}
inline void from_json(const Json& j, QuestData& q) {
  j.at("index").get_to(q.index);
  j.at("current").get_to(q.current);
  q.isGet = j.contains("isGet") && j.at("isGet").get<bool>();
}
