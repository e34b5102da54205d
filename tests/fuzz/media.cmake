# libFuzzer targets of the media folder: the GIF cutter and the WAV clamp.
# Their sources are compiled in, so the logic under test carries the fuzzer's coverage.
set(TOVIRK_MEDIA_SRC ${CMAKE_SOURCE_DIR}/src/media)
foreach(target gifcut wavclamp)
  add_executable(fuzz_${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_${target}.cpp)
  target_include_directories(fuzz_${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_${target} PRIVATE Qt6::Core)
endforeach()
target_sources(fuzz_gifcut PRIVATE ${TOVIRK_MEDIA_SRC}/GifCut.cpp)
target_sources(fuzz_wavclamp PRIVATE ${TOVIRK_MEDIA_SRC}/WavClamp.cpp)
