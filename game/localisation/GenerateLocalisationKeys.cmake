# Writes the localisation key catalogue header from the key list.
#   cmake -DTABLE=<list> -DOUTPUT=<header> -P GenerateLocalisationKeys.cmake
# Each line "Area.Key" (or a bare key) becomes one constant named after the key with the dot
# replaced by an underscore; a malformed line or a repeated key fails the build rather than
# leaving a key out.

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${TABLE}" rows)
set(constants "")
set(keys "")
set(seen_keys "")
set(count 0)
foreach(row IN LISTS rows)
  if(row MATCHES "^#" OR row STREQUAL "")
    continue()
  endif()
  if(NOT row MATCHES "^[A-Za-z][A-Za-z0-9]*(\\.[A-Za-z0-9]+)?$")
    message(FATAL_ERROR "${TABLE}: malformed key '${row}'")
  endif()
  if(row IN_LIST seen_keys)
    message(FATAL_ERROR "${TABLE}: '${row}' appears twice")
  endif()
  list(APPEND seen_keys "${row}")
  string(REPLACE "." "_" constant "${row}")
  string(APPEND constants "    static constexpr std::string_view ${constant} = \"${row}\";\n")
  string(APPEND keys "        \"${row}\",\n")
  math(EXPR count "${count} + 1")
endforeach()

set(text "#pragma once
// Generated from assets/Resources/Configs/Localisation/LocalisationKeys.txt by
// GenerateLocalisationKeys.cmake: edit the list.

#include <array>
#include <string_view>

struct LocalisationKeys {
    LocalisationKeys() = delete;

${constants}
    // Every key above, in list order.
    static constexpr std::array<std::string_view, ${count}> ALL{
${keys}    };
};
")

# Rewritten only when it changes, so that a touched list does not rebuild the whole game.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/WriteIfChanged.cmake")
zr_write_if_changed("${OUTPUT}" "${text}")
