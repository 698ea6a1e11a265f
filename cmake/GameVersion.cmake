# Recorded runs carry the version and the commit they were made on; another build refuses them. Read when
# cmake configures (scripts/build configures on every build).
execute_process(COMMAND git rev-parse --short=12 HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  OUTPUT_VARIABLE ROLLWAY_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT ROLLWAY_COMMIT)
  set(ROLLWAY_COMMIT "unknown")
endif()
set_source_files_properties(src/app/GameVersion.cpp PROPERTIES
  COMPILE_DEFINITIONS ROLLWAY_GAME_VERSION="1.0+${ROLLWAY_COMMIT}")
