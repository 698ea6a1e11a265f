#pragma once
// Linked programs kept on disk between launches. Loading a program's binary spares the driver its GLSL
// compiler: on Mesa the first compile in a process builds every built-in function (about 6 MB kept until the
// context goes) and each compile holds its parse tree a while, about 10 MB of a launch's peak in all. The
// driver checks a binary against itself and refuses one from another driver or version; the program is then
// compiled from its source and its binary written again. Desktop only: WebGL has no program binaries.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace frontend {

class ProgramBinaries {
 public:
  // Where binaries are read and written; empty (the default) keeps every program compiled from source.
  static void SetDirectory(std::filesystem::path dir);
  static bool enabled();
  // A name for the program the given sources (header, defines, stages) link into.
  static uint64_t Key(std::initializer_list<std::string_view> sources);
  // Gives `program` the binary saved under `key`; false when there is none or the driver refuses it (a
  // refused binary is logged, and the program is left to be built from source).
  static bool Load(unsigned program, uint64_t key);
  // Writes the linked `program`'s binary under `key`; a failure is logged and otherwise harmless.
  static void Save(unsigned program, uint64_t key);
};

}  // namespace frontend
