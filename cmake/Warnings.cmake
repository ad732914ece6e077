# Every target of ours goes through plenkor_target_defaults so that warnings,
# sanitizers and include roots stay the same everywhere.
function(plenkor_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${PLENKOR_WARNING_EXCEPTIONS})
  if(PLENKOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -fsized-deallocation)
  endif()
endfunction()

# Clang also reports hidden overloads and struct/class mismatches, which the
# desktop compiler's rules allow; they are left to those rules (each target
# takes these after -Wall, which would turn them on again).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND PLENKOR_WARNING_EXCEPTIONS -Wno-overloaded-virtual -Wno-mismatched-tags)
endif()

if(PLENKOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(PLENKOR_SANITIZED=1)
  # A report names each frame's function, file and line; that is all the
  # debug information it reads. Line tables alone give the same stack traces
  # as full debug information at a good part less compile and link time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options($<$<CONFIG:RelWithDebInfo>:-gline-tables-only>)
  else()
    add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
endif()
