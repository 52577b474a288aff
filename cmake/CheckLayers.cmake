# Checks that no file of src/game includes a folder above its own, and that src/engine includes
# nothing of the game, the back ends or the programs (the test `layers`).
#   cmake -DSOURCE_DIR=<repository> -DLAYERS=core,localisation,... -P CheckLayers.cmake
# LAYERS lists the folders from the bottom up.
string(REPLACE "," ";" layers "${LAYERS}")

set(errors "")
set(index 0)
foreach(layer ${layers})
  file(GLOB files RELATIVE ${SOURCE_DIR}/src/game ${SOURCE_DIR}/src/game/${layer}/*)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/src/game/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/")
    foreach(include ${includes})
      string(REGEX MATCH "\"game/([^/\"]+)/([^\"]+)\"" header "${include}")
      set(target ${CMAKE_MATCH_1})
      set(target_file ${CMAKE_MATCH_2})
      list(FIND layers ${target} target_index)
      if(target_index EQUAL -1)
        string(APPEND errors "  ${file}: includes game/${target}/${target_file}, a folder that is no layer\n")
      elseif(target_index GREATER index)
        string(APPEND errors "  ${file}: includes ${target}/${target_file}, but ${target} is above ${layer}\n")
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# Below every layer: the engine knows nothing of the game, and neither knows a back end or a program.
file(GLOB_RECURSE engine_files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/engine/*)
file(GLOB_RECURSE game_files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/game/*)
foreach(file ${engine_files} ${game_files})
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|platform|app)/")
  foreach(include ${includes})
    string(REGEX MATCH "\"([^\"]+)\"" header "${include}")
    set(included ${CMAKE_MATCH_1})
    if(file MATCHES "^engine/" OR NOT included MATCHES "^game/")
      string(APPEND errors "  ${file}: includes ${included}, which is above it\n")
    endif()
  endforeach()
endforeach()

if(errors)
  message(FATAL_ERROR "The game's layers are, from the bottom up: ${LAYERS}\n"
                      "A folder includes only its own and the folders below it.\n${errors}")
endif()
message(STATUS "layers hold")
