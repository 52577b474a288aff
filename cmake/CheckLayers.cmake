# Checks that no file of src/game includes a folder above its own (the test `layers`).
#   cmake -DSOURCE_DIR=<repository> -DLAYERS=core,localisation,... -DUPWARD=<UpwardIncludes.txt> -P CheckLayers.cmake
# LAYERS lists the folders from the bottom up. An upward include fails unless UPWARD lists it as
# "folder/File -> folder/Header.h"; a listed line that no longer occurs fails too, so the list
# only shrinks.
string(REPLACE "," ";" layers "${LAYERS}")

file(STRINGS ${UPWARD} listed REGEX "^[a-z]+/")
set(errors "")
set(found "")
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
        set(entry "${file} -> ${target}/${target_file}")
        list(FIND listed "${entry}" listed_index)
        if(listed_index EQUAL -1)
          string(APPEND errors "  ${file}: includes ${target}/${target_file}, but ${target} is above ${layer}\n")
        else()
          list(APPEND found "${entry}")
        endif()
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

foreach(entry ${listed})
  list(FIND found "${entry}" found_index)
  if(found_index EQUAL -1)
    string(APPEND errors "  ${UPWARD} lists \"${entry}\", which no longer occurs: remove the line\n")
  endif()
endforeach()

if(errors)
  message(FATAL_ERROR "The game's layers are, from the bottom up: ${LAYERS}\n"
                      "A folder includes only its own and the folders below it.\n${errors}")
endif()
list(LENGTH found upward_count)
message(STATUS "layers hold; ${upward_count} listed upward includes remain")
