# nlohmann-json, from Debian's nlohmann-json3-dev (tools/apt-packages.txt): header-only, used as
# the target nlohmann_json::nlohmann_json by the window build and the page's build alike.
if(EMSCRIPTEN)
  # The page's build must not search the host's /usr/include, whose C library would stand in
  # for emscripten's; it reaches the headers through a folder of the build that holds only them.
  find_path(GLOAMVAT_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT GLOAMVAT_NLOHMANN_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann-json is missing; tools/setup installs nlohmann-json3-dev")
  endif()
  set(nlohmann_json_only "${CMAKE_BINARY_DIR}/nlohmann-json-include")
  file(MAKE_DIRECTORY "${nlohmann_json_only}")
  file(CREATE_LINK "${GLOAMVAT_NLOHMANN_JSON_INCLUDE}/nlohmann" "${nlohmann_json_only}/nlohmann" SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${nlohmann_json_only}")
else()
  find_package(nlohmann_json 3.10 REQUIRED)
endif()
