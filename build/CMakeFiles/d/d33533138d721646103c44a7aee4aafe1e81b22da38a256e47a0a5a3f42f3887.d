tests/quellix_testsupport_autogen/timestamp: \
  /work/main/tests/CMakeLists.txt \
  /work/main/tests/support/TestSupport.cpp \
  /usr/bin/cmake
