/*
 * Builds a PNG in memory and, if asked, puts it on disk. EncodePng packs the rows with zlib and
 * wraps them in chunks, returning an empty vector on failure. WritePng opens the file only once it
 * has bytes to write, so a failed encoding leaves an existing file untouched.
 */
#include "frontend/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

#include "platform/Log.h"

namespace frontend {
namespace {

// Appends the most significant byte first, as PNG stores its integers: 800 becomes 0, 0, 3, 32.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk is its length, its type, its data and a CRC over type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The CRC starts at the type, so the length just written stays out of it.
  size_t typeAt = out.size();
  // The array's fifth character is the string's terminator and is not written.
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgb, bool bottomUp) {
  const size_t row = static_cast<size_t>(width) * 3;
  if (width <= 0 || height <= 0 || rgb.size() < row * static_cast<size_t>(height)) return {};
  // Every row starts with filter type 0 (none): pictures are written rarely, size matters little.
  std::vector<uint8_t> raw;
  // One extra byte a row holds the filter type: a 2 × 2 picture takes (6 + 1) × 2 = 14 bytes.
  raw.reserve((row + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    size_t src = static_cast<size_t>(bottomUp ? height - 1 - y : y) * row;
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + static_cast<long>(src), rgb.begin() + static_cast<long>(src + row));
  }
  // The bound covers the worst case; compress2 then replaces it with the real length, to which the
  // buffer is cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, adaptive filters, no interlace
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, bool bottomUp) {
  const std::vector<uint8_t> file = EncodePng(width, height, rgb, bottomUp);
  if (file.empty()) {
    Log::Warning("Screenshot {0} not written: the picture is empty or would not compress", path);
    return false;
  }
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
  // A short write counts as failure too, and the pointer closes the file on either return.
  if (!f || std::fwrite(file.data(), 1, file.size(), f.get()) != file.size()) {
    Log::Warning("Screenshot {0} not written: cannot write the file", path);
    return false;
  }
  return true;
}

}  // namespace frontend
