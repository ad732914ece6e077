# The browser build (PLENKOR_WEB): the same sources compiled to WebAssembly
# with the browser toolchain, against libraries built by scripts/web-libs.sh.
# PLENKOR_WEB_NODE builds the game for Node instead, reading and writing the
# real file system, so that tests can compare it with the native build.
option(PLENKOR_WEB_NODE "Browser build: run under Node on the real file system" OFF)

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "PLENKOR_WEB needs the browser toolchain (configure with emcmake)")
endif()

add_compile_definitions(PLENKOR_WEB)
# Its C++ library has coroutines only under their experimental names.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web)
# Clang, unlike the desktop compiler, also reports hidden overloads and
# struct/class mismatches in the engine's headers; they are left to the
# desktop build's rules rather than repeated for every file here.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual
  -Wno-mismatched-tags)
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

if(NOT PLENKOR_WEB_NODE)
  # Where the page finds the content: preloaded into its file system.
  set(PLENKOR_WEB_CONTENT_DIR "/content")
endif()

# The game executable as a page (or as a Node program).
function(plenkor_web_executable target)
  set(web ${PROJECT_SOURCE_DIR}/engine/backends/web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB
    # SDL's sound calls dynCall, which this toolchain leaves out by default
    # (a file, as a "$" does not survive the build tool's quoting).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json" -sEXIT_RUNTIME=0
    "--pre-js=${web}/pre.js")
  set_target_properties(${target} PROPERTIES LINK_DEPENDS "${web}/pre.js")
  if(PLENKOR_WEB_NODE)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node)
    return()
  endif()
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
endfunction()
