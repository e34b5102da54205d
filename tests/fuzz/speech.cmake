# libFuzzer target of the speech folder: the sayable-text builder and what eSpeak is handed.
set(TOVIRK_SPEECH_SRC ${CMAKE_SOURCE_DIR}/src/speech)
add_executable(fuzz_sayable ${CMAKE_CURRENT_LIST_DIR}/fuzz_sayable.cpp
  ${TOVIRK_SPEECH_SRC}/Sayable.cpp ${TOVIRK_SPEECH_SRC}/EspeakInput.cpp)
target_include_directories(fuzz_sayable PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(fuzz_sayable PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(fuzz_sayable PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(fuzz_sayable PRIVATE Qt6::Core)

# The same texts into the real eSpeak NG (loaded with dlopen, so only our side is instrumented).
add_executable(fuzz_espeak ${CMAKE_CURRENT_LIST_DIR}/fuzz_espeak.cpp
  ${TOVIRK_SPEECH_SRC}/EspeakEngine.cpp ${TOVIRK_SPEECH_SRC}/Sayable.cpp ${TOVIRK_SPEECH_SRC}/EspeakInput.cpp)
target_include_directories(fuzz_espeak PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(fuzz_espeak SYSTEM PRIVATE ${ESPEAK_NG_INCLUDE_DIR})
target_compile_options(fuzz_espeak PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
target_link_options(fuzz_espeak PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(fuzz_espeak PRIVATE Qt6::Core ${CMAKE_DL_LIBS})
