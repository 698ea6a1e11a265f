// Any bytes given as a level file: read as a level or refused with a message, never a crash, a sanitizer
// report or an exception out of the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/LevelLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const content::LevelParseResult result = content::LevelLibrary::Parse(text, "fuzz.json");
  // Exactly one of the two: a level, or the reason there is none.
  if (result.level.has_value() == !result.error.empty()) __builtin_trap();
  return 0;
}
