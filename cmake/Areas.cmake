# The game's areas, each its own library, in one order from the bottom up.
# An area sees only its own folders and those of the areas below it: every
# area compiles against an include root of its own, made of links to exactly
# those folders, so an include that runs back up does not build.

set(PLENKOR_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# plenkor_include_root(<name> <folder>...): a folder whose only contents are
# links to the given source folders (relative to the project), as
# ${PLENKOR_INCLUDE_ROOTS}/<name>.
function(plenkor_include_root name)
  set(root ${PLENKOR_INCLUDE_ROOTS}/${name})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# The sub-folders of <top> (for example level/Character), less the excluded ones.
function(plenkor_subfolders out top)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
    CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/*)
  set(folders)
  foreach(child ${children})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${child} AND NOT child IN_LIST ARGN)
      list(APPEND folders ${child})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# plenkor_area(<name> FOLDERS <folder>... [DEPENDS <area>...]): the library
# plenkor_<name> built from the sources of its folders.
function(plenkor_area name)
  cmake_parse_arguments(AREA "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources)
  foreach(folder ${AREA_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  plenkor_include_root(area-${name} ${AREA_FOLDERS})
  add_library(plenkor_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(plenkor_${name} PUBLIC ${PLENKOR_INCLUDE_ROOTS}/area-${name})
  set(deps plenkor_engine)
  foreach(dep ${AREA_DEPENDS})
    list(APPEND deps plenkor_${dep})
  endforeach()
  target_link_libraries(plenkor_${name} PUBLIC ${deps} PRIVATE nlohmann_json::nlohmann_json)
  plenkor_target_defaults(plenkor_${name})
endfunction()
