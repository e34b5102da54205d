# The files laid beside the program, relative to assets/. Listed here so that a new picture, sound
# or text is added on purpose; the build copies them and the install puts them in the program folder.
set(TOVIRK_ASSET_NAMES
  Beeld/uil.gif
  Beeld/uil@3x.gif
  Beeld/vogel.gif
  Beeld/vogel1.jpg
  Beeld/vogel10.jpg
  Beeld/vogel2.jpg
  Beeld/vogel3.jpg
  Beeld/vogel4.jpg
  Beeld/vogel5.jpg
  Beeld/vogel6.jpg
  Beeld/vogel7.jpg
  Beeld/vogel8.jpg
  Beeld/vogel9.jpg
  Beeld/vogelA1.jpg
  Beeld/vogelA2.jpg
  Beeld/vogelA3.jpg
  Beeld/vogelA4.jpg
  Beeld/vogelA5.jpg
  Beeld/vogelA6.jpg
  Beeld/vogelA7.jpg
  Data/Help.txt
  Data/scores1.dat
  Geluid/ballet.mid
  Geluid/cooleys.mid
  Geluid/duits.mid
  Geluid/fout.wav
  Geluid/furelise2.mid
  Geluid/goed.wav
  Geluid/highreel.mid
  Geluid/pipeswed.mid
  Geluid/singingrain.mid
  Geluid/wilucome.mid
)
if(DEFINED TOVIRK_ASSETS_DIR)
  list(TRANSFORM TOVIRK_ASSET_NAMES PREPEND ${TOVIRK_ASSETS_DIR}/ OUTPUT_VARIABLE TOVIRK_ASSET_FILES)
endif()
