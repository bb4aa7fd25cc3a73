# Header-only Debian libraries for the emscripten build. The system include folder itself
# must never be on the include path (it would pull in the host's C library), so each
# library is reached through a symlink in the build tree.
set(WEB_INCLUDE_DIR ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${WEB_INCLUDE_DIR})

function(web_link_headers name probe)
  find_path(${name}_HOST_DIR ${probe} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${name}_HOST_DIR)
    message(FATAL_ERROR "web build: ${probe} not found under /usr/include (scripts/install-deps installs it)")
  endif()
  file(CREATE_LINK ${${name}_HOST_DIR}/${name} ${WEB_INCLUDE_DIR}/${name} SYMBOLIC)
endfunction()

web_link_headers(nlohmann nlohmann/json.hpp)
web_link_headers(glm glm/glm.hpp)
web_link_headers(stb stb/stb_truetype.h)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WEB_INCLUDE_DIR})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${WEB_INCLUDE_DIR})
set(STB_INCLUDE_DIR ${WEB_INCLUDE_DIR}/stb)

# Size first: the page is downloaded on a phone (docs/performance.md has the figures of each
# choice). Link-time optimisation trims a few percent more. A throw ends the web program
# whether or not exceptions are compiled in (none is caught), so they are left out, and so is
# the type information (7.5 KB gzip: two thirds of it the type names of some 200 lambdas that
# std::function would keep; no dynamic_cast, no typeid: components are found by the class
# recorded when they were attached).
add_compile_options(-Oz -flto -fno-exceptions -fno-rtti)
add_link_options(-flto -fno-exceptions -fno-rtti)
# libc++'s std::function keeps small callables in place and a table of plain functions per
# type, instead of a class with vtable and type name per lambda (its next ABI's layout; all
# C++ of the page is built here, and libc++'s own library passes no std::function): a tenth
# of the wasm.
add_compile_definitions(_LIBCPP_ABI_OPTIMIZED_FUNCTION)
