#pragma once
// A quest as the store keeps it: {"index":3,"current":20}.

#include "platform/Json.h"

struct QuestData {
  // The quest's id.
  int index = 0;
  int current = 0;
};

inline void to_json(Json& j, const QuestData& q) { j = Json{{"index", q.index}, {"current", q.current}}; }
inline void from_json(const Json& j, QuestData& q) {
  j.at("index").get_to(q.index);
  j.at("current").get_to(q.current);
}
