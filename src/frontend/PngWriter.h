#pragma once
// Writes an RGB picture as PNG (8 bits a channel, no palette): to a file for screenshots, or into memory for
// a picture sent elsewhere.

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

// `rgb` holds width × height × 3 bytes, rows from the top unless `bottomUp` (as OpenGL reads them back).
// False (with a warning naming the file) when the file cannot be written or the size is empty.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, bool bottomUp);
// The PNG file's bytes; empty when the size is empty or compression fails.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgb, bool bottomUp);

}  // namespace frontend
