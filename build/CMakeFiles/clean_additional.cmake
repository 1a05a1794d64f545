# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "qml/CMakeFiles/quellix_qml_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qml_autogen.dir/ParseCache.txt"
  "qml/CMakeFiles/quellix_qml_qmlcache_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qml_qmlcache_autogen.dir/ParseCache.txt"
  "qml/CMakeFiles/quellix_qml_resources_1_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qml_resources_1_autogen.dir/ParseCache.txt"
  "qml/CMakeFiles/quellix_qml_resources_2_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qml_resources_2_autogen.dir/ParseCache.txt"
  "qml/CMakeFiles/quellix_qmlplugin_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qmlplugin_autogen.dir/ParseCache.txt"
  "qml/CMakeFiles/quellix_qmlplugin_init_autogen.dir/AutogenUsed.txt"
  "qml/CMakeFiles/quellix_qmlplugin_init_autogen.dir/ParseCache.txt"
  "qml/quellix_qml_autogen"
  "qml/quellix_qml_qmlcache_autogen"
  "qml/quellix_qml_resources_1_autogen"
  "qml/quellix_qml_resources_2_autogen"
  "qml/quellix_qmlplugin_autogen"
  "qml/quellix_qmlplugin_init_autogen"
  "src/CMakeFiles/quellix_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/quellix_autogen.dir/ParseCache.txt"
  "src/CMakeFiles/tovira-quellix_autogen.dir/AutogenUsed.txt"
  "src/CMakeFiles/tovira-quellix_autogen.dir/ParseCache.txt"
  "src/quellix_autogen"
  "src/tovira-quellix_autogen"
  "tests/CMakeFiles/quellix_testsupport_autogen.dir/AutogenUsed.txt"
  "tests/CMakeFiles/quellix_testsupport_autogen.dir/ParseCache.txt"
  "tests/quellix_testsupport_autogen"
  )
endif()
