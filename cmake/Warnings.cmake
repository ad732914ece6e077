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

if(PLENKOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(PLENKOR_SANITIZED=1)
endif()
