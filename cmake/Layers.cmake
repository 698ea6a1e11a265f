# One library per layer, each compiled against an include root of its own: a folder in the build tree that
# holds links to exactly the source folders (or single headers) the layer may include. A `#include` that
# points up or sideways names a folder the root does not have, so the compiler stops with "No such file".
# Shared by the desktop build and the browser build (cmake/Web.cmake); before including this file the caller
# defines the outside parts as INTERFACE targets: rollway_dep_physics (Bullet), rollway_dep_sound (OpenAL),
# rollway_dep_store (SQLite), rollway_dep_window (SDL2, FreeType, zlib) and rollway_dep_json (nlohmann).
# Headers and libraries of the outside parts reach only the layer that wraps them.

set(ROLLWAY_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include)
set(ROLLWAY_GAME_FOLDERS core profile level boosters rewards ui audio)

# rollway_include_root(NAME FOLDERS folder... [HEADERS folder/File.h...]): the root ${ROLLWAY_INCLUDE_ROOTS}/NAME,
# made afresh at every configure so a folder taken out of a layer's list is gone from its root too.
function(rollway_include_root name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;HEADERS")
  set(root ${ROLLWAY_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARG_FOLDERS)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  foreach(header IN LISTS ARG_HEADERS)
    get_filename_component(folder ${header} DIRECTORY)
    file(MAKE_DIRECTORY ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${header} ${root}/${header} SYMBOLIC)
  endforeach()
endfunction()

# rollway_layer(NAME ROOT root FOLDERS folder... [EXCLUDE regex]): the static library rollway_NAME built from
# every source under the folders, compiled against include root `root` (never handed on to what links it).
# The layers' libraries do not link one another: a static library needs nothing of another to compile, and with
# no edges between them every layer compiles at once; rollway_everything links them in order.
function(rollway_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ROOT;EXCLUDE" "FOLDERS")
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(rollway_${name} STATIC ${sources})
  target_include_directories(rollway_${name} PRIVATE ${ROLLWAY_INCLUDE_ROOTS}/${ARG_ROOT})
  target_link_libraries(rollway_${name} PRIVATE rollway_dep_json)
endfunction()

# platform/ is the engine's face to the game; engine/ is the runtime behind it.
rollway_include_root(engine FOLDERS platform engine)
# The game sees the platform only: no engine/, and none of the outside parts' headers.
rollway_include_root(game FOLDERS platform ${ROLLWAY_GAME_FOLDERS})
# The window and renderer see the platform and, of the engine, only its narrow view for the frontend.
rollway_include_root(frontend FOLDERS platform frontend HEADERS engine/FrontendView.h)
rollway_include_root(content FOLDERS platform ${ROLLWAY_GAME_FOLDERS} content)
# The executable (and the tests and benchmarks above every layer) see everything.
rollway_include_root(app FOLDERS platform engine ${ROLLWAY_GAME_FOLDERS} frontend content app)

rollway_layer(engine ROOT engine FOLDERS platform engine)
target_link_libraries(rollway_engine PRIVATE rollway_dep_physics rollway_dep_sound rollway_dep_store)

rollway_layer(game ROOT game FOLDERS ${ROLLWAY_GAME_FOLDERS})

rollway_layer(frontend ROOT frontend FOLDERS frontend)
target_link_libraries(rollway_frontend PRIVATE rollway_dep_window)

rollway_layer(content ROOT content FOLDERS content)
# Level files are found next to the executable (copied there after each build) and, failing that, here, so
# tests and a freshly built game read the same data.
set(ROLLWAY_DATA_DEFINE ROLLWAY_SOURCE_DATA_DIR="${ROLLWAY_DATA_DIR}")
target_compile_definitions(rollway_content PRIVATE ${ROLLWAY_DATA_DEFINE})

rollway_layer(app ROOT app FOLDERS app EXCLUDE "${ROLLWAY_APP_EXCLUDE}")
target_link_libraries(rollway_app PRIVATE rollway_dep_physics rollway_dep_sound rollway_dep_window)
include(${CMAKE_SOURCE_DIR}/cmake/GameVersion.cmake)

# The outside parts' headers, and a program above every layer (the executable's entry, the benchmarks, the
# app's tests) compiles with them and every folder. Building nothing, they let such sources compile beside the
# layers; the other test binaries take the outside headers with a narrower root of their own.
add_library(rollway_outside_headers INTERFACE)
target_compile_definitions(rollway_outside_headers INTERFACE ${ROLLWAY_DATA_DEFINE})
target_link_libraries(rollway_outside_headers INTERFACE rollway_dep_physics rollway_dep_sound rollway_dep_store
  rollway_dep_window rollway_dep_json)
add_library(rollway_everything_headers INTERFACE)
target_include_directories(rollway_everything_headers INTERFACE ${ROLLWAY_INCLUDE_ROOTS}/app)
target_link_libraries(rollway_everything_headers INTERFACE rollway_outside_headers)
# ...and links with: the layers, each before the ones it calls into.
add_library(rollway_everything INTERFACE)
target_link_libraries(rollway_everything INTERFACE rollway_everything_headers rollway_app rollway_content
  rollway_game rollway_frontend rollway_engine)
