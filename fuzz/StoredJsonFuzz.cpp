// Any bytes as a JSON text read back from the save (the skin list, the day's quests, analytics fields):
// refused or read, never a crash or a sanitizer report; whatever is read writes back to the same list.
// Nesting up to 255,000 deep is built by the target (Nesting.h): with the reader's depth limit taken out,
// writing a value read back 100,000 or more deep overflows the stack (see fuzz/README.md).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Nesting.h"
#include "core/stuff/JsonHelper.h"
#include "rewards/QuestData.h"

using Quorvane::Stuff::JsonHelper;

namespace {
template <class T>
void RoundTrip(std::string_view text) {
  const auto items = JsonHelper::FromJson<T>(text);
  if (!items) return;
  const std::string written = JsonHelper::ToJson(*items);
  const auto again = JsonHelper::FromJson<T>(written);
  if (!again || JsonHelper::ToJson(*again) != written) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string nested = Nested(data, size);
  const std::string_view text(nested);
  if (const auto value = JsonText::Parse(text)) JsonText::Write(*value);
  RoundTrip<int>(text);
  RoundTrip<QuestData>(text);
  return 0;
}
