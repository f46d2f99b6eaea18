# Shared compile settings for every target of the project.
add_library(vantora_options INTERFACE)
target_include_directories(vantora_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vantora_options INTERFACE -Wall -Wextra -Wpedantic)
# Each multiply and add rounds on its own, as written: a compiler may otherwise fuse them into one
# rounding where the target has the instruction (gcc does by default, on arm64 and on x86-64 built
# for FMA), and pictures would then differ by architecture in their last bits.
target_compile_options(vantora_options INTERFACE -ffp-contract=off)
# glm: left-handed, depth 0..1, degrees never implied
target_compile_definitions(vantora_options INTERFACE
    GLM_FORCE_LEFT_HANDED GLM_FORCE_DEPTH_ZERO_TO_ONE GLM_ENABLE_EXPERIMENTAL
    VANTORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(VANTORA_WERROR)
  target_compile_options(vantora_options INTERFACE -Werror)
endif()
# AddressSanitizer and UndefinedBehaviorSanitizer, for the test build and the fuzz build. clang's
# function sanitizer (part of "undefined") is left out: it puts a type prologue before each function
# that holds its distance to the function, clang 14 copies that prologue onto the parts a coroutine
# is split into, and where those land in another section than the original (an inline coroutine, a
# lambda, anything under coverage instrumentation) the assembler stops with "Cannot represent a
# difference across sections". gcc has no such check.
set(VANTORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND VANTORA_SANITIZER_FLAGS -fno-sanitize=function)
endif()
if(VANTORA_SANITIZE)
  target_compile_options(vantora_options INTERFACE ${VANTORA_SANITIZER_FLAGS})
  target_link_options(vantora_options INTERFACE -fsanitize=address,undefined)
endif()
# ThreadSanitizer, for the tests where work crosses threads (the analytics SDK's answers through the
# main-thread queue): `make test-tsan`.
if(VANTORA_TSAN)
  target_compile_options(vantora_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vantora_options INTERFACE -fsanitize=thread)
endif()

# vantora_library(NAME DIR [EXCLUDE SUBDIR] DEPS...): a static library of every .cpp under DIR, less
# a subfolder that is a library of its own.
function(vantora_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${arg_EXCLUDE}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${arg_EXCLUDE}/")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_link_libraries(${name} PUBLIC vantora_options ${arg_UNPARSED_ARGUMENTS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vantora_options ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# vantora_test(NAME DIR DEPS...): one GoogleTest binary of every .cpp under tests/DIR.
function(vantora_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vantora_options GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  # Labelled with the binary's name, so a build of some binaries only (make test-tsan) runs theirs.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VANTORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${name})
endfunction()
