#pragma once
// Writes an RGB picture as a PNG file (8 bits a channel, no palette). Used for screenshots.

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

// `rgb` holds width × height × 3 bytes, rows from the top unless `bottomUp` (as OpenGL reads them back).
// False (with a warning naming the file) when the file cannot be written or the size is empty.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, bool bottomUp);

}  // namespace frontend
