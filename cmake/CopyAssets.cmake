# Lays the asset folders beside the executable. Run as: cmake -DSRC=... -DDST=... -P CopyAssets.cmake
# Pictures, sounds and help are always refreshed; the score file is copied only when there is none
# yet, so rebuilding never wipes a child's top-10.
foreach(dir Beeld Geluid Data)
  file(MAKE_DIRECTORY ${DST}/${dir})
endforeach()
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/Beeld/* ${SRC}/Geluid/* ${SRC}/Data/*)
foreach(f ${files})
  if(f STREQUAL "Data/scores1.dat" AND EXISTS ${DST}/${f})
    continue()
  endif()
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
