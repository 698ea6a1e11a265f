#pragma once
// A quest as the store keeps it: {"index":3,"current":20,"isGet":false}. Older saves have no "isGet";
// they read as not taken.

#include <optional>
#include <string>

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
// Throws nlohmann's own errors on a shape the game never writes (JsonHelper turns them into "unreadable");
// a number past int range is one of them rather than a value wrapped round.
inline int QuestNumber(const Json& j, const char* name) {
  const std::optional<int> number = JsonText::ToInt(j.at(name));
  if (!number) throw Json::out_of_range::create(406, std::string("quest field ") + name + " is out of range", &j);
  return *number;
}
inline void from_json(const Json& j, QuestData& q) {
  q.index = QuestNumber(j, "index");
  q.current = QuestNumber(j, "current");
  q.isGet = j.contains("isGet") && j.at("isGet").get<bool>();
}
