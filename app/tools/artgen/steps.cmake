# Stand-in art: the sprite-sheet materials, the joystick's sprites and the
# pictures of content/art_table.csv -> <build>/res. Files shipped in res/ win.
# The icon set is fetched by scripts/install-deps.sh into the folder below;
# without it (or without librsvg) the pictures are plain shapes.
pkg_check_modules(RSVG IMPORTED_TARGET librsvg-2.0)
if(RSVG_FOUND)
  target_compile_definitions(artgen PRIVATE QM_ART_RSVG=1)
  target_link_libraries(artgen PRIVATE PkgConfig::RSVG)
else()
  message(STATUS "librsvg not found: the stand-in art is drawn as plain shapes")
endif()
if(DEFINED ENV{QM_ICONS_DIR})
  set(_qm_icons_dir $ENV{QM_ICONS_DIR})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_qm_icons_dir $ENV{XDG_CACHE_HOME}/quillmoor/game-icons-1.2.4)
else()
  set(_qm_icons_dir $ENV{HOME}/.cache/quillmoor/game-icons-1.2.4)
endif()
set(QM_ICONS_JSON ${_qm_icons_dir}/package/icons.json CACHE FILEPATH "The game-icons set's icons.json")
set(QM_ART_TABLE ${CMAKE_SOURCE_DIR}/content/art_table.csv CACHE INTERNAL "the art table")
set(QM_ART_STAMP ${QM_BUILD_RES}/Sheets/.artgen.stamp)
set(_qm_art_deps artgen ${QM_ART_TABLE})
if(EXISTS ${QM_ICONS_JSON})
  list(APPEND _qm_art_deps ${QM_ICONS_JSON})
endif()
add_custom_command(
  OUTPUT ${QM_ART_STAMP}
  COMMAND artgen --out ${QM_BUILD_RES} --shipped ${QM_SOURCE_RES} --table ${QM_ART_TABLE} --icons ${QM_ICONS_JSON}
  DEPENDS ${_qm_art_deps}
  COMMENT "Writing stand-in art"
  VERBATIM)
add_custom_target(art ALL DEPENDS ${QM_ART_STAMP})
