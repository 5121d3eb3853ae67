# Included by the top-level CMakeLists.txt before any unit is added when
# VT_FUZZ is on: the fuzz targets need every library they reach built with
# libFuzzer's coverage and the address and undefined-behaviour sanitizers,
# which only clang provides. With another compiler nothing changes and the
# targets are left out.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VT_FUZZ_ACTIVE ON)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  set(VT_FUZZ_ACTIVE OFF)
  message(WARNING "VT_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++); the fuzz targets are not built")
endif()
