# The browser build (PLENKOR_WEB): the same sources compiled to WebAssembly
# with the browser toolchain, against libraries built by scripts/web-libs.sh.
# Beside the page, the same objects are linked once more into a program for
# Node that reads and writes the real file system, so that tests can compare
# it with the native build without compiling the game twice.

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PLENKOR_WEB needs the browser toolchain (configure with emcmake)")
endif()

add_compile_definitions(PLENKOR_WEB)
# Its C++ library has coroutines only under their experimental names, and no
# std::bit_cast: small headers in cmake/web fill in.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web)
# The coroutines' experimental names are all this library has (Warnings.cmake
# has the other warnings left to the desktop compiler's rules).
add_compile_options(-fexceptions)
list(APPEND PLENKOR_WARNING_EXCEPTIONS -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# No threads: a page needs cross-origin isolation for them. An empty target
# stands in, so that nothing links the toolchain's thread library.
add_library(Threads::Threads INTERFACE IMPORTED)

# Static installs of the libraries name their targets X-static.
function(plenkor_web_alias target)
  if(NOT TARGET ${target} AND TARGET ${target}-static)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES ${target}-static)
  endif()
endfunction()

set(PLENKOR_WEB_SITE_DIR "${PROJECT_BINARY_DIR}/site" CACHE PATH "Where the page is written")

# Where the page finds the content: preloaded into its file system. The Node
# program shares the objects, so it is told where the content is with
# --content.
set(PLENKOR_WEB_CONTENT_DIR "/content")

# Links the browser build's options common to the page and the Node program.
function(plenkor_web_link_options target)
  set(web ${PROJECT_SOURCE_DIR}/engine/backends/web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    # SDL's sound calls dynCall, which this toolchain leaves out by default
    # (a file, as a "$" does not survive the build tool's quoting).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json" -sEXIT_RUNTIME=0
    "--pre-js=${web}/pre.js")
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${web}/pre.js")
endfunction()

# The game executable as a page, and its twin <target>_node for Node (in
# node/ of the build tree) made of the same sources and libraries.
function(plenkor_web_executable target)
  set(web ${PROJECT_SOURCE_DIR}/engine/backends/web)
  plenkor_web_link_options(${target})
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  # Chinese has its own font: the Latin one has no glyph for it.
  set(cjkFont /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMINIFY_HTML=0 -lidbfs.js
    "--shell-file=${web}/shell.html"
    "--preload-file=${PROJECT_SOURCE_DIR}/content@${PLENKOR_WEB_CONTENT_DIR}"
    "--exclude-file=*.md"
    "--preload-file=${font}@${font}"
    "--preload-file=${cjkFont}@${cjkFont}")
  set_target_properties(${target} PROPERTIES SUFFIX ".html" OUTPUT_NAME index
    RUNTIME_OUTPUT_DIRECTORY ${PLENKOR_WEB_SITE_DIR}
    LINK_DEPENDS "${web}/pre.js;${web}/shell.html;${content}")

  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  list(TRANSFORM sources PREPEND "${dir}/" REGEX "^[^/]")
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  set(twin ${target}_node)
  add_executable(${twin} ${sources})
  target_link_libraries(${twin} PRIVATE ${libraries})
  target_compile_definitions(${twin} PRIVATE ${definitions})
  plenkor_target_defaults(${twin})
  plenkor_web_link_options(${twin})
  # The twin shares the page's optimised objects; only the link's own
  # optimisation of the whole module is left out. It plays and draws the same,
  # as fast under Node (whose compile of the module dominates its runs), and
  # links in seconds instead of a minute of CPU; the page keeps it.
  target_link_options(${twin} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -O1)
  set_target_properties(${twin} PROPERTIES OUTPUT_NAME ${target}
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/node)
endfunction()
