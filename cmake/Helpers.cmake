# qm_glob_sources(VAR dir): every .cpp under dir; files named *_cxx17.cpp are
# collected apart into ENGINE_CXX17_SRC (they only build as C++17).
function(qm_glob_sources out dir)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(_main)
  set(_c17 ${ENGINE_CXX17_SRC})
  foreach(f ${_all})
    if(f MATCHES "_cxx17\\.cpp$")
      list(APPEND _c17 ${f})
    else()
      list(APPEND _main ${f})
    endif()
  endforeach()
  set(${out} ${_main} PARENT_SCOPE)
  set(ENGINE_CXX17_SRC ${_c17} PARENT_SCOPE)
endfunction()

function(qm_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

# qm_test_dir(dir): one GoogleTest executable for every folder of tests that
# holds .cpp files, named after its path (tests/engine/scene -> test_engine_scene).
function(qm_test_dir dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" _name "test_${_rel}")
  add_executable(${_name} ${_src})
  target_link_libraries(${_name} PRIVATE game localserver_core GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${_name} PRIVATE QM_TEST_DIR="${dir}" QM_TESTS_ROOT="${CMAKE_SOURCE_DIR}/tests")
  qm_warnings(${_name})
  string(REPLACE "/" ";" _parts ${_rel})
  list(GET _parts 0 _label)
  # One label, the first folder: a list here would break the key/value pairs.
  gtest_discover_tests(${_name} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${_label} ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
