// Any bytes given as a level file: read as a level or refused with a message, never a crash, a sanitizer
// report or an exception out of the reader. Nesting up to 255,000 deep is built by the target (Nesting.h) as
// the value of a level's first field, which a refusal quotes: with the reader's depth limit taken out, that
// overflows the stack (see fuzz/README.md).
#include <cstddef>
#include <cstdint>
#include <string>

#include "Nesting.h"
#include "content/LevelLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Nested(data, size, R"({"number":)", "}");
  const content::LevelParseResult result = content::LevelLibrary::Parse(text, "fuzz.json");
  // Exactly one of the two: a level, or the reason there is none.
  if (result.level.has_value() == !result.error.empty()) __builtin_trap();
  return 0;
}
