# Placeholder tones for the sound table: content/tabs/static_sfx_table.csv -> <build>/res/Sounds/<SfxId>.wav,
# and a looping pad for each music track the scenes name (the lobby's "bgm_lobby").
set(QM_SFX_TABLE ${CMAKE_SOURCE_DIR}/content/tabs/static_sfx_table.csv)
set(QM_SFX_STAMP ${QM_BUILD_RES}/Sounds/.sfxgen.stamp)
add_custom_command(
  OUTPUT ${QM_SFX_STAMP}
  COMMAND sfxgen --table ${QM_SFX_TABLE} --out ${QM_BUILD_RES}/Sounds --shipped ${QM_SOURCE_RES}/Sounds --music bgm_lobby
  DEPENDS sfxgen ${QM_SFX_TABLE} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Writing placeholder sound effects"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${QM_SFX_STAMP})
