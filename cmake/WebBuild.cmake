# The web page's program: tallstack.js + tallstack.wasm + tallstack.data (content/), beside the
# hand-written shell page, all in build/web/dist/ ready to be served as they are.
set(WEB_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
# The browser tests' page: the same objects linked a second time with the automation protocol
# and the test hook, in a folder of its own, so no player downloads them (dist/, its offline
# copy, its zip and its size know nothing of it). A second link of the same objects rather than
# a side module: emscripten's dynamic linking makes the main module export everything.
set(WEB_TEST_DIST_DIR ${CMAKE_BINARY_DIR}/test-dist)

file(GLOB WEB_BACKEND_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
target_sources(tallstack_platform PRIVATE ${WEB_BACKEND_SOURCES})

add_library(tallstack_web_page STATIC src/app/web/WebPage.cpp)
target_link_libraries(tallstack_web_page PUBLIC tallstack_game)
add_executable(tallstack src/app/web/WebMain.cpp)
target_link_libraries(tallstack PRIVATE tallstack_web_page)
set_target_properties(tallstack PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_DIST_DIR} SUFFIX ".js")
add_executable(tallstack_test_page src/app/web/test/WebTestMain.cpp)
target_link_libraries(tallstack_test_page PRIVATE tallstack_web_page)
set_target_properties(tallstack_test_page PROPERTIES OUTPUT_NAME tallstack RUNTIME_OUTPUT_DIRECTORY ${WEB_TEST_DIST_DIR}
                      SUFFIX ".js")
set(WEB_PAGES tallstack tallstack_test_page)

# The floor the figures set the page beside (web/figures.mjs): a canvas cleared every frame,
# built and linked as the game is, in its own folder (not the page's, nor its size or zip).
set(WEB_FLOOR_DIR ${CMAKE_BINARY_DIR}/floor)
add_executable(tallstack_floor tools/floor/floor.cpp)
set_target_properties(tallstack_floor PROPERTIES OUTPUT_NAME floor RUNTIME_OUTPUT_DIRECTORY ${WEB_FLOOR_DIR} SUFFIX ".js")
configure_file(tools/floor/index.html ${WEB_FLOOR_DIR}/index.html COPYONLY)
set(WEB_PROGRAMS ${WEB_PAGES} tallstack_floor)

# The page owns the loop and the lifetime: no exit, no threads, memory grows on demand; nothing
# asks glGetError, so the GL calls keep no error of their own, and the renderer uses WebGL 2's
# core alone, so no extension is switched on unasked (0.4 KB of the JS); sound is played through
# WebAudio by the page's own output, not emscripten's OpenAL. The shell page fetches the wasm
# and the data itself (for its loading bar) and hands them over; the data is read from memory,
# so the page goes without emscripten's file system (9 KB gzip of the JS). emmalloc is a third
# the size of dlmalloc, and the frame allocates next to nothing. A second size pass over the
# linked wasm trims 1 %; its control flow flattened and laid out again first, and a third pass,
# half a percent more.
set(WEB_LINK_OPTIONS
  -Oz
  -sMALLOC=emmalloc
  "-sBINARYEN_EXTRA_PASSES=--flatten,--rereloop,-Oz,-Oz"
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sGL_TRACK_ERRORS=0 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=0
  -sTEXTDECODER=2
  -sDISABLE_DEPRECATED_FIND_EVENT_TARGET_BEHAVIOR=1
  "-sINCOMING_MODULE_JS_API=[instantiateWasm,locateFile,print,printErr,onAbort,preRun,onRuntimeInitialized]"
  "-sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString,allocateUTF8]"
  "-sEXPORTED_FUNCTIONS=[_main,_free]")
foreach(program IN LISTS WEB_PROGRAMS)
  target_link_options(${program} PRIVATE ${WEB_LINK_OPTIONS})
endforeach()

# Emscripten's last steps (import names shortened, unused exports dropped) leave room for one
# more round over the wasm as it ships: 1.3 KB gzip. Its functions are then laid out for the
# compressor, alike ones together (web/order-functions.mjs, on the text form): 3 % of the
# compressed wasm.
find_program(WEB_WASM_OPT wasm-opt REQUIRED)
find_program(WEB_NODE node REQUIRED)
foreach(program IN LISTS WEB_PROGRAMS)
  set(wasm $<TARGET_FILE_DIR:${program}>/$<TARGET_FILE_BASE_NAME:${program}>.wasm)
  set(wat ${CMAKE_BINARY_DIR}/${program}.wat)
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${WEB_WASM_OPT} --flatten --rereloop -Oz -Oz ${wasm} -S -o ${wat}
    COMMAND ${WEB_NODE} ${CMAKE_SOURCE_DIR}/web/order-functions.mjs ${wat}
    COMMAND ${WEB_WASM_OPT} -Oz ${wat} -o ${wasm}
    VERBATIM)
endforeach()

# Game content, one package the page fetches and the program reads from memory at /content
# (src/platform/web/ContentPackage.h), made from a staged copy whose PNGs are stored for the
# package's own compression (web/pack-content.mjs). Each page folder has its copy.
find_program(WEB_NODE node REQUIRED)
set(WEB_DATA_FILE "")
file(GLOB_RECURSE WEB_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
if(WEB_CONTENT_FILES)
  set(WEB_DATA_FILE tallstack.data)
  set(WEB_CONTENT_STAGE ${CMAKE_BINARY_DIR}/content)
  # The list of files is a dependency too (rewritten only when it changes), so a file taken
  # out of content/ leaves the package as well.
  string(REPLACE ";" "\n" WEB_CONTENT_LIST "${WEB_CONTENT_FILES}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/content-files.txt CONTENT "${WEB_CONTENT_LIST}\n")
  set(WEB_PACKAGE ${WEB_DIST_DIR}/${WEB_DATA_FILE})
  add_custom_command(OUTPUT ${WEB_PACKAGE} ${WEB_TEST_DIST_DIR}/${WEB_DATA_FILE}
    COMMAND ${WEB_NODE} ${CMAKE_SOURCE_DIR}/web/pack-content.mjs ${CMAKE_SOURCE_DIR}/content ${WEB_CONTENT_STAGE} ${WEB_PACKAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_TEST_DIST_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PACKAGE} ${WEB_TEST_DIST_DIR}/${WEB_DATA_FILE}
    DEPENDS ${WEB_CONTENT_FILES} ${CMAKE_BINARY_DIR}/content-files.txt ${CMAKE_SOURCE_DIR}/web/pack-content.mjs
    COMMENT "Packaging content/ for the web page")
  add_custom_target(web_content DEPENDS ${WEB_PACKAGE})
  foreach(program IN LISTS WEB_PAGES)
    add_dependencies(${program} web_content)
  endforeach()
endif()

# Links need Debian's nodejs module folder (acorn and friends) whoever runs the build.
find_path(WEB_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT WEB_NODE_MODULES)
  message(FATAL_ERROR "web build: Debian's nodejs modules (acorn) not found in /usr/share/nodejs or /usr/lib/nodejs")
endif()
set(WEB_LINK_ENV NODE_PATH=${WEB_NODE_MODULES})

# Closure shortens the JS by 40 % (16 KB gzip). Debian's closure-compiler is too old for this
# emscripten's output; npm's (web/package.json) is the one used, where it is installed. The page's
# own names in EM_JS code are quoted so closure leaves them as they are. Its native Linux build
# is taken alone: the npm package that wraps it also lists the macOS and Windows builds, which the
# registry we install from does not serve, so `npm ci` could not install it.
find_program(WEB_CLOSURE_COMPILER compiler PATHS ${CMAKE_SOURCE_DIR}/web/node_modules/google-closure-compiler-linux NO_DEFAULT_PATH)
if(WEB_CLOSURE_COMPILER)
  foreach(program IN LISTS WEB_PROGRAMS)
    target_link_options(${program} PRIVATE --closure 1)
  endforeach()
  list(APPEND WEB_LINK_ENV EM_CLOSURE_COMPILER=${WEB_CLOSURE_COMPILER})
else()
  message(STATUS "web build: no closure compiler in web/node_modules (npm ci in web/): a larger tallstack.js")
endif()
set_target_properties(${WEB_PROGRAMS} PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;${WEB_LINK_ENV}")

# The shell page learns whether there is a content package to fetch.
set(WEB_PAGE_TEMPLATE ${CMAKE_BINARY_DIR}/page/index.html)
configure_file(web/index.html ${WEB_PAGE_TEMPLATE} @ONLY)
configure_file(web/manifest.webmanifest ${WEB_DIST_DIR}/manifest.webmanifest COPYONLY)

# Once the program is linked: the page with each file's version, the offline copy's worker, and
# every file's .br and .gz beside it for the server (web/stamp-build.mjs). The tests' page is
# finished the same way, with the players' manifest and favicon, so it is served as theirs is.
set(WEB_STAMP_DEPENDS ${WEB_PAGE_TEMPLATE} ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/stamp-build.mjs
    ${CMAKE_SOURCE_DIR}/web/precompress.mjs ${CMAKE_SOURCE_DIR}/web/content-hash.mjs ${WEB_PACKAGE})
add_custom_command(OUTPUT ${WEB_DIST_DIR}/index.html ${WEB_DIST_DIR}/sw.js
  COMMAND ${WEB_NODE} ${CMAKE_SOURCE_DIR}/web/stamp-build.mjs ${WEB_DIST_DIR} ${WEB_PAGE_TEMPLATE} ${CMAKE_SOURCE_DIR}/web/sw.js
  DEPENDS tallstack ${WEB_DIST_DIR}/manifest.webmanifest ${WEB_STAMP_DEPENDS}
  COMMENT "Versioning and compressing the web page's files")
add_custom_target(web_page ALL DEPENDS ${WEB_DIST_DIR}/index.html ${WEB_DIST_DIR}/sw.js)
add_custom_command(OUTPUT ${WEB_TEST_DIST_DIR}/index.html ${WEB_TEST_DIST_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_DIST_DIR}/manifest.webmanifest ${WEB_TEST_DIST_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WEB_DIST_DIR}/icons ${WEB_TEST_DIST_DIR}/icons
  COMMAND ${WEB_NODE} ${CMAKE_SOURCE_DIR}/web/stamp-build.mjs ${WEB_TEST_DIST_DIR} ${WEB_PAGE_TEMPLATE} ${CMAKE_SOURCE_DIR}/web/sw.js
  DEPENDS tallstack_test_page ${WEB_DIST_DIR}/manifest.webmanifest ${WEB_STAMP_DEPENDS}
  COMMENT "Versioning and compressing the browser tests' page")
add_custom_target(web_test_page ALL DEPENDS ${WEB_TEST_DIST_DIR}/index.html ${WEB_TEST_DIST_DIR}/sw.js)

# The page as one zip, ready to unpack at the root of any static host (the .br and .gz copies
# are inside for servers that hand them out; the others serve the plain files).
set(WEB_ZIP ${CMAKE_BINARY_DIR}/tallstack-web-${PROJECT_VERSION}.zip)
add_custom_command(OUTPUT ${WEB_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${WEB_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${WEB_ZIP} --format=zip .
  WORKING_DIRECTORY ${WEB_DIST_DIR}
  DEPENDS ${WEB_DIST_DIR}/index.html ${WEB_DIST_DIR}/sw.js tallstack
  COMMENT "Zipping the web page for hosting")
add_custom_target(web_zip ALL DEPENDS ${WEB_ZIP})

# The floor is served as the page is, from its compressed forms.
add_custom_command(TARGET tallstack_floor POST_BUILD
  COMMAND ${WEB_NODE} ${CMAKE_SOURCE_DIR}/web/precompress.mjs ${WEB_FLOOR_DIR}
  VERBATIM)
