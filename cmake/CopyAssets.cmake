# Lays the asset folders beside the executable. Run as: cmake -DSRC=... -DDST=... -P CopyAssets.cmake
# Pictures, sounds and help are always refreshed; the score file is copied only when there is none
# yet, so rebuilding never wipes a child's top-10.
include(${CMAKE_CURRENT_LIST_DIR}/Assets.cmake)
foreach(dir Beeld Geluid Data)
  file(MAKE_DIRECTORY ${DST}/${dir})
endforeach()
foreach(f ${TOVIRK_ASSET_NAMES})
  if(f STREQUAL "Data/scores1.dat" AND EXISTS ${DST}/${f})
    continue()
  endif()
  file(COPY_FILE ${SRC}/${f} ${DST}/${f} ONLY_IF_DIFFERENT)
endforeach()
