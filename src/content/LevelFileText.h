#pragma once
// A level written as a level file, in the layout of data/levels/*.json (one piece a line), so a designer can
// edit it and the level library reads it back to the same definition.

#include <string>

#include "content/LevelDefinition.h"

namespace content {

// The file text of `level`, ending in a newline. Every field the definition holds is written, each piece with
// the fields of its kind (a width only where it differs from the track's).
std::string LevelFileText(const LevelDefinition& level);

}  // namespace content
