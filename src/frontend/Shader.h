#pragma once
// A linked GLSL program built from one vertex and one fragment source written for both GLSL 3.30 and
// GLSL ES 3.00: the sources carry no version line, the right one is put in front when compiling.

#include <cstdint>
#include <string_view>

namespace frontend {

class Shader {
 public:
  Shader() = default;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  // Compiles and links; false (with the compiler's message logged under `name`) on failure. `defines` (lines
  // such as "#define TEXTURED\n") go in front of both sources, so one source serves several variants.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
             std::string_view defines = {});
  // As Build, from the program's kept binary alone (ProgramBinaries); false, compiling nothing, without one.
  bool Load(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
  void Use() const;
  // -1 for a uniform the program does not have (the driver removed it as unused).
  int Uniform(const char* name) const;
  unsigned id() const { return program_; }
  // Whether the last Build compiled the program from source, finding no kept binary (a first launch).
  bool compiled() const { return compiled_; }

 private:
  // The name ProgramBinaries keeps the program under, from everything that goes into compiling it.
  static uint64_t Key(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines);
  bool LoadKept(uint64_t key);

  unsigned program_ = 0;
  bool compiled_ = false;
};

}  // namespace frontend
