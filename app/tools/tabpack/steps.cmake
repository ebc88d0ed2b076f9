# Pack the config tables at every build: content/tabs/*.csv -> <build>/res/Tabs/<table>.
set(QM_TAB_SRC_DIR ${CMAKE_SOURCE_DIR}/content/tabs)
file(GLOB QM_TAB_SOURCES CONFIGURE_DEPENDS ${QM_TAB_SRC_DIR}/*.csv)
set(QM_TAB_OUTPUTS)
foreach(src ${QM_TAB_SOURCES})
  get_filename_component(_tab ${src} NAME_WE)
  list(APPEND QM_TAB_OUTPUTS ${QM_BUILD_RES}/Tabs/${_tab})
endforeach()
add_custom_command(
  OUTPUT ${QM_TAB_OUTPUTS}
  COMMAND tabpack --in ${QM_TAB_SRC_DIR} --out ${QM_BUILD_RES}/Tabs
  DEPENDS tabpack ${QM_TAB_SOURCES}
  COMMENT "Packing the config tables"
  VERBATIM)
add_custom_target(tabs ALL DEPENDS ${QM_TAB_OUTPUTS})
# Every test executable links localserver_core: the tables are packed before any of them.
add_dependencies(localserver_core tabs)
