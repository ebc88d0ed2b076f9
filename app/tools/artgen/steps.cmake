# Stand-in art for the battle: the sprite-sheet materials and the joystick's
# sprites -> <build>/res/Sheets and <build>/res/Sprite. Files shipped in res/ win.
set(QM_ART_STAMP ${QM_BUILD_RES}/Sheets/.artgen.stamp)
add_custom_command(
  OUTPUT ${QM_ART_STAMP}
  COMMAND artgen --out ${QM_BUILD_RES} --shipped ${QM_SOURCE_RES}
  DEPENDS artgen
  COMMENT "Writing stand-in sprite sheets"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${QM_ART_STAMP})
