# Requests per second of tovira-server on loopback: the shade catalogue and the login, 50 clients at once.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
if(TARGET tovira-server)
  add_executable(bench_server ${CMAKE_CURRENT_LIST_DIR}/server_load.cpp)
  target_link_libraries(bench_server PRIVATE benchmark::benchmark PkgConfig::HTTPLIB SQLite::SQLite3 Threads::Threads)
  target_compile_definitions(bench_server PRIVATE TOVIRA_SERVER_BIN="$<TARGET_FILE:tovira-server>")
  add_dependencies(bench_server tovira-server)
endif()
