# zr_write_if_changed(<file> <text>): writes the text to the file unless the file holds exactly
# that text already, so that a generated header whose table was touched but not changed keeps its
# time stamp and rebuilds nothing that includes it.

function(zr_write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" previous)
    if(previous STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()
