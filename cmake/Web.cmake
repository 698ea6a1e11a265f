# The browser build (Emscripten, configured by scripts/web): the same sources as the desktop game, linked
# against the libraries scripts/web built for WebAssembly into ROLLWAY_WEB_DEPS, never the host's.
set(ROLLWAY_WEB_DEPS "" CACHE PATH "libraries built for WebAssembly (include/, lib/)")
set(ROLLWAY_WEB_INCLUDE "" CACHE PATH "header-only libraries copied for the browser build")
if(NOT ROLLWAY_WEB_DEPS OR NOT ROLLWAY_WEB_INCLUDE)
  message(FATAL_ERROR "The browser build is made by scripts/web")
endif()

# clang 14 crashes splitting one of the game's coroutines at -O2 and above; -Os is also the smaller download.
add_compile_options(-Os -fexceptions -Wno-deprecated-experimental-coroutine)

# The outside parts, as cmake/Layers.cmake names them; OpenAL is Emscripten's own (-lopenal, below).
set(deps ${ROLLWAY_WEB_DEPS})
add_library(rollway_dep_physics INTERFACE)
target_include_directories(rollway_dep_physics SYSTEM INTERFACE ${deps}/include/bullet)
target_link_libraries(rollway_dep_physics INTERFACE ${deps}/lib/libBulletDynamics.a
  ${deps}/lib/libBulletCollision.a ${deps}/lib/libLinearMath.a)
add_library(rollway_dep_sound INTERFACE)
add_library(rollway_dep_store INTERFACE)
target_include_directories(rollway_dep_store SYSTEM INTERFACE ${deps}/include)
target_link_libraries(rollway_dep_store INTERFACE ${deps}/lib/libsqlite3.a)
add_library(rollway_dep_window INTERFACE)
target_include_directories(rollway_dep_window SYSTEM INTERFACE ${deps}/include ${deps}/include/freetype2)
target_link_libraries(rollway_dep_window INTERFACE ${deps}/lib/libSDL2.a ${deps}/lib/libfreetype.a
  ${deps}/lib/libz.a)
add_library(rollway_dep_json INTERFACE)
target_include_directories(rollway_dep_json SYSTEM INTERFACE ${ROLLWAY_WEB_INCLUDE})
set(ROLLWAY_DATA_DIR /data)
# The desktop's loop gives way to the browser's (src/web/).
set(ROLLWAY_APP_EXCLUDE "/src/app/(main|GameApp)\\.cpp$")
include(cmake/Layers.cmake)

add_executable(rollway src/app/main.cpp src/web/BrowserGame.cpp)
set_target_properties(rollway PROPERTIES OUTPUT_NAME rollway SUFFIX ".js")
target_link_libraries(rollway PRIVATE rollway_everything)

# The fonts are read where the desktop game reads them; scripts/web hands over copies cut to the game's characters.
set(ROLLWAY_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(ROLLWAY_WEB_FONTS ${ROLLWAY_FONT_DIR} CACHE PATH "the fonts to ship")
target_link_options(rollway PRIVATE -Os -fexceptions -sMINIFY_HTML=0 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -sEXIT_RUNTIME=0 -lopenal -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_rollway_page_hidden,_rollway_resize,_rollway_state_json,_rollway_final_state_json"
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,HEAP8"
  # SHELL: keeps CMake from folding the repeated option into one.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/levels@/data/levels"
  "SHELL:--preload-file ${ROLLWAY_WEB_FONTS}/DejaVuSans.ttf@${ROLLWAY_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${ROLLWAY_WEB_FONTS}/DejaVuSans-Bold.ttf@${ROLLWAY_FONT_DIR}/DejaVuSans-Bold.ttf")
