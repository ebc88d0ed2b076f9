# Placeholder tones for the sound table: content/tabs/static_sfx_table.csv -> <build>/res/Sounds/<SfxId>.wav.
set(QM_SFX_TABLE ${CMAKE_SOURCE_DIR}/content/tabs/static_sfx_table.csv)
set(QM_SFX_STAMP ${QM_BUILD_RES}/Sounds/.sfxgen.stamp)
add_custom_command(
  OUTPUT ${QM_SFX_STAMP}
  COMMAND sfxgen --table ${QM_SFX_TABLE} --out ${QM_BUILD_RES}/Sounds --shipped ${QM_SOURCE_RES}/Sounds
  DEPENDS sfxgen ${QM_SFX_TABLE}
  COMMENT "Writing placeholder sound effects"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${QM_SFX_STAMP})
