# The browser build (configured by the "web" preset with emscripten, built for size): the same
# game, with SDL2 and its companions built from Debian's sources by tools/web-deps, into build/web/
# as a page, its WebAssembly module, the packed file of assets, fonts and menu pictures it starts
# with, two packages that the page fetches on its own (the CJK fonts, the other pictures), the
# app's manifest and icons, its service worker, and compressed copies of them all.
set(GLOAMVAT_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "SDL2 and companions built for the web")
set(GLOAMVAT_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page goes")
if(NOT EXISTS "${GLOAMVAT_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "SDL2 for the web is missing in ${GLOAMVAT_WEB_DEPS}; `make web` builds it with tools/web-deps")
endif()

add_library(gv_web_sdl INTERFACE)
target_include_directories(gv_web_sdl INTERFACE "${GLOAMVAT_WEB_DEPS}/include/SDL2" "${GLOAMVAT_WEB_DEPS}/include")
foreach(lib SDL2_ttf freetype SDL2_image SDL2_mixer SDL2)
  target_link_libraries(gv_web_sdl INTERFACE "${GLOAMVAT_WEB_DEPS}/lib/lib${lib}.a")
endforeach()

gloamvat_library(gv_sdl src/platform/sdl/*.cpp)
target_link_libraries(gv_sdl PUBLIC gv_engine gv_web_sdl)
gloamvat_library(gv_sim src/app/sim/*.cpp)
target_link_libraries(gv_sim PUBLIC gv_game gv_headless nlohmann_json::nlohmann_json)
gloamvat_library(gv_web src/platform/web/*.cpp)
target_link_libraries(gv_web PUBLIC gv_sdl gv_engine)

# What the page packs, each at the path the game opens it by: the asset folder, the texture
# atlases drawn for this build, and the fonts that each language's texts are drawn with
# (game/localisation/LanguageFonts.cpp: the first choice of every role, at their Debian paths),
# cut down to the characters of the translation table (tools/web-fonts). The CJK collections,
# most of the bytes, go into fonts-cjk.data instead (emscripten's file packager), which page.js
# fetches before the game starts for a browser set to Korean, Japanese or Chinese and after the
# first frame for any other; until it is in, a cut of the CJK collection to the language list's
# names (NotoSansCJK-Names.ttc, a candidate after the full one) shows those names.
set(GLOAMVAT_WEB_FONTS
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
  /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf)
set(GLOAMVAT_WEB_CJK_FONTS
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
  /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)
set(translations "${PROJECT_SOURCE_DIR}/assets/Translations/Translations.txt")
# The language list names each language in its own script; those names are cut into the fonts too.
set(language_names "${PROJECT_SOURCE_DIR}/src/game/localisation/Languages.cpp")
# (SHELL: keeps CMake from merging the repeated --preload-file options into one.)
set(packed "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets")

# The atlases are drawn from the icon set by the same tool as the window build's, built for this
# machine (it cannot run as WebAssembly here): `make web` builds it in the default preset first.
# The page finds them under /generated (platform/web/WebGame.cpp).
set(GLOAMVAT_ICON_SET "${PROJECT_SOURCE_DIR}/build/npm/node_modules/@iconify-json/game-icons/icons.json"
    CACHE FILEPATH "The game-icons set in Iconify JSON (icons.json)")
set(GLOAMVAT_HOST_ATLAS_TOOL "${PROJECT_SOURCE_DIR}/build/default/gloamvat-atlas"
    CACHE FILEPATH "The atlas tool built for this machine (the default preset's gloamvat-atlas)")
# The main menu's pages (with the few pictures it shows from other sheets, --with-menu) and the
# list of every picture start with the game; the pages of items and dungeon tiles come in
# pictures.data, which page.js fetches right after the first frame (before it when the page opens
# on a battle). tools/web-pictures stores every page as a palette PNG (pngquant), which both
# builds' image loaders read and which keeps the icons' edges sharp at a third of the bytes. The
# same run draws the home-screen icons of the page's manifest.
set(web_generated "${CMAKE_BINARY_DIR}/generated")
set(web_atlas_list "${web_generated}/Atlases/atlas.txt")
set(web_pictures_start "${CMAKE_BINARY_DIR}/pictures-start")
set(web_pictures_later "${CMAKE_BINARY_DIR}/pictures-later")
set(pictures_package "${GLOAMVAT_WEB_OUT}/pictures.data")
set(pictures_loader "${GLOAMVAT_WEB_OUT}/pictures.js")
set(web_first_frame_pictures "Textures/Items/Coin")
if(EXISTS "${GLOAMVAT_ICON_SET}" AND EXISTS "${GLOAMVAT_HOST_ATLAS_TOOL}")
  add_custom_command(OUTPUT "${web_atlas_list}" "${GLOAMVAT_WEB_OUT}/icon-192.png" "${GLOAMVAT_WEB_OUT}/icon-512.png"
    COMMAND "${GLOAMVAT_HOST_ATLAS_TOOL}" --icons "${GLOAMVAT_ICON_SET}"
            --choices "${PROJECT_SOURCE_DIR}/assets/Icons/IconChoices.txt" --out "${web_generated}/Atlases"
            --with-menu "${web_first_frame_pictures}" --app-icons "${GLOAMVAT_WEB_OUT}"
    DEPENDS "${GLOAMVAT_HOST_ATLAS_TOOL}" "${PROJECT_SOURCE_DIR}/assets/Icons/IconChoices.txt" "${GLOAMVAT_ICON_SET}"
    COMMENT "Drawing the page's texture atlases from the icon set" VERBATIM)
  add_custom_command(OUTPUT "${web_pictures_start}/Atlases/atlas.txt" "${pictures_package}" "${pictures_loader}"
    COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web-pictures" "${web_generated}/Atlases"
            "${web_pictures_start}/Atlases" "${web_pictures_later}/Atlases"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${GLOAMVAT_WEB_OUT}"
    COMMAND /usr/bin/python3 "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${pictures_package}"
            --preload "${web_pictures_later}@/generated" "--js-output=${pictures_loader}" --no-node
    DEPENDS "${web_atlas_list}" "${PROJECT_SOURCE_DIR}/tools/web-pictures"
    COMMENT "Packing the page's pictures: the menu's with the game, the rest into pictures.data" VERBATIM)
  list(APPEND packed "SHELL:--preload-file ${web_pictures_start}@/generated")
  set(web_atlases "${web_pictures_start}/Atlases/atlas.txt" "${pictures_package}" "${pictures_loader}")
else()
  message(WARNING "The icon set (${GLOAMVAT_ICON_SET}) or the atlas tool (${GLOAMVAT_HOST_ATLAS_TOOL}) is "
                  "missing; run `make web`. Until then the page shows the plain pictures it draws in code.")
  set(web_atlases "")
endif()
add_custom_target(gloamvat-web-atlases DEPENDS ${web_atlases})
# Cuts FONT down to the game's characters into build/fonts; CUT names the cut, or is empty when
# the font is missing.
function(gloamvat_cut_font font cut_var)
  set(${cut_var} "" PARENT_SCOPE)
  if(NOT EXISTS "${font}")
    message(WARNING "font ${font} is missing; the page draws without it")
    return()
  endif()
  get_filename_component(name "${font}" NAME)
  set(cut "${CMAKE_BINARY_DIR}/fonts/${name}")
  add_custom_command(OUTPUT "${cut}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/fonts"
    COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web-fonts" "${translations}" "${language_names}" "${font}" "${cut}"
    DEPENDS "${font}" "${translations}" "${language_names}" "${PROJECT_SOURCE_DIR}/tools/web-fonts"
    COMMENT "Cutting ${name} down to the game's characters" VERBATIM)
  set(${cut_var} "${cut}" PARENT_SCOPE)
endfunction()
set(cut_fonts "")
foreach(font ${GLOAMVAT_WEB_FONTS})
  gloamvat_cut_font("${font}" cut)
  if(NOT cut)
    continue()
  endif()
  list(APPEND cut_fonts "${cut}")
  list(APPEND packed "SHELL:--preload-file ${cut}@${font}")
endforeach()
set(cjk_files "")
foreach(font ${GLOAMVAT_WEB_CJK_FONTS})
  gloamvat_cut_font("${font}" cut)
  if(NOT cut)
    continue()
  endif()
  get_filename_component(name "${font}" NAME)
  list(APPEND cut_fonts "${cut}")
  list(APPEND cjk_files "${cut}@${font}")
  if(name STREQUAL "NotoSansCJK-Regular.ttc")
    get_filename_component(folder "${font}" DIRECTORY)
    set(names "${CMAKE_BINARY_DIR}/fonts/NotoSansCJK-Names.ttc")
    add_custom_command(OUTPUT "${names}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/fonts"
      COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tools/web-fonts" --names "${language_names}" "${font}" "${names}"
      DEPENDS "${font}" "${language_names}" "${PROJECT_SOURCE_DIR}/tools/web-fonts"
      COMMENT "Cutting ${name} down to the language list's names" VERBATIM)
    list(APPEND cut_fonts "${names}")
    list(APPEND packed "SHELL:--preload-file ${names}@${folder}/NotoSansCJK-Names.ttc")
  endif()
endforeach()
add_custom_target(gloamvat-web-fonts DEPENDS ${cut_fonts})
# The loader (fonts-cjk.js) is emscripten's own for a package; page.js hands it the bytes it
# fetched itself, so that it can retry, wait or carry on without them as the player needs.
set(cjk_package "${GLOAMVAT_WEB_OUT}/fonts-cjk.data")
set(cjk_loader "${GLOAMVAT_WEB_OUT}/fonts-cjk.js")
set(cjk_cuts "")
foreach(file ${cjk_files})
  string(REGEX REPLACE "@.*" "" cut "${file}")
  list(APPEND cjk_cuts "${cut}")
endforeach()
if(cjk_files)
  add_custom_command(OUTPUT "${cjk_package}" "${cjk_loader}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${GLOAMVAT_WEB_OUT}"
    COMMAND /usr/bin/python3 "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py" "${cjk_package}"
            --preload ${cjk_files} "--js-output=${cjk_loader}" --no-node
    DEPENDS ${cjk_cuts}
    COMMENT "Packing the CJK fonts into fonts-cjk.data" VERBATIM)
  add_custom_target(gloamvat-web-cjk-fonts ALL DEPENDS "${cjk_package}" "${cjk_loader}")
else()
  add_custom_target(gloamvat-web-cjk-fonts)
endif()

set(page_files "${PROJECT_SOURCE_DIR}/src/platform/web/page.html" "${PROJECT_SOURCE_DIR}/src/platform/web/page.js"
  "${PROJECT_SOURCE_DIR}/src/platform/web/service-worker.js" "${PROJECT_SOURCE_DIR}/src/platform/web/manifest.webmanifest"
  "${PROJECT_SOURCE_DIR}/src/platform/web/sdl_glue.js")
file(GLOB web_app_sources CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(gloamvat-web src/app/web_main.cpp ${web_app_sources})
target_link_libraries(gloamvat-web PRIVATE gv_web gv_sim gv_game gv_sdl gv_headless)
set_target_properties(gloamvat-web PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${GLOAMVAT_WEB_OUT}"
  LINK_DEPENDS "${page_files};${cut_fonts};${translations};${web_atlases}")
add_dependencies(gloamvat-web gloamvat-web-fonts gloamvat-web-atlases gloamvat-web-cjk-fonts)
target_link_options(gloamvat-web PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0
  -Oz -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_gloamvat_back,_gloamvat_page_hidden,_gloamvat_probe,_gloamvat_font_package,_gloamvat_language,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,dynCall
  "--js-library=${PROJECT_SOURCE_DIR}/src/platform/web/sdl_glue.js"
  "--shell-file=${PROJECT_SOURCE_DIR}/src/platform/web/page.html"
  "--pre-js=${PROJECT_SOURCE_DIR}/src/platform/web/page.js"
  ${packed})

# Last: the service worker that names every file by its content (offline play) and the
# precompressed copies of every file that compresses (tools/web-finish; tools/web-serve.mjs sends
# them). It runs after every build of the page and only compresses what changed.
add_custom_target(gloamvat-web-finish ALL
  COMMAND node "${PROJECT_SOURCE_DIR}/tools/web-finish" "${GLOAMVAT_WEB_OUT}"
          "${PROJECT_SOURCE_DIR}/src/platform/web/service-worker.js" "${PROJECT_SOURCE_DIR}/src/platform/web/manifest.webmanifest"
  COMMENT "Writing the page's service worker and its compressed copies" VERBATIM)
add_dependencies(gloamvat-web-finish gloamvat-web gloamvat-web-cjk-fonts gloamvat-web-atlases)
