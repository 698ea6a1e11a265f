#include "frontend/ProgramBinaries.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "frontend/Gl.h"
#include "platform/Log.h"

namespace frontend {
namespace {

// A file is this tag, the driver's format number, then the driver's bytes.
constexpr char kTag[4] = {'R', 'W', 'P', 'B'};
constexpr size_t kHeaderBytes = sizeof kTag + sizeof(uint32_t);
// Far above any of the game's programs (a few kilobytes each): a bigger file is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

// Set while the window opens; read by whichever thread builds a program.
std::mutex directoryLock;
std::filesystem::path directory;

std::filesystem::path Directory() {
  std::lock_guard lock(directoryLock);
  return directory;
}

std::filesystem::path FileFor(const std::filesystem::path& dir, uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
  return dir / name;
}

}  // namespace

void ProgramBinaries::SetDirectory(std::filesystem::path dir) {
  std::lock_guard lock(directoryLock);
  directory = std::move(dir);
}

bool ProgramBinaries::enabled() {
  return !Directory().empty() && gl::ProgramBinary && gl::GetProgramBinary && gl::ProgramParameteri;
}

uint64_t ProgramBinaries::Key(std::initializer_list<std::string_view> sources) {
  // FNV-1a over each source and its length, so moving text from one source to the next changes the key.
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
  for (std::string_view s : sources) {
    for (char c : s) mix(static_cast<unsigned char>(c));
    for (size_t n = s.size(), i = 0; i < sizeof n; ++i) mix(static_cast<unsigned char>(n >> (8 * i)));
  }
  return h;
}

bool ProgramBinaries::Load(unsigned program, uint64_t key) {
  if (!enabled()) return false;
  const std::filesystem::path path = FileFor(Directory(), key);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  if (size <= kHeaderBytes || size > kMaxFileBytes) {
    Log::Warning("Program binary {0} is not one of ours ({1} bytes); building from source", path.string(),
                 std::to_string(size));
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  uint32_t format = 0;
  if (bytes.size() != size || std::memcmp(bytes.data(), kTag, sizeof kTag) != 0) {
    Log::Warning("Program binary {0} is not one of ours; building from source", path.string());
    return false;
  }
  std::memcpy(&format, bytes.data() + sizeof kTag, sizeof format);
  gl::ProgramBinary(program, format, bytes.data() + kHeaderBytes, static_cast<GLsizei>(bytes.size() - kHeaderBytes));
  GLint linked = 0;
  gl::GetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) Log::Info("Program binary {0} is refused by this driver; building from source", path.string());
  return linked != 0;
}

void ProgramBinaries::Save(unsigned program, uint64_t key) {
  if (!enabled()) return;
  GLint length = 0;
  gl::GetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> bytes(kHeaderBytes + static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  gl::GetProgramBinary(program, length, &written, &format, bytes.data() + kHeaderBytes);
  if (written <= 0) return;
  bytes.resize(kHeaderBytes + static_cast<size_t>(written));
  const uint32_t format32 = format;
  std::memcpy(bytes.data(), kTag, sizeof kTag);
  std::memcpy(bytes.data() + sizeof kTag, &format32, sizeof format32);
  const std::filesystem::path dir = Directory();
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  if (made) {
    Log::Warning("Cannot make the program cache {0}: {1}", dir.string(), made.message());
    return;
  }
  // Written aside and renamed into place, so a reader (another launch, or the rehearsal's thread saving the
  // same program) never sees half a file.
  const std::filesystem::path path = FileFor(dir, key);
  std::filesystem::path partial = path;
  partial += ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      Log::Warning("Cannot write the program binary {0}", partial.string());
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    Log::Warning("Cannot write the program binary {0}: {1}", path.string(), ec.message());
    std::filesystem::remove(partial, ec);
  }
}

}  // namespace frontend
