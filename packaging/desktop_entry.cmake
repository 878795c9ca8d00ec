# Run at install time, when the final prefix is known: writes the desktop
# entry with the installed program's absolute path, so the menu entry starts
# it whether or not its folder is on the PATH.
# In: desktop_entry_template, desktop_entry_file, corvane_program.

# Exec quoting: a path with reserved characters is quoted, with " ` $ \
# escaped inside the quotes, and every backslash doubled once more by the
# string escaping of desktop entry values; a literal % is written %%.
set(exec "${corvane_program}")
string(REPLACE "%" "%%" exec "${exec}")
if(NOT exec MATCHES "^[A-Za-z0-9/._+%-]+$")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(CORVANE_EXEC "${exec}")
configure_file("${desktop_entry_template}" "${desktop_entry_file}" @ONLY)
