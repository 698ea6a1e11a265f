#pragma once
// The check that every include under src/ keeps to the layers, beyond what the layers' include roots make the
// compiler refuse:
// - no include climbs with `..` (a path relative to the including file, or through a root's link, reaches any
//   folder whatever the root holds);
// - outside headers (libraries and the system's, anything but the C++ standard library) come only into the
//   layers that wrap that part: every folder of src/ has its row, so a new folder fails until it is placed;
// - the game's own folders include only platform/, themselves and the game folders below them. Sub-folders
//   (core/stuff/, ui/tabsystem/) count as their folder.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace include_order {

// The game folders from the bottom up; the one table of the order (docs/architecture.md explains it).
inline constexpr std::array<std::string_view, 7> kGameFolders = {"core",     "profile", "audio", "level",
                                                                  "boosters", "ui",      "rewards"};

// The outside headers a layer's folders may include. A name ending in '/' admits every header under that
// folder ("AL/" is OpenAL's); a bare identifier is a macro include (FreeType names its headers by macro).
struct LayerHeaders {
  std::string_view layer;
  std::vector<std::string_view> folders;
  std::vector<std::string_view> headers;
};

// One row per layer, each outside part with the layer that wraps it: Bullet where physics runs, OpenAL where
// sound is mixed, SQLite where the save is kept, the system's process calls and the page's worker where the game
// runs one of its own commands beside itself (the engine); SDL, GL, EGL, FreeType and zlib in the window
// (frontend); SDL and Emscripten in the browser's entry (web). The game and content include none: they see the
// outside only through platform/, whose headers the game includes, so platform/ names nothing but JSON and the
// coroutine header of an older C++ library.
inline const std::array<LayerHeaders, 7> kOutsideHeaders = {{
    {"platform", {"platform"}, {"nlohmann/json.hpp", "experimental/coroutine"}},
    {"engine",
     {"engine"},
     {"btBulletDynamicsCommon.h", "AL/", "sqlite3.h", "emmintrin.h", "fcntl.h", "malloc.h", "sys/stat.h",
      "unistd.h", "poll.h", "spawn.h", "sys/wait.h", "emscripten.h"}},
    {"game", {kGameFolders.begin(), kGameFolders.end()}, {}},
    {"content", {"content"}, {}},
    {"frontend",
     {"frontend"},
     {"SDL2/", "GL/", "GLES3/", "EGL/", "ft2build.h", "FT_FREETYPE_H", "zlib.h", "malloc.h"}},
    {"app", {"app"}, {"nlohmann/json.hpp", "fcntl.h", "sys/stat.h", "unistd.h"}},
    {"web", {"web"}, {"SDL2/", "emscripten.h", "nlohmann/json.hpp"}},
}};

struct SourceFile {
  // Relative to src/: "level/SpikeWall.cpp".
  std::string path;
  std::string text;
};

struct Violation {
  std::string path;
  int line = 0;
  // The included name as written, brackets and all: "\"boosters/BoosterEffects.h\"", "<sqlite3.h>".
  std::string include;
  // What is wrong, in a sentence naming the folders or the layer.
  std::string reason;
};

// Every include among `files` that breaks a rule above. A quoted bare name that is no neighbour among `files`
// is taken for an outside header (the compiler would look for it in the system's folders too).
std::vector<Violation> Check(const std::vector<SourceFile>& files);

// Every .h and .cpp under `srcDir`, paths relative to it.
std::vector<SourceFile> ReadSources(const std::string& srcDir);

}  // namespace include_order
