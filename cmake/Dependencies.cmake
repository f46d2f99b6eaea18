# Every dependency is a Debian package; scripts/setup-deps.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)
find_package(nanoflann REQUIRED)
# The desktop window of `vantora play`.
find_package(SDL2 REQUIRED)
# The OpenGL ES 3 renderer (engine/render/gles) is built when EGL and GLES are found; without them
# the tool has the software renderer only and `--renderer gles` says what this build lacks.
pkg_check_modules(EGL IMPORTED_TARGET egl)
pkg_check_modules(GLESV2 IMPORTED_TARGET glesv2)
if(EGL_FOUND AND GLESV2_FOUND)
  set(VANTORA_GLES ON)
else()
  set(VANTORA_GLES OFF)
  message(STATUS "EGL or GLES not found (libegl-dev, libgles-dev): building without the OpenGL ES renderer")
endif()
# S2 geometry, for the benchmarks only (the peer of the store search); Debian ships no CMake
# package for it, and its headers call into Abseil.
find_path(S2_INCLUDE_DIR s2/s2closest_point_query.h REQUIRED)
find_library(S2_LIBRARY s2 REQUIRED)
find_package(absl REQUIRED)
add_library(S2::s2 UNKNOWN IMPORTED)
set_target_properties(S2::s2 PROPERTIES IMPORTED_LOCATION ${S2_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${S2_INCLUDE_DIR}
                      INTERFACE_LINK_LIBRARIES "absl::raw_logging_internal;absl::base")
find_package(ICU REQUIRED COMPONENTS uc i18n)
