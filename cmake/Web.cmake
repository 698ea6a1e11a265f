# The browser build (Emscripten, configured by scripts/web): the same sources as the desktop game, linked
# against the libraries scripts/web built for WebAssembly into ROLLWAY_WEB_DEPS, never the host's.
set(ROLLWAY_WEB_DEPS "" CACHE PATH "libraries built for WebAssembly (include/, lib/)")
set(ROLLWAY_WEB_INCLUDE "" CACHE PATH "header-only libraries copied for the browser build")
if(NOT ROLLWAY_WEB_DEPS OR NOT ROLLWAY_WEB_INCLUDE)
  message(FATAL_ERROR "The browser build is made by scripts/web")
endif()

file(GLOB_RECURSE ROLLWAY_SOURCES CONFIGURE_DEPENDS src/*.cpp)
# The desktop's loop gives way to the browser's (src/web/).
list(FILTER ROLLWAY_SOURCES EXCLUDE REGEX "/src/app/GameApp\\.cpp$")
add_executable(rollway ${ROLLWAY_SOURCES})
set_target_properties(rollway PROPERTIES OUTPUT_NAME rollway SUFFIX ".js")
target_include_directories(rollway PRIVATE src)
target_include_directories(rollway SYSTEM PRIVATE ${ROLLWAY_WEB_INCLUDE} ${ROLLWAY_WEB_DEPS}/include
  ${ROLLWAY_WEB_DEPS}/include/bullet ${ROLLWAY_WEB_DEPS}/include/freetype2)
# clang 14 crashes splitting one of the game's coroutines at -O2 and above; -Os is also the smaller download.
target_compile_options(rollway PRIVATE -Os -fexceptions -Wno-deprecated-experimental-coroutine)
target_compile_definitions(rollway PRIVATE ROLLWAY_SOURCE_DATA_DIR="/data")
include(cmake/GameVersion.cmake)

# The fonts are read where the desktop game reads them; scripts/web hands over copies cut to the game's characters.
set(ROLLWAY_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(ROLLWAY_WEB_FONTS ${ROLLWAY_FONT_DIR} CACHE PATH "the fonts to ship")
target_link_libraries(rollway PRIVATE
  ${ROLLWAY_WEB_DEPS}/lib/libSDL2.a ${ROLLWAY_WEB_DEPS}/lib/libBulletDynamics.a
  ${ROLLWAY_WEB_DEPS}/lib/libBulletCollision.a ${ROLLWAY_WEB_DEPS}/lib/libLinearMath.a
  ${ROLLWAY_WEB_DEPS}/lib/libsqlite3.a ${ROLLWAY_WEB_DEPS}/lib/libfreetype.a ${ROLLWAY_WEB_DEPS}/lib/libz.a)
target_link_options(rollway PRIVATE -Os -fexceptions -sMINIFY_HTML=0 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -lopenal -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_rollway_page_hidden,_rollway_resize,_rollway_state_json"
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,HEAP8"
  # SHELL: keeps CMake from folding the repeated option into one.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/levels@/data/levels"
  "SHELL:--preload-file ${ROLLWAY_WEB_FONTS}/DejaVuSans.ttf@${ROLLWAY_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${ROLLWAY_WEB_FONTS}/DejaVuSans-Bold.ttf@${ROLLWAY_FONT_DIR}/DejaVuSans-Bold.ttf")
