# Every library the build uses, found once and gathered in two interface targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(TBB REQUIRED)
find_package(box2d REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(SQLite3 REQUIRED)
find_package(Protobuf REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(websocketpp REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)

add_library(asio_standalone INTERFACE)
target_include_directories(asio_standalone INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(asio_standalone INTERFACE ASIO_STANDALONE)  # never ASIO_NO_DEPRECATED
target_link_libraries(asio_standalone INTERFACE Threads::Threads)

add_library(qm_deps INTERFACE)
target_link_libraries(qm_deps INTERFACE
  Threads::Threads CURL::libcurl PkgConfig::HTTPLIB nlohmann_json::nlohmann_json TBB::tbb
  box2d::box2d SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  PkgConfig::EPOXY PkgConfig::STB SQLite::SQLite3 protobuf::libprotobuf OpenSSL::SSL
  OpenSSL::Crypto ZLIB::ZLIB fmt::fmt spdlog::spdlog glm::glm CLI11::CLI11 asio_standalone)

add_library(qm_deps_cxx17 INTERFACE)
target_link_libraries(qm_deps_cxx17 INTERFACE
  websocketpp::websocketpp asio_standalone nlohmann_json::nlohmann_json OpenSSL::SSL OpenSSL::Crypto)

find_package(GTest REQUIRED)
find_package(benchmark QUIET)
include(GoogleTest)

set(QM_APP_VERSION "1.0.3" CACHE STRING "The application's version text")
