# Run at install time: writes the desktop launcher for the app under CMAKE_INSTALL_PREFIX.
# Expects QUELLIX_DESKTOP_IN, QUELLIX_DESKTOP_OUT, QUELLIX_BINDIR and QUELLIX_DATADIR.
#
# The launcher names the binary by its full path, quoted as desktop entries want it, since a
# prefix may hold blanks: inside the quotes a backslash, quote, backquote or dollar takes a
# backslash, the file's own string escaping doubles every backslash again, and % is doubled.
set(binary "${CMAKE_INSTALL_PREFIX}/${QUELLIX_BINDIR}/tovira-quellix")
string(REPLACE "\\" "\\\\\\\\" binary "${binary}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\\\${special}" binary "${binary}")
endforeach()
string(REPLACE "%" "%%" binary "${binary}")
set(QUELLIX_INSTALLED_BINARY "\"${binary}\"")
configure_file("${QUELLIX_DESKTOP_IN}" "${QUELLIX_DESKTOP_OUT}" @ONLY)
file(INSTALL "${QUELLIX_DESKTOP_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUELLIX_DATADIR}/applications")
