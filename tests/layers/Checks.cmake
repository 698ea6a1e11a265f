# The layers' include roots, checked by compiling one-line files with each layer's real compile command: one
# include the layer may make (so a broken command cannot pass for a refusal) and the ones it must not.
# Each row: test name, the layer's (or test binary's) source folder, the header, what the compiler must do.
set(ROLLWAY_LAYER_CHECKS
  "engine_sees_platform src/engine platform/GameObject.h compiles"
  "platform_refuses_game src/platform core/GameSettings.h refused"
  "engine_refuses_content src/engine content/LevelLibrary.h refused"
  "engine_sees_bullet src/engine <btBulletDynamicsCommon.h> compiles"
  "game_refuses_bullet src/core <btBulletDynamicsCommon.h> refused"
  "frontend_refuses_bullet src/frontend <btBulletDynamicsCommon.h> refused"
  "content_refuses_bullet src/content <btBulletDynamicsCommon.h> refused"
  "game_sees_platform src/core platform/GameObject.h compiles"
  "game_refuses_engine src/core engine/World.h refused"
  "game_refuses_content src/level content/LevelLibrary.h refused"
  "game_refuses_frontend src/ui frontend/Window.h refused"
  "frontend_sees_view src/frontend engine/FrontendView.h compiles"
  "frontend_refuses_engine src/frontend engine/World.h refused"
  "frontend_refuses_physics src/frontend engine/PhysicsSystem.h refused"
  "frontend_refuses_game src/frontend level/LevelManager.h refused"
  "content_sees_game src/content core/GameSettings.h compiles"
  "content_refuses_engine src/content engine/World.h refused"
  "content_refuses_frontend src/content frontend/Window.h refused"
  "content_refuses_app src/content app/Options.h refused"
  "engine_tests_refuse_game tests/engine core/GameSettings.h refused"
  "game_tests_see_engine tests/game engine/World.h compiles"
  "game_tests_refuse_frontend tests/game frontend/Window.h refused"
  "game_tests_refuse_app tests/game app/Options.h refused"
  "frontend_tests_refuse_app tests/frontend app/Options.h refused")
foreach(row IN LISTS ROLLWAY_LAYER_CHECKS)
  separate_arguments(row)
  list(GET row 0 name)
  list(GET row 1 folder)
  list(GET row 2 header)
  list(GET row 3 expect)
  add_test(NAME LayerInclude.${name}
    COMMAND ${CMAKE_COMMAND} -DCOMMANDS=${CMAKE_BINARY_DIR}/compile_commands.json -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
      -DFOLDER=${folder} -DHEADER=${header} -DEXPECT=${expect} -DWORK=${CMAKE_BINARY_DIR}/layer-checks
      -P ${CMAKE_SOURCE_DIR}/tests/layers/CheckInclude.cmake)
endforeach()
