#include "frontend/Shader.h"

#include <string>

#include "frontend/Gl.h"
#include "frontend/ProgramBinaries.h"
#include "platform/Log.h"

namespace frontend {
namespace {

#ifdef __EMSCRIPTEN__
// WebGL 2 is OpenGL ES 3.0: one default precision for both stages keeps shared uniforms matching.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr std::string_view kHeader = "#version 330 core\n";
#endif

GLuint Compile(std::string_view name, GLenum stage, std::string_view source, std::string_view defines) {
  GLuint s = gl::CreateShader(stage);
  // A null string is refused even when its length is 0.
  const GLchar* parts[3] = {kHeader.data(), defines.empty() ? "" : defines.data(), source.data()};
  const GLint lengths[3] = {static_cast<GLint>(kHeader.size()), static_cast<GLint>(defines.size()),
                            static_cast<GLint>(source.size())};
  gl::ShaderSource(s, 3, parts, lengths);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    gl::GetShaderInfoLog(s, sizeof message, nullptr, message);
    Log::Error("Shader {0} ({1}) does not compile: {2}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
               std::string(message));
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

Shader::~Shader() {
  if (program_) gl::DeleteProgram(program_);
}

uint64_t Shader::Key(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  return ProgramBinaries::Key({kHeader, defines, vertexSource, fragmentSource});
}

bool Shader::Load(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  return LoadKept(Key(vertexSource, fragmentSource, defines));
}

bool Shader::LoadKept(uint64_t key) {
  if (!ProgramBinaries::enabled()) return false;
  const GLuint program = gl::CreateProgram();
  if (!ProgramBinaries::Load(program, key)) {
    gl::DeleteProgram(program);
    return false;
  }
  if (program_) gl::DeleteProgram(program_);
  program_ = program;
  return true;
}

bool Shader::Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                   std::string_view defines) {
  const uint64_t key = Key(vertexSource, fragmentSource, defines);
  compiled_ = false;
  if (LoadKept(key)) return true;
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource, defines);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
  if (!vs || !fs) {
    if (vs) gl::DeleteShader(vs);
    if (fs) gl::DeleteShader(fs);
    return false;
  }
  if (program_) gl::DeleteProgram(program_);
  program_ = gl::CreateProgram();
  gl::AttachShader(program_, vs);
  gl::AttachShader(program_, fs);
  if (ProgramBinaries::enabled()) gl::ProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  gl::LinkProgram(program_);
  // A shader still attached outlives its deletion, with its source and compiled tree (some hundreds of KB in
  // Mesa for each stage); the linked program needs neither.
  gl::DetachShader(program_, vs);
  gl::DetachShader(program_, fs);
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    gl::GetProgramInfoLog(program_, sizeof message, nullptr, message);
    Log::Error("Shader {0} does not link: {1}", name, std::string(message));
    gl::DeleteProgram(program_);
    program_ = 0;
    return false;
  }
  ProgramBinaries::Save(program_, key);
  compiled_ = true;
  // Drawn from here on as its binary: the driver names the code it caches for a program after the program's
  // own form, which a program from a binary does not share with a freshly linked one, so code built for it now
  // serves every later launch too.
  LoadKept(key);
  return true;
}

void Shader::Use() const { gl::UseProgram(program_); }

int Shader::Uniform(const char* name) const { return gl::GetUniformLocation(program_, name); }

}  // namespace frontend
