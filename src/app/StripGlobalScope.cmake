# Rewrites "::Type" as "Type" in a generated .qmltypes file (see src/CMakeLists.txt).
file(READ ${QMLTYPES} text)
string(REGEX REPLACE "\"::([A-Za-z_])" "\"\\1" text "${text}")
file(WRITE ${QMLTYPES} "${text}")
